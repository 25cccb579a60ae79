// Start-up and the main cycle: the resume decision, the countdown loop and the alarm.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

#include "console/konsola.h"
#include "core/cykl.h"
#include "program/petla.h"
#include "screens/ekrany.h"
#include "tests/na_konsoli.h"

namespace {

class Petla : public NaKonsoli {
 protected:
  static bool menu_startowe_pokazane() {
    for (const auto& z : testowa::napisy())
      if (z.tekst == menu_startowe && z.kolumna == 10 && z.wiersz == 10) return true;
    return false;
  }
  // A five-minute alarm entered, a key 10 s into its countdown, the menu answered K C
  // after `przerwa_ms`, and a key at once after the continuation. The screens at the
  // interruption menu and at that last key.
  struct Kontynuacja {
    std::size_t menu, po;
  };
  static Kontynuacja kontynuuj_po_przerwie(std::int64_t przerwa_ms) {
    const std::int64_t start = testowa::teraz_ms();
    testowa::klawisze("ao");
    testowa::wejscie("0 5\n");
    testowa::klawisz('x', start + 10'000);
    testowa::klawisze("kc", start + 10'000 + przerwa_ms);
    testowa::klawisz('x', start + 10'000 + przerwa_ms);
    uruchom();
    const auto menu = ekrany_z(menu_przerwania, 10, 10);
    const auto oferta = ekrany_z(oferta_c, 10, 12);
    EXPECT_FALSE(menu.empty());
    EXPECT_FALSE(oferta.empty());
    if (menu.empty() || oferta.empty()) return {0, 0};
    return {menu.front(), oferta.back() + 1};
  }
};

TEST_F(Petla, DecyzjaOWznowieniuPrzyStarcie) {
  const std::int64_t teraz = teraz_skorygowany();
  const struct {
    const char* nazwa;
    std::optional<std::string> tresc;
    bool wznowiony;
  } przypadki[] = {
      {"brak pliku", std::nullopt, false},
      {"zero", "0", false},
      {"pusty", "", false},
      {"smieci", "abc", false},
      {"ujemny", "-5", false},
      {"miniony", std::to_string(teraz - 1), false},
      {"wlasnie teraz", std::to_string(teraz), false},
      {"za sekunde", std::to_string(teraz + 1), true},
      {"za godzine, z dopiskiem", std::to_string(teraz + 3600) + " x", true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa();
    if (p.tresc) zapisz_zbior(*p.tresc);
    // A key at once: the start menu takes P; a countdown is interrupted and P quits.
    testowa::klawisze(p.wznowiony ? "xP" : "P");
    EXPECT_EQ(budzik(), 0);
    EXPECT_FALSE(prawda);
    EXPECT_EQ(menu_startowe_pokazane(), !p.wznowiony);
    EXPECT_TRUE(testowa::tony().empty()) << "a moment not ahead is dropped, never rung";
    if (p.wznowiony) {
      EXPECT_EQ(zbior(), p.tresc) << "quitting a resumed countdown keeps the file as it was";
      EXPECT_EQ(testowa::komorki(10, 3, 20), naglowek_odliczania);
    } else {
      EXPECT_EQ(zbior(), "0");
      EXPECT_EQ(testowa::wiersz(10), std::string(testowa::szerokosc, ' ')) << "P leaves a blank screen";
    }
  }
}

TEST_F(Petla, WznowioneOdliczanieCoSekundeDoAlarmuIZnowuMenu) {
  const std::int64_t moment = teraz_skorygowany() + 65;
  zapisz_zbior(std::to_string(moment));
  const std::int64_t alarm_ms = (moment - korekta_zegara) * 1000;
  testowa::klawisz('p', alarm_ms + 100);  // during the first tone; the start menu then takes it
  EXPECT_EQ(budzik(), 0);

  // Asleep between seconds, the screen shows every second from 1:05 down to 0:01 in
  // turn, none skipped, none twice; then 0:00 as the alarm rings.
  std::vector<std::string> oczekiwane;
  for (int s = 65; s >= 1; --s) oczekiwane.push_back(hh_mm_ss(s));
  std::vector<std::string> pokazane;
  for (const auto& ekran : testowa::ekrany_przy_czekaniu()) pokazane.push_back(wycinek(ekran, 10, 4, 12));
  ASSERT_GE(pokazane.size(), oczekiwane.size());
  pokazane.resize(oczekiwane.size());  // then the waits within the first tone
  EXPECT_EQ(pokazane, oczekiwane);

  ASSERT_EQ(testowa::tony().size(), 1u) << "the key during the first tone silences at once";
  EXPECT_LE(testowa::tony()[0].czekan_przed, 66) << "one wait a second: the loop does not spin";
  EXPECT_GE(testowa::tony()[0].czekan_przed, 65);
  EXPECT_EQ(testowa::tony()[0].hz, 1396u);
  EXPECT_EQ(testowa::tony()[0].uciszony_ms, alarm_ms + 100) << "cut where the key came";
  EXPECT_EQ(testowa::tony()[0].od_ms, alarm_ms) << "rings at the very second";
  EXPECT_EQ(wycinek(testowa::tony()[0].ekran, 10, 4, 12), "00 : 00 : 00");
  EXPECT_EQ(zbior(), "0");
  EXPECT_TRUE(menu_startowe_pokazane()) << "the key that stopped the alarm chose P there";
  EXPECT_FALSE(prawda);
}

TEST_F(Petla, PrzegapionaSekundaDzwoniPozniejIPokazujeZera) {
  const std::int64_t moment = teraz_skorygowany() + 3;
  zapisz_zbior(std::to_string(moment));
  // The process is held for ten seconds right after its first look at the clock.
  int odczyty = 0;
  testowa::po_odczycie_zegara([&] {
    if (++odczyty == 4) testowa::ustaw_ms(testowa::teraz_ms() + 10'000);
  });
  testowa::klawisz('P', (moment - korekta_zegara + 20) * 1000);
  EXPECT_EQ(budzik(), 0);
  ASSERT_FALSE(testowa::tony().empty()) << "the missed moment still rings";
  EXPECT_EQ(testowa::tony().front().hz, 1396u);
  for (const auto& z : testowa::napisy()) {
    if (z.wiersz == 4) {
      EXPECT_EQ(z.tekst.find('-'), std::string::npos) << "no time below zero is drawn";
    }
  }
  EXPECT_EQ(wycinek(testowa::tony().front().ekran, 10, 4, 12), "00 : 00 : 00") << "while it rings";
  EXPECT_EQ(zbior(), "0");
}

// A key silences the alarm at once: the tone playing is cut where the key came, and no
// further tone, bell or flash starts. A reversed screen goes with the first tone of each
// pair and back with the second; a flashing window lasts from the first tone to the key.
// Either is off once the key is seen.
TEST_F(Petla, TonyAlarmuWzgledemKlawisza) {
  const struct {
    std::int64_t klawisz_ms;  // from the call; below 0: waiting before it
    std::size_t tonow;
    bool ostatni_uciety;
  } przypadki[] = {{-1, 0, false},  {0, 0, false},    {100, 1, true},   {1199, 2, true},
                   {1200, 2, false}, {1201, 3, true}, {2399, 4, true}, {2500, 5, true}};
  for (const bool z_tonami : {true, false}) {
    for (const auto& p : przypadki) {
      SCOPED_TRACE(testing::Message() << p.klawisz_ms << (z_tonami ? " reverse video" : " flashing"));
      testowa::resetuj(dziesiata_utc * 1000);
      testowa::wyroznienie_z_tonami(z_tonami);
      const std::int64_t start = testowa::teraz_ms();
      const std::int64_t przy_klawiszu = std::max(start, start + p.klawisz_ms);
      testowa::klawisz('a', start + p.klawisz_ms);
      alarm_alarm(static_cast<std::int32_t>(dziesiata_utc + korekta_zegara));
      const auto& tony = testowa::tony();
      ASSERT_EQ(tony.size(), p.tonow);
      std::int64_t od = start;
      std::vector<std::int64_t> poczatki_par;
      std::vector<testowa::Mrugniecie> blyski;
      for (std::size_t i = 0; i < tony.size(); ++i) {
        EXPECT_EQ(tony[i].hz, i % 2 == 0 ? 1396u : 1174u);
        EXPECT_EQ(tony[i].od_ms, od) << "the tones follow one another without a gap";
        const bool ostatni = i + 1 == tony.size();
        EXPECT_EQ(tony[i].uciszony_ms, ostatni && p.ostatni_uciety ? start + p.klawisz_ms : -1);
        od += tony[i].ms;
        if (i % 2 == 0) poczatki_par.push_back(tony[i].od_ms);
        if (z_tonami || i == 0) blyski.push_back({i % 2 == 0, tony[i].od_ms});
      }
      if (!blyski.empty() && blyski.back().wlaczone) blyski.push_back({false, przy_klawiszu});
      // One terminal bell with each pair, as its first tone starts.
      EXPECT_EQ(testowa::dzwonki(), poczatki_par);
      const auto& widziane = testowa::blyski();
      ASSERT_EQ(widziane.size(), blyski.size());
      for (std::size_t i = 0; i < blyski.size(); ++i) {
        EXPECT_EQ(widziane[i].wlaczone, blyski[i].wlaczone) << i;
        EXPECT_EQ(widziane[i].o_ms, blyski[i].o_ms) << i;
      }
      EXPECT_EQ(testowa::tytuly(), std::vector<std::string>{"ALARM budzik"});
      EXPECT_EQ(konsola::_getch(), 'a') << "the key stays for the start menu";
    }
  }
}

// D on the ringing screen: the tones stop at once, the alarm is set again the snooze's
// length after the key's own second and stored, and its countdown follows with no start
// menu; the D is read by nobody else (no interruption menu opens). A second snooze works
// alike, and any other key then ends the alarm for the start menu.
TEST_F(Petla, DrzemkaOdkladaAlarm) {
  const struct {
    std::int64_t po_ms;  // the first D, from the first tone's start
    int minut;           // the snooze's length
    bool w_tonie;        // a tone is playing when it comes
  } przypadki[] = {{100, 5, true}, {700, 5, true}, {1200, 5, false}, {2300, 5, true}, {400, 1, true},
                   {999, 60, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.po_ms << " ms, " << p.minut << " min");
    od_nowa();
    minuty_drzemki = p.minut;
    const std::int64_t moment = teraz_skorygowany() + 3;
    zapisz_zbior(std::to_string(moment));
    const std::int64_t dzwoni_ms = (moment - korekta_zegara) * 1000;
    const std::int64_t pierwszy_ms = dzwoni_ms + p.po_ms;
    const std::int64_t drugi = (pierwszy_ms / 1000 + korekta_zegara) + 60 * p.minut;
    const std::int64_t drugi_ms = (drugi - korekta_zegara) * 1000 + 50;
    const std::int64_t trzeci = (drugi_ms / 1000 + korekta_zegara) + 60 * p.minut;
    const std::int64_t koniec_ms = (trzeci - korekta_zegara) * 1000 + 10;
    testowa::klawisz('d', pierwszy_ms);
    testowa::klawisz('D', drugi_ms);
    testowa::klawisz('x', koniec_ms);  // ends the third ring; the start menu takes it
    testowa::klawisz('p', koniec_ms);
    std::vector<std::string> w_pliku;  // the file halfway through each snooze
    testowa::po_odczycie_zegara([&, nastepny = pierwszy_ms + 30'000]() mutable {
      if (testowa::teraz_ms() < nastepny) return;
      w_pliku.push_back(tresc(nazwa_zbioru));
      nastepny = nastepny < drugi_ms ? drugi_ms + 30'000 : INT64_MAX;
    });
    uruchom();
    EXPECT_EQ(w_pliku, (std::vector<std::string>{std::to_string(drugi), std::to_string(trzeci)}));
    EXPECT_EQ(zbior(), "0") << "the last ring set it back";
    // Silenced at once: the tone playing is cut at the D, and no tone plays after it
    // until the snoozed moment.
    const auto& tony = testowa::tony();
    ASSERT_FALSE(tony.empty());
    const auto przed_drzemka = std::find_if(tony.begin(), tony.end(), [&](const testowa::Ton& t) {
      return t.od_ms >= pierwszy_ms;
    });
    ASSERT_NE(przed_drzemka, tony.begin());
    EXPECT_EQ(std::prev(przed_drzemka)->uciszony_ms, p.w_tonie ? pierwszy_ms : -1);
    ASSERT_NE(przed_drzemka, tony.end());
    EXPECT_EQ(przed_drzemka->od_ms, (drugi - korekta_zegara) * 1000) << "the next ring at the snoozed moment";
    EXPECT_EQ(wycinek(tony.front().ekran, 10, 10, 71), oferta_drzemki(p.minut) + puste(71 - static_cast<int>(oferta_drzemki(p.minut).size())));
    EXPECT_EQ(tony.back().od_ms, (trzeci - korekta_zegara) * 1000);
    // The snoozed countdowns, each from the full length, their end time in the block.
    for (const std::int64_t m : {drugi, trzeci}) {
      const auto& ekrany = testowa::ekrany_przy_czekaniu();
      const bool pokazany = std::any_of(ekrany.begin(), ekrany.end(), [&](const std::vector<std::string>& e) {
        return wycinek(e, 10, 4, 12) == hh_mm_ss(60 * p.minut) && wycinek(e, 50, 4, 12) == hh_mm_ss(m % 86400);
      });
      EXPECT_TRUE(pokazany) << m;
    }
    EXPECT_TRUE(ekrany_z(menu_przerwania, 10, 10).empty()) << "no D was read by the countdown";
    EXPECT_EQ(ekrany_z(menu_startowe, 10, 10).size(), 2u) << "the start menu only after the last ring: x, p";
  }
}

// In the last minutes before 19.01.2038 no snooze can be set: row 10 does not offer one
// and says why, and D ends the alarm as any key does. Offered while it can be set, it is
// withdrawn once it no longer can.
TEST_F(Petla, DrzemkaTylkoGdyMoznaJaUstawic) {
  const std::string bez_drzemki = "KLAWISZ - KONIEC ALARMU   (drzemka wypadlaby po 19.01.2038)";
  const struct {
    const char* nazwa;
    std::int64_t przed_granica;  // the moment, this many seconds before the last one held
    bool na_poczatku;            // offered with the first tone
  } przypadki[] = {{"never offered", 200, false}, {"withdrawn while it rings", 302, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::int64_t moment = 2147483647LL - p.przed_granica;
    const std::int64_t dzwoni_ms = (moment - korekta_zegara) * 1000;
    od_nowa(dzwoni_ms - 3000);
    zapisz_zbior(std::to_string(moment));
    testowa::klawisz('D', dzwoni_ms + 5000);
    testowa::klawisz('p', dzwoni_ms + 5000);
    uruchom();
    const auto& tony = testowa::tony();
    ASSERT_GE(tony.size(), 2u);
    const std::string oferta = p.na_poczatku ? oferta_drzemki(5) : bez_drzemki;
    EXPECT_EQ(wycinek(tony.front().ekran, 10, 10, 71), oferta + puste(71 - static_cast<int>(oferta.size())));
    EXPECT_EQ(wycinek(tony.back().ekran, 10, 10, 71), bez_drzemki + puste(71 - static_cast<int>(bez_drzemki.size())));
    EXPECT_LT(tony.back().od_ms, dzwoni_ms + 5000) << "no ring after the D";
    EXPECT_EQ(zbior(), "0") << "no snooze stored";
    EXPECT_FALSE(ekrany_z(menu_startowe, 10, 10).empty()) << "the alarm ended, the start menu next";
    EXPECT_FALSE(prawda);
  }
}

// Beyond the window: one notification a ring, its body the alarm's time, sent as the
// first tone starts; the countdown's progress rising by the second, the alarm's state
// while it rings, cleared at the key; a missed alarm told the same way. None of it with
// --bez-powiadomien.
TEST_F(Petla, PowiadomieniaIPostep) {
  for (const bool wlaczone : {true, false}) {
    SCOPED_TRACE(wlaczone ? "on" : "--bez-powiadomien");
    od_nowa();
    if (!wlaczone) konsola::bez_powiadomien();
    const std::int64_t moment = teraz_skorygowany() + 4;
    zapisz_zbior(std::to_string(moment));
    const std::int64_t dzwoni_ms = (moment - korekta_zegara) * 1000;
    testowa::klawisz('x', dzwoni_ms + 500);
    testowa::klawisz('p', dzwoni_ms + 500);
    uruchom();
    if (!wlaczone) {
      EXPECT_TRUE(testowa::powiadomienia().empty());
      EXPECT_TRUE(testowa::postepy().empty());
      continue;
    }
    ASSERT_EQ(testowa::powiadomienia().size(), 1u);
    EXPECT_EQ(testowa::powiadomienia()[0].tytul, "budzik");
    EXPECT_EQ(testowa::powiadomienia()[0].tresc, "Alarm na " + hh_mm_ss(moment % 86400, ":"));
    EXPECT_EQ(testowa::powiadomienia()[0].o_ms, dzwoni_ms);
    ASSERT_FALSE(testowa::tony().empty());
    EXPECT_EQ(testowa::tony().front().od_ms, dzwoni_ms) << "the tone not held up by it";
    using konsola::Postep;
    const std::vector<std::pair<Postep, int>> postepy = {{Postep::trwa, 0},   {Postep::trwa, 25},  {Postep::trwa, 50},
                                                         {Postep::trwa, 75},  {Postep::trwa, 100}, {Postep::alarm, 100},
                                                         {Postep::brak, 0}};
    EXPECT_EQ(testowa::postepy(), postepy);
    EXPECT_EQ(testowa::ile_zgaszonych_powiadomien(), 1) << "taken back where the system shows it, at the key";
  }
  // A start after the moment went by: the start menu's line, as a notification too.
  od_nowa();
  const std::int64_t minal = teraz_skorygowany() - 60;
  zapisz_zbior(std::to_string(minal));
  testowa::klawisz('p');
  uruchom();
  ASSERT_EQ(testowa::powiadomienia().size(), 1u);
  EXPECT_EQ(testowa::powiadomienia()[0].tresc,
            "Alarm na " + hh_mm_ss(minal % 86400, ":") + " minal, gdy program nie dzialal");
  EXPECT_EQ(testowa::ile_zgaszonych_powiadomien(), 1) << "with the start menu it was told on";
}

// A terminal known only by its answer: a notification due before it answered goes out
// when it does, while what it tells of still holds (the missed alarm on the start menu,
// the alarm ringing); never twice, never after its occasion, never to a terminal whose
// answer says it shows none.
TEST_F(Petla, PowiadomieniePoOdpowiedziTerminala) {
  const struct {
    const char* nazwa;
    bool przegapiony;           // the missed alarm on the start menu, or a ring
    std::int64_t odpowiedz_po;  // ms after the occasion begins; below 0: never
    bool pokazuje = true;
    std::int64_t klawisz_po = 5000;  // the key that ends the occasion
    bool wyslane = true;
  } przypadki[] = {
      {"menu, answer at once", true, 0},
      {"menu, answer late", true, 3000},
      {"menu, answer after the key", true, 6000, true, 5000, false},
      {"menu, answer with the key", true, 5000},
      {"menu, never answers", true, -1, true, 5000, false},
      {"menu, answer says none", true, 100, false, 5000, false},
      {"ring, answer late", false, 1500},
      {"ring, answer after the key", false, 2500, true, 2000, false},
      {"ring, answer says none", false, 10, false, 2000, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa();
    const std::int64_t moment = p.przegapiony ? teraz_skorygowany() - 60 : teraz_skorygowany() + 4;
    zapisz_zbior(std::to_string(moment));
    const std::int64_t od_ms = p.przegapiony ? testowa::teraz_ms() : (moment - korekta_zegara) * 1000;
    testowa::terminal_odpowie(p.odpowiedz_po < 0 ? -1 : od_ms + p.odpowiedz_po, p.pokazuje);
    testowa::klawisz(p.przegapiony ? 'a' : 'x', od_ms + p.klawisz_po);
    if (!p.przegapiony) testowa::klawisz('p', od_ms + p.klawisz_po);
    uruchom();
    if (!p.wyslane) {
      EXPECT_TRUE(testowa::powiadomienia().empty());
      continue;
    }
    EXPECT_EQ(testowa::powiadomienia().size(), 1u);
    if (testowa::powiadomienia().size() != 1) continue;
    const std::string tresc = "Alarm na " + hh_mm_ss(moment % 86400, ":");
    EXPECT_EQ(testowa::powiadomienia()[0].tresc, p.przegapiony ? tresc + " minal, gdy program nie dzialal" : tresc);
    EXPECT_EQ(testowa::powiadomienia()[0].o_ms, od_ms + p.odpowiedz_po) << "as the answer came";
  }
}

// Whatever is laid over the terminal is taken back once on the way out: its own title,
// the highlight off; a second restore has nothing left to undo.
TEST_F(Petla, PrzywrocenieCofaTytulIWyroznienie) {
  testowa::klawisz('a', testowa::teraz_ms() + 100);  // during the first tone
  konsola::tytul("budzik");
  alarm_alarm(static_cast<std::int32_t>(dziesiata_utc + korekta_zegara));
  ASSERT_FALSE(testowa::blyski().empty());
  ASSERT_FALSE(testowa::blyski().back().wlaczone);
  konsola::blysk(konsola::Blysk::jasno);
  konsola::przywroc();
  konsola::przywroc();
  EXPECT_EQ(testowa::ile_oddan_tytulu(), 1);
  ASSERT_EQ(testowa::blyski().size(), 4u);
  EXPECT_FALSE(testowa::blyski().back().wlaczone);
  // Shown again after the restore, the title covers the terminal's own anew.
  konsola::tytul("budzik");
  EXPECT_EQ(testowa::tytuly(), (std::vector<std::string>{"budzik", "ALARM budzik", "budzik"}));
}

// The title and a notification pass the one gate every text to the terminal passes,
// whatever they were made of: no control character (which could end the terminal's
// string early), no format character (which could reorder or hide what shows).
TEST_F(Petla, TytulIPowiadomienieBezZnakowSterujacychIFormatujacych) {
  konsola::tytul("a\u202Eb\x1b]0;x\x07" "c\u200Bd");
  konsola::powiadom("t\u2066\x1b\\u", "b\xc2\x9c\u061Cody");  // C1 ST, the Arabic letter mark
  EXPECT_EQ(testowa::tytuly(), std::vector<std::string>{"ab?]0;x?cd"});
  ASSERT_EQ(testowa::powiadomienia().size(), 1u);
  EXPECT_EQ(testowa::powiadomienia()[0].tytul, "t?\\u");
  EXPECT_EQ(testowa::powiadomienia()[0].tresc, "b?ody");
}

// The window's title follows the stages: the time left while counting down, ALARM while
// it rings, the program's name on the menus and the entry.
TEST_F(Petla, TytulOkna) {
  const std::int64_t moment = teraz_skorygowany() + 3;
  zapisz_zbior(std::to_string(moment));
  testowa::klawisz('a', (moment - korekta_zegara) * 1000 + 500);  // silences; the start menu takes A
  testowa::klawisz('o');
  testowa::wejscie("0 1\n");
  testowa::klawisze("xp");  // the next countdown: interrupted, then quit
  EXPECT_EQ(budzik(), 0);
  // No title for the 00:00:00 a fresh countdown screen starts from: the screen shows
  // the real time left before anything is sent.
  const std::vector<std::string> oczekiwane = {"00:00:03 budzik", "00:00:02 budzik", "00:00:01 budzik",
                                               "00:00:00 budzik", "ALARM budzik",    "budzik",
                                               "00:01:00 budzik", "budzik"};
  EXPECT_EQ(testowa::tytuly(), oczekiwane);
}

// While the moment in force is not in the file, the countdown says so on row 7; the
// line goes once a write succeeds.
TEST_F(Petla, NiezapisanyMomentJestPokazanyAzDoUdanegoZapisu) {
  std::filesystem::create_directory(nazwa_zbioru);  // where the file should be
  bool usuniety = false;
  testowa::po_odczycie_zegara([&, start = testowa::teraz_ms()] {
    if (!usuniety && testowa::teraz_ms() >= start + 20'000) usuniety = std::filesystem::remove(nazwa_zbioru);
  });
  const Kontynuacja k = kontynuuj_po_przerwie(20'000);
  if (HasFailure()) return;
  EXPECT_EQ(komorki_przy_klawiszu(k.menu, 10, 7, static_cast<int>(nie_zapisano.size())), nie_zapisano)
      << "the interrupted countdown";
  EXPECT_EQ(komorki_przy_klawiszu(k.menu, 10, 4, 12), "00 : 04 : 50");
  EXPECT_EQ(komorki_przy_klawiszu(k.po, 1, 7, testowa::szerokosc), puste(testowa::szerokosc))
      << "stored after the continuation";
  EXPECT_EQ(zbior(), std::to_string(teraz_skorygowany() - 30 + 300 + 20))
      << "the moment, moved by the 20 s the menu waited";
}

// A continuation draws a fresh countdown frame: while the write still fails, the new
// frame carries the line again.
TEST_F(Petla, NiezapisanyMomentPoKontynuacjiNadalPokazany) {
  std::filesystem::create_directory(nazwa_zbioru);
  const Kontynuacja k = kontynuuj_po_przerwie(5'000);
  if (HasFailure()) return;
  EXPECT_EQ(komorki_przy_klawiszu(k.po, 10, 7, static_cast<int>(nie_zapisano.size())), nie_zapisano)
      << "the countdown after the continuation";
  EXPECT_EQ(komorki_przy_klawiszu(k.po, 10, 3, 20), naglowek_odliczania);
}

// A stored moment that fell due while the program was not running is still dropped,
// and the start menu says it went by: its time of day, and its date when not today.
TEST_F(Petla, PrzegapionyAlarmJestZgloszonyWMenuStartowym) {
  // 11:00:00 on 15.12.2026 by the corrected clock.
  const std::int64_t teraz = teraz_skorygowany();
  // 23:30 UTC on 15.12.2026: 00:30 on the 16th by the corrected clock.
  const std::int64_t po_polnocy_ms = (dziesiata_utc + 13 * 3600 + 30 * 60) * 1000;
  const std::int64_t polnoc_16 = polnoc_utc + 86400;  // corrected 16.12 00:00
  const struct {
    const char* nazwa;
    std::string tresc;
    std::string wiersz_7;  // from column 10
    std::int64_t zegar_ms = dziesiata_utc * 1000;
  } przypadki[] = {
      {"minute ago", std::to_string(teraz - 60), "Alarm na 10:59:00 minal, gdy program nie dzialal"},
      // Today is the corrected clock's day, not the UTC date's: no date before it.
      {"after the corrected midnight", std::to_string(polnoc_16 + 600),
       "Alarm na 00:10:00 minal, gdy program nie dzialal", po_polnocy_ms},
      {"a day ago", std::to_string(teraz - 86400 + 30 * 60),
       "Alarm na 14.12.2026 11:30:00 minal, gdy program nie dzialal"},
      {"a year ago", std::to_string(teraz - 365 * 86400), "Alarm na 15.12.2025 11:00:00 minal, gdy program nie dzialal"},
      {"no alarm", "0", ""},
      {"before 1970", "-5", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa(p.zegar_ms);
    zapisz_zbior(p.tresc);
    testowa::klawisze("ap");  // A, then P in the mode menu does nothing, so it waits
    uruchom();
    EXPECT_EQ(zbior(), "0") << "dropped as before";
    ASSERT_GE(testowa::ekrany_przy_klawiszu().size(), 2u);
    std::string oczekiwany = puste(9) + p.wiersz_7;
    oczekiwany.resize(testowa::szerokosc, ' ');
    EXPECT_EQ(komorki_przy_klawiszu(0, 1, 7, testowa::szerokosc), oczekiwany) << "on the start menu";
    EXPECT_EQ(komorki_przy_klawiszu(0, 10, 10, 34), menu_startowe);
    EXPECT_EQ(komorki_przy_klawiszu(1, 1, 7, testowa::szerokosc), puste(testowa::szerokosc))
        << "gone with the next clear";
  }
}

// An alarm from the command line: straight to its countdown, stored as the entry would
// store it; a pending alarm it replaces (here with --zastap, no question asked), or a
// missed one the skipped start menu would have told of, is said once on row 8.
TEST_F(Petla, AlarmZWierszaPolecen) {
  const std::int64_t teraz = teraz_skorygowany();
  const struct {
    const char* nazwa;
    std::optional<std::string> w_pliku;
    std::string wiersz_8;
  } przypadki[] = {
      {"no file", std::nullopt, ""},
      {"a pending alarm replaced", std::to_string(teraz + 7200), "Zastapiono alarm na 13:00:00"},
      {"a missed alarm told", std::to_string(teraz - 3600), "Alarm na 10:00:00 minal, gdy program nie dzialal"},
      {"a missed alarm of another day", std::to_string(teraz - 86400), "Alarm na 14.12.2026 11:00:00 minal, gdy program nie dzialal"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa();
    zastap_bez_pytania = 1;
    if (p.w_pliku) zapisz_zbior(*p.w_pliku);
    const std::int32_t moment = static_cast<std::int32_t>(teraz + 1500);
    testowa::klawisze("xp");  // interrupts the countdown, then quits keeping the alarm
    EXPECT_EQ(budzik(moment), 0);
    EXPECT_FALSE(menu_startowe_pokazane());
    EXPECT_EQ(zbior(), std::to_string(moment));
    const std::string wiersz_8 = p.wiersz_8 + puste(71 - static_cast<int>(p.wiersz_8.size()));
    EXPECT_EQ(komorki_przy_klawiszu(0, 3, 3, 20), "       Czas do konca") << "the countdown at once";
    EXPECT_EQ(komorki_przy_klawiszu(0, 10, 8, 71), wiersz_8);
    EXPECT_EQ(komorki_przy_klawiszu(0, 50, 4, 12), "11 : 25 : 00");
  }
}

// The line telling which pending alarm one from the command line replaced belongs to
// that alarm's countdown: the snooze's countdown after it is another, and the line is
// gone from it.
TEST_F(Petla, ZastapionyAlarmTylkoPrzyJegoOdliczaniu) {
  const std::int64_t teraz = teraz_skorygowany();
  zapisz_zbior(std::to_string(teraz + 7200));
  const std::int64_t moment = teraz + 5;
  const std::int64_t dzwoni_ms = (moment - korekta_zegara) * 1000;
  testowa::klawisz('t');                             // yes, replace the pending one
  testowa::klawisz('x', dzwoni_ms - 2000);           // the first countdown's menu: K C goes on
  testowa::klawisze("kc", dzwoni_ms - 2000);
  testowa::klawisz('d', dzwoni_ms + 500);            // snooze the ring
  testowa::klawisz('x', dzwoni_ms + 500 + 60'000);   // then interrupt the snooze's countdown
  testowa::klawisz('p', dzwoni_ms + 500 + 60'000);   // and quit, keeping it
  EXPECT_EQ(budzik(static_cast<std::int32_t>(moment)), 0);
  const auto menu = ekrany_z(menu_przerwania, 10, 10);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(komorki_przy_klawiszu(menu[0], 10, 8, 28), "Zastapiono alarm na 13:00:00") << "told in its countdown";
  EXPECT_EQ(komorki_przy_klawiszu(menu[1], 10, 8, 40), puste(40)) << "not in the snooze's";
}

// An alarm from the command line over a pending one asks first, naming the pending one:
// N (or Escape) leaves the file byte for byte as it was and counts the pending alarm
// down; T replaces it, and the countdown names the one it replaced.
TEST_F(Petla, ZastapienieTylkoNaSlowo) {
  const std::int64_t teraz = teraz_skorygowany();
  const std::string w_pliku = std::to_string(teraz + 86400 - 3 * 3600) + "\nherbata\n";  // 08:00 tomorrow
  const std::int32_t nowy = static_cast<std::int32_t>(teraz + 1500);
  const std::string pytanie = "W czas_alarmu.txt czeka alarm na 16.12.2026 08:00:00";
  for (const char* odpowiedz : {"n", "N", "\x1b"}) {
    SCOPED_TRACE(odpowiedz);
    od_nowa();
    nazwa_nowych = "ciasto";
    zapisz_zbior(w_pliku);
    testowa::klawisze(std::string(odpowiedz) + "xp");
    EXPECT_EQ(budzik(nowy), 0);
    EXPECT_EQ(komorki_przy_klawiszu(0, 10, 6, static_cast<int>(pytanie.size())), pytanie);
    EXPECT_EQ(komorki_przy_klawiszu(0, 10, 7, 8), "herbata ") << "its name under it";
    EXPECT_EQ(komorki_przy_klawiszu(0, 10, 8, 20), "Nowy alarm: 11:25:00");
    EXPECT_EQ(komorki_przy_klawiszu(0, 10, 10, 45), "T - ZASTAP GO NOWYM  N - ZOSTAW GO I ODLICZAJ");
    EXPECT_EQ(zbior(), w_pliku) << "byte for byte";
    EXPECT_EQ(komorki_przy_klawiszu(1, 50, 4, 12), "08 : 00 : 00") << "the pending one counted down";
    EXPECT_EQ(komorki_przy_klawiszu(1, 50, 5, 7), "herbata");
  }
  od_nowa();
  nazwa_nowych = "ciasto";
  zapisz_zbior(w_pliku);
  testowa::klawisze("txp");
  EXPECT_EQ(budzik(nowy), 0);
  EXPECT_EQ(zbior(), std::to_string(nowy) + "\nciasto\n");
  const std::string zastapiono = "Zastapiono 'herbata' na 16.12.2026 08:00:00";
  EXPECT_EQ(komorki_przy_klawiszu(1, 10, 8, static_cast<int>(zastapiono.size())), zastapiono);
  EXPECT_EQ(komorki_przy_klawiszu(1, 50, 4, 12), "11 : 25 : 00");
}

// --raz: the program ends once its alarm has rung and been silenced, with status 0 and
// no start menu; ended before that (P in the interruption menu, P at the start menu,
// the end of standard input), with a status of its own. A snooze is no end.
TEST_F(Petla, JedenAlarmKonczyProgram) {
  const struct {
    const char* nazwa;
    bool z_wiersza_polecen;
    std::vector<std::pair<int, std::int64_t>> klawisze;  // key, ms after the start
    const char* wejscie;
    int kod;
    std::size_t tonow_co_najmniej;
  } przypadki[] = {
      {"rang and silenced", true, {{'x', 61'000}}, nullptr, 0, 1},
      {"snoozed, rang again, silenced", true, {{'d', 60'500}, {'x', 362'000}}, nullptr, 0, 2},
      {"P before it rang", true, {{'x', 10'000}, {'p', 11'000}}, nullptr, kod_bez_alarmu, 0},
      {"set at the prompt, rang", false, {{'a', 0}, {'o', 0}, {'x', 121'000}}, "0 2\n", 0, 1},
      {"P at the start menu", false, {{'p', 0}}, nullptr, kod_bez_alarmu, 0},
      {"standard input ended", false, {{'a', 0}, {'o', 0}}, "", kod_bez_alarmu, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa();
    jeden_alarm = 1;
    const std::int64_t start = testowa::teraz_ms();
    for (const auto& [kod, po_ms] : p.klawisze) testowa::klawisz(kod, start + po_ms);
    if (p.wejscie != nullptr) {
      testowa::wejscie(p.wejscie);
      testowa::zamknij_wejscie();
    }
    std::optional<std::int32_t> moment;
    if (p.z_wiersza_polecen) moment = static_cast<std::int32_t>(teraz_skorygowany() + 60);
    int kod = -1;
    try {
      kod = budzik(moment);
    } catch (const testowa::KoniecSkryptu&) {
      ADD_FAILURE() << "waited for a key after the end";
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(kod, p.kod);
    EXPECT_GE(testowa::tony().size(), p.tonow_co_najmniej);
    if (p.kod == 0) {
      const auto& n = testowa::napisy();
      const auto menu = std::count_if(n.begin(), n.end(), [](const testowa::Napis& z) { return z.tekst == menu_startowe; });
      EXPECT_EQ(menu, p.z_wiersza_polecen ? 0 : 1) << "no start menu after the alarm";
    }
    EXPECT_FALSE(prawda);
  }
  // Without --raz the same alarm goes back to the start menu, and P there is status 0.
  od_nowa();
  const std::int64_t start = testowa::teraz_ms();
  testowa::klawisz('x', start + 61'000);
  testowa::klawisz('p', start + 62'000);
  EXPECT_EQ(budzik(static_cast<std::int32_t>(teraz_skorygowany() + 60)), 0);
  EXPECT_TRUE(menu_startowe_pokazane());
}

// A named alarm: its name under its time of day, in the title and the notification,
// kept with the moment in the file through a quit, a restart and a snooze, and gone
// with the alarm that rang.
TEST_F(Petla, NazwaAlarmu) {
  nazwa_nowych = "herbata";
  const std::int64_t start = testowa::teraz_ms();
  const std::int32_t moment = static_cast<std::int32_t>(teraz_skorygowany() + 60);
  testowa::klawisze("xp", start + 1000);  // the interruption menu, P: quit keeping it
  EXPECT_EQ(budzik(moment), 0);
  EXPECT_EQ(zbior(), std::to_string(moment) + "\nherbata\n");
  EXPECT_EQ(komorki_przy_klawiszu(0, 50, 5, 31), "herbata" + puste(24));
  ASSERT_FALSE(testowa::tytuly().empty());
  EXPECT_EQ(testowa::tytuly().front(), "00:01:00 herbata");

  // Started again with no name given: the file's name, with the alarm it names.
  dokoncz_zapis(-1);
  zeruj_stan();
  testowa::resetuj(start + 2000);
  testowa::klawisz('d', start + 60'500);  // a snooze while it rings
  testowa::klawisz('x', start + 362'000);  // silenced after the snooze
  testowa::klawisz('p', start + 363'000);  // the start menu: quit
  uruchom();
  const auto& t = testowa::tytuly();
  EXPECT_NE(std::find(t.begin(), t.end(), "00:00:58 herbata"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "ALARM herbata"), t.end());
  ASSERT_GE(testowa::powiadomienia().size(), 2u);
  EXPECT_EQ(testowa::powiadomienia().front().tytul, "budzik: herbata");
  EXPECT_EQ(testowa::powiadomienia().back().tytul, "budzik: herbata") << "the snoozed alarm keeps its name";
  EXPECT_EQ(zbior(), "0") << "the name goes with the alarm that rang";
  EXPECT_EQ(nazwa_alarmu, "");
}

// A name in the file is only ever shown when it may be: another user's or a broken
// program's bytes never reach the terminal, and the alarm itself still counts down.
TEST_F(Petla, NazwaZPlikuTylkoPoprawna) {
  const struct {
    const char* opis;
    std::string dopisek;
    std::string nazwa;
  } przypadki[] = {
      {"a name", "\nherbata\n", "herbata"},
      {"written on Windows", "\r\nherbata\r\n", "herbata"},
      {"of any script", "\nчай żółw\n", "чай żółw"},
      {"wider than its room", "\n茶茶茶茶茶茶茶茶茶茶茶茶茶茶茶茶\n", ""},
      {"a title sequence", "\n\x1b]2;zly\x07\n", ""},
      {"C1 string terminator", "\nzly\xc2\x9c\n", ""},
      {"a broken character", "\nzl\xc5y\n", ""},
      {"too long", "\n" + std::string(31, 'a') + "\n", ""},
      {"blank around it", "\n herbata\n", ""},
      {"nothing after the number's line", "\n", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    od_nowa();
    const std::int64_t moment = teraz_skorygowany() + 600;
    zapisz_zbior(std::to_string(moment) + p.dopisek);
    testowa::klawisze("xp");
    uruchom();
    EXPECT_EQ(nazwa_alarmu, p.nazwa);
    EXPECT_EQ(komorki_przy_klawiszu(0, 50, 4, 12), "11 : 10 : 00") << "the alarm counts down whatever follows it";
    EXPECT_EQ(komorki_przy_klawiszu(0, 50, 5, 31), wycinek_utf8(p.nazwa + puste(31), 0, 31));
    for (const auto& tytul : testowa::tytuly()) {
      for (const char32_t z : z_utf8(tytul)) EXPECT_FALSE(sterujacy(z)) << tytul;
    }
  }
}

// Every name the check takes comes back whole from the file: the widest (30 cells of
// wide characters), the longest in bytes (30 characters of 4 bytes, each with 4 marks of
// 4 bytes), emoji with their variation selector, a Thai name and Vietnamese in
// decomposed form. Quit keeping it, start again: the same name on the screen and in
// the title.
TEST_F(Petla, NazwaKazdejGranicyWracaZPliku) {
  std::string najdluzsza;
  for (int i = 0; i < 30; ++i) najdluzsza += "\U0001D400\U0001D167\U0001D168\U0001D169\U0001E000";
  std::string serca;
  for (int i = 0; i < 21; ++i) serca += "\u2764\uFE0F";
  std::string tajska;
  for (int i = 0; i < 30; ++i) tajska += i < 11 ? "\u0e01\u0e34" : "\u0e01";  // ki, ko: a vowel above
  std::string wietnamska;
  for (int i = 0; i < 30; ++i) wietnamska += "e\u0323\u0302";  // ệ decomposed
  const struct {
    const char* opis;
    std::string nazwa;
  } przypadki[] = {
      {"30 cells of wide characters", "\u8336\u8336\u8336\u8336\u8336\u8336\u8336\u8336\u8336\u8336"
                                      "\u8336\u8336\u8336\u8336\u8336"},
      {"the longest in bytes", najdluzsza},
      {"emoji with a variation selector", serca},
      {"Thai, 123 bytes", tajska},
      {"Vietnamese, decomposed", wietnamska},
  };
  ASSERT_EQ(najdluzsza.size(), 600u) << "the longest name a check can take";
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ASSERT_TRUE(nazwa_poprawna(p.nazwa)) << "a name the check takes";
    od_nowa();
    nazwa_nowych = p.nazwa;
    const std::int32_t moment = static_cast<std::int32_t>(teraz_skorygowany() + 600);
    testowa::klawisze("xp");
    EXPECT_EQ(budzik(moment), 0);
    EXPECT_EQ(zbior(), std::to_string(moment) + "\n" + p.nazwa + "\n");

    dokoncz_zapis(-1);
    zeruj_stan();
    testowa::resetuj(testowa::teraz_ms() + 1000);
    testowa::klawisze("xkcxp");  // continued by the time left: the file written anew
    uruchom();
    EXPECT_EQ(nazwa_alarmu, p.nazwa);
    EXPECT_NE(testowa::ekrany_przy_klawiszu().at(0).at(4).find(p.nazwa), std::string::npos) << "row 5";
    ASSERT_FALSE(testowa::tytuly().empty());
    const std::string& tytul = testowa::tytuly().front();
    EXPECT_EQ(tytul.substr(tytul.size() - std::min(tytul.size(), p.nazwa.size())), p.nazwa);
    const std::optional<std::string> zapisany = zbior();
    ASSERT_TRUE(zapisany.has_value());
    EXPECT_EQ(zapisany->substr(zapisany->find('\n')), "\n" + p.nazwa + "\n") << "written back whole";
  }
}

// A named alarm missed while no budzik ran: the start menu says which.
TEST_F(Petla, PrzegapionyAlarmZNazwa) {
  zapisz_zbior(std::to_string(teraz_skorygowany() - 3600) + "\nherbata\n");
  testowa::klawisz('p');
  uruchom();
  EXPECT_EQ(komorki_przy_klawiszu(0, 10, 7, 34), "Minal alarm 'herbata' na 10:00:00 ");
  ASSERT_EQ(testowa::powiadomienia().size(), 1u);
  EXPECT_EQ(testowa::powiadomienia().front().tytul, "budzik: herbata");
  EXPECT_EQ(zbior(), "0");
}

}  // namespace
