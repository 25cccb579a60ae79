// The interruption menu and every road out of it.
#include "program/petla.h"
#include "tests/na_konsoli.h"

namespace {

constexpr std::int64_t minuta = 60'000;

class Przerwanie : public NaKonsoli {
 protected:
  // A countdown resumed from the file with `zostalo` seconds left at the start, 0.
  std::int64_t odliczaj(std::int64_t zostalo) {
    start_ = testowa::teraz_ms();
    moment_ = teraz_skorygowany() + zostalo;
    zapisz_zbior(std::to_string(moment_));
    return moment_;
  }
  void klawisz(int kod, std::int64_t po_ms) { testowa::klawisz(kod, start_ + po_ms); }

  std::int64_t start_ = 0;
  std::int64_t moment_ = 0;
};

TEST_F(Przerwanie, MenuZamrazaEkran) {
  odliczaj(600);
  klawisz('x', 0);
  uruchom();
  const auto menu = ekrany_z(menu_przerwania, 10, 10);
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(komorki_przy_klawiszu(menu[0], 10 + static_cast<int>(menu_przerwania.size()), 10, 1), " ");
  EXPECT_EQ(komorki_przy_klawiszu(menu[0], 10, 4, 12), "00 : 10 : 00") << "the countdown stays as it stood";
  EXPECT_EQ(komorki_przy_klawiszu(menu[0], 50, 3, 20), "Godzina konca alarmu");
}

TEST_F(Przerwanie, KontynuacjaDoMomentuIOCzasPozostaly) {
  const struct {
    const char* nazwa;
    std::int64_t zostalo_s;  // at the interrupting key
    std::int64_t przerwa_ms;
    const char* klawisze;    // after the one that opened the menu
    std::int64_t przesuniecie_s;
    const char* widac;       // the countdown just after the continuation
    bool notka;
  } przypadki[] = {
      {"K D po 2 minutach", 600, 2 * minuta, "kd", 0, "00 : 08 : 00", false},
      {"K C po 2 minutach", 600, 2 * minuta, "kc", 120, "00 : 10 : 00", false},
      {"K D za pozno", 60, 3 * minuta, "Kd", 180, "00 : 01 : 00", true},
      {"A K D", 600, 2 * minuta, "aKD", 0, "00 : 08 : 00", false},
      {"A K C", 600, 2 * minuta, "AkC", 120, "00 : 10 : 00", false},
      {"tuz przed korekta_zegara: D jeszcze oferowane", 60, 60 * minuta, "kD", 3600, "00 : 01 : 00", true},
      {"korekta_zegara za momentem: tylko C", 60, 61 * minuta, "kdC", 3660, "00 : 01 : 00", false},
      {"A K, tylko C", 60, 90 * minuta, "akc", 5400, "00 : 01 : 00", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa();
    const std::int64_t moment = odliczaj(p.zostalo_s);
    klawisz('x', 0);
    for (const char c : std::string(p.klawisze)) klawisz(c, p.przerwa_ms);
    klawisz('x', p.przerwa_ms);  // and again at once, to see the countdown resumed
    uruchom();

    // The screen at the first key after the continuation offer was answered.
    const auto oferty = ekrany_z(oferta_c, 10, 12);
    ASSERT_FALSE(oferty.empty());
    const std::size_t po = oferty.back() + 1;
    ASSERT_LT(po, testowa::ekrany_przy_klawiszu().size());
    EXPECT_EQ(czas_alarmu, moment + p.przesuniecie_s);
    EXPECT_EQ(zbior(), std::to_string(moment + p.przesuniecie_s)) << "the moment in force is stored";
    EXPECT_EQ(komorki_przy_klawiszu(po, 10, 4, 12), p.widac);
    EXPECT_EQ(komorki_przy_klawiszu(po, 1, 1, 80) + komorki_przy_klawiszu(po, 1, 2, 9), p.notka ? notka : puste(89));
    EXPECT_EQ(komorki_przy_klawiszu(po, 10, 10, 67), puste(67)) << "the screen was cleared and redrawn";
    EXPECT_EQ(komorki_przy_klawiszu(po, 10, 12, 40), puste(40));
    EXPECT_EQ(komorki_przy_klawiszu(po, 50, 3, 20), "Godzina konca alarmu");
    EXPECT_EQ(wlacz_alarm, 1);
  }
}

TEST_F(Przerwanie, WierszeOfertyKontynuacji) {
  // With the moment ahead of the clock: D with its time of day, and C.
  odliczaj(600);
  klawisz('x', 0);
  klawisz('k', minuta);
  uruchom();
  const auto menu = ekrany_z(menu_przerwania, 10, 10);
  const auto oferta = ekrany_z(oferta_c, 10, 12);
  ASSERT_EQ(menu.size(), 1u);
  ASSERT_EQ(oferta.size(), 1u);
  const std::string godzina_konca = komorki_przy_klawiszu(menu[0], 50, 4, 12);
  EXPECT_EQ(komorki_przy_klawiszu(oferta[0], 10, 10, 35), "D - do danego czasu    " + godzina_konca);
  EXPECT_EQ(komorki_przy_klawiszu(oferta[0], 45, 10, 35), puste(35)) << "the rest of the menu line is blanked";
  // 32 blanks from column 50: the last runs on to the next row, where nothing stands.
  EXPECT_EQ(komorki_przy_klawiszu(oferta[0], 50, 3, 31), puste(31)) << "the end-time block is erased";
  EXPECT_EQ(komorki_przy_klawiszu(oferta[0], 50, 4, 31), puste(31));
  EXPECT_EQ(komorki_przy_klawiszu(oferta[0], 10, 4, 12), "00 : 10 : 00");
}

TEST_F(Przerwanie, GdyTylkoCWiersz10Zostaje) {
  for (const bool przez_a : {false, true}) {
    SCOPED_TRACE(przez_a ? "A K" : "K");
    od_nowa();
    odliczaj(60);
    klawisz('x', 0);
    if (przez_a) klawisz('a', 0);
    klawisz('k', 61 * minuta);
    uruchom();
    const auto oferta = ekrany_z(oferta_c, 10, 12);
    ASSERT_EQ(oferta.size(), 1u);
    EXPECT_EQ(komorki_przy_klawiszu(oferta[0], 10, 10, 67), std::string(przez_a ? menu_kasowania : menu_przerwania) +
                                                  puste(przez_a ? 16 : 2));
  }
}

TEST_F(Przerwanie, KasowanieIDoMenuTrybu) {
  odliczaj(600);
  klawisz('x', 0);
  klawisz('A', minuta);
  klawisz('s', minuta);
  uruchom();
  EXPECT_EQ(zbior(), "0");
  EXPECT_EQ(czas_alarmu, 0);
  EXPECT_TRUE(testowa::tony().empty()) << "the countdown ends without sound";
  const auto kasowanie = ekrany_z(menu_kasowania, 10, 10);
  ASSERT_EQ(kasowanie.size(), 1u);
  EXPECT_EQ(komorki_przy_klawiszu(kasowanie[0], 10 + static_cast<int>(menu_kasowania.size()), 10, 16), puste(16));
  // Straight to the mode menu: the start menu never shows in between.
  const auto tryb = ekrany_z(menu_trybu, 10, 10);
  ASSERT_EQ(tryb.size(), 1u);
  EXPECT_EQ(tryb[0], kasowanie[0] + 1);
  EXPECT_EQ(komorki_przy_klawiszu(tryb[0], 10, 9, 5), "ALARM");
  EXPECT_TRUE(ekrany_z(menu_startowe, 10, 10).empty());
}

TEST_F(Przerwanie, WyjscieZostawiaMomentIEkran) {
  odliczaj(600);
  klawisz('P', 0);  // one-code P only opens the menu
  klawisz('P', minuta);
  uruchom();
  EXPECT_FALSE(prawda);
  EXPECT_EQ(zbior(), std::to_string(moment_));
  EXPECT_TRUE(testowa::tony().empty());
  EXPECT_EQ(testowa::komorki(10, 10, 66), menu_przerwania + " ") << "the frozen screen stays";
  EXPECT_EQ(testowa::komorki(10, 4, 12), "00 : 10 : 00");
}

TEST_F(Przerwanie, KlawiszeDwukodowe) {
  // Down arrow during the countdown: its second code, 80, is P in the menu.
  odliczaj(600);
  klawisz(224, 0);
  klawisz(80, 0);
  uruchom();
  EXPECT_FALSE(prawda);
  EXPECT_EQ(zbior(), std::to_string(moment_));

  // Left arrow: its 75 is K, so the continuation offer opens.
  od_nowa();
  odliczaj(600);
  klawisz(224, 0);
  klawisz(75, 0);
  uruchom();
  EXPECT_EQ(ekrany_z(oferta_c, 10, 12).size(), 1u);

  // In the menu itself an arrow is never a choice, even with P or K as its second code.
  od_nowa();
  odliczaj(600);
  for (const int kod : {int{'x'}, 224, 80, 224, 75, 0, 80, int{'k'}}) klawisz(kod, 0);
  uruchom();
  EXPECT_TRUE(prawda);
  // Every key after the first is read in the menu, which stays until k opens the offer.
  const auto menu = ekrany_z(menu_przerwania, 10, 10);
  const auto oferta = ekrany_z(oferta_c, 10, 12);
  ASSERT_EQ(oferta.size(), 1u);
  EXPECT_EQ(menu.size(), 7u) << "the arrows' codes chose nothing";
  EXPECT_EQ(oferta[0], menu.back() + 1);
}

TEST_F(Przerwanie, ZeroPrzyKlawiszuToAlarmPoKontynuacji) {
  odliczaj(5);
  const std::int64_t alarm_ms = 5000;
  klawisz('x', alarm_ms);  // pressed in the very second the time runs out
  klawisz('k', alarm_ms + minuta);
  klawisz('c', alarm_ms + minuta);
  klawisz('p', alarm_ms + minuta + 100);
  uruchom();
  ASSERT_FALSE(testowa::tony().empty()) << "the alarm sounds right after the continuation";
  EXPECT_EQ(testowa::tony().front().od_ms, start_ + alarm_ms + minuta);
  EXPECT_EQ(zbior(), "0");
  EXPECT_FALSE(prawda) << "the key that stopped the alarm chose P in the start menu";
}

}  // namespace

namespace {

// The day beside the end time follows the calendar: "jutro" until the midnight that
// makes the alarm today's, gone from that second on, without a key or a redraw.
TEST_F(Przerwanie, DzienKoncaZnikaOPolnocy) {
  // 23:59:57 on the tests' clock (UTC+1), an alarm at 07:30 the next morning.
  od_nowa((polnoc_utc + 23 * 3600 - 3) * 1000);
  const std::int64_t moment = polnoc_utc + 86400 + 7 * 3600 + 1800 - 3600 + korekta_zegara;
  zapisz_zbior(std::to_string(moment));
  testowa::klawisz('x', (polnoc_utc + 23 * 3600 + 5) * 1000);
  testowa::klawisz('p', (polnoc_utc + 23 * 3600 + 5) * 1000);
  uruchom();
  int przed = 0, po = 0;
  for (const auto& ekran : testowa::ekrany_przy_czekaniu()) {
    if (wycinek(ekran, 10, 3, 20) != naglowek_odliczania) continue;
    EXPECT_EQ(wycinek(ekran, 50, 4, 12), "07 : 30 : 00");
    const std::string zostalo = wycinek(ekran, 10, 4, 12);
    // Past midnight once no more than 07:30:00 is left.
    const bool po_polnocy = zostalo <= "07 : 30 : 00";
    EXPECT_EQ(wycinek(ekran, 63, 4, 18), po_polnocy ? puste(18) : "jutro" + puste(13)) << zostalo;
    ++(po_polnocy ? po : przed);
  }
  EXPECT_GT(przed, 0);
  EXPECT_GT(po, 0);
}

// The offer to go on to the moment names its day when it is not today: tomorrow, or a
// date days away.
TEST_F(Przerwanie, DzienPrzyOfercieDoMomentu) {
  const struct {
    std::int64_t zostalo_s;
    std::string dzien;
  } przypadki[] = {
      {600, ""},
      {86400, "jutro"},
      {3 * 86400, "18.12.2026"},  // the clock stands at 15.12.2026, 11:00 on the tests' clock
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zostalo_s);
    od_nowa();
    odliczaj(p.zostalo_s);
    klawisz('x', 0);
    klawisz('k', minuta);
    uruchom();
    const auto oferta = ekrany_z(oferta_c, 10, 12);
    ASSERT_EQ(oferta.size(), 1u);
    EXPECT_EQ(komorki_przy_klawiszu(oferta[0], 33, 10, 12 + 1 + 10),
              hh_mm_ss((dziesiata_utc + korekta_zegara + p.zostalo_s) % 86400) + " " + p.dzien +
                  puste(10 - static_cast<int>(p.dzien.size())));
  }
}

}  // namespace
