// Start menu and alarm entry: both modes, the corrected midnight, and bad input.
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "program/petla.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"
#include "core/wpis_czasu.h"
#include "tests/na_konsoli.h"

namespace {

// The fake clock at a time of 2026-12-15 UTC.
constexpr std::int64_t ms(int godz, int min, int sek, int milisekundy = 0) {
  return (polnoc_utc + godz * 3600 + min * 60 + sek) * 1000 + milisekundy;
}
// Corrected seconds of 2026-12-15 + `dni` at a time of the corrected day.
constexpr std::int64_t skorygowany(int dni, int godz, int min, int sek = 0) {
  return polnoc_utc + dni * 86400 + godz * 3600 + min * 60 + sek;
}

class Wpis : public NaKonsoli {
 protected:
  // Runs the whole entry with the mode key and the typed text.
  void wpisz(char tryb, const std::string& tekst, bool zamknij = false) {
    testowa::klawisz(tryb);
    testowa::wejscie(tekst);
    if (zamknij) testowa::zamknij_wejscie();
    ustaw_alarm();
  }
  static std::string wiersz_przy_wpisie(std::size_t ktory, int wiersz) {
    return komorki_przy_wpisie(ktory, 1, wiersz, testowa::szerokosc);
  }
};

TEST_F(Wpis, MenuStartoweIMenuTrybu) {
  testowa::klawisze("xA");
  prawda = true;
  co_zrobic_1();
  EXPECT_TRUE(prawda) << "A sets nothing";
  ASSERT_EQ(testowa::ekrany_przy_klawiszu().size(), 2u) << "x is ignored, A chooses";
  EXPECT_EQ(komorki_przy_klawiszu(0, 10, 10, 34), menu_startowe);
  EXPECT_EQ(testowa::wiersz(10), std::string(testowa::szerokosc, ' ')) << "cleared on the way out";

  testowa::klawisze("p");
  co_zrobic_1();
  EXPECT_FALSE(prawda);
  EXPECT_EQ(wlacz_alarm, 0);

  testowa::klawisze("Qd");
  co_zrobic_6();
  EXPECT_EQ(sterownik_czas, 1);
  const std::size_t menu = testowa::ekrany_przy_klawiszu().size() - 1;
  EXPECT_EQ(komorki_przy_klawiszu(menu, 10, 9, 5), "ALARM");
  EXPECT_EQ(komorki_przy_klawiszu(menu, 10, 10, 37), menu_trybu);
  testowa::klawisze("O");
  co_zrobic_6();
  EXPECT_EQ(sterownik_czas, 2);
}

TEST_F(Wpis, TrybOPoDanymCzasieZJednegoWiersza) {
  testowa::ustaw_ms(ms(10, 0, 0, 400));
  wpisz('o', "0 5\n");
  EXPECT_EQ(czas_alarmu, ms(10, 0, 0) / 1000 + korekta_zegara + 300);
  EXPECT_EQ(wlacz_alarm, 1);
  EXPECT_EQ(std::make_pair(godz_alarm, min_alarm), std::make_pair(0, 5));
  ASSERT_EQ(testowa::ile_odczytow_liczby(), 2) << "the minutes came from the same line";
  EXPECT_EQ(wiersz_przy_wpisie(0, 10).substr(9, 12), "O DANY CZAS ");
  EXPECT_EQ(wiersz_przy_wpisie(0, 3).substr(9, 19), "Podaj czas alarmu  ");
  EXPECT_EQ(wiersz_przy_wpisie(0, 4).substr(9, 6), "godz  ");
  EXPECT_EQ(wiersz_przy_wpisie(1, 5).substr(9, 5), "min  ");
  EXPECT_EQ(wiersz_przy_wpisie(1, 4).substr(9, 5), "godz ") << "the hours prompt stays";
}

TEST_F(Wpis, TrybDWokolSkorygowanejPolnocy) {
  const struct {
    const char* nazwa;
    std::int64_t zegar_ms;
    const char* wpisane;
    std::int64_t moment;
    int prob;  // entry attempts, each asking hours and minutes
  } przypadki[] = {
      {"pozniej dzis", ms(10, 0, 0), "12 30\n", skorygowany(0, 12, 30), 1},
      {"biezaca minuta w pierwszej sekundzie", ms(10, 0, 0, 999), "11 0\n", skorygowany(0, 11, 0), 1},
      // An hour gone today is tomorrow's, at the first attempt.
      {"biezaca minuta po pierwszej sekundzie", ms(10, 0, 1), "11 0\n", skorygowany(1, 11, 0), 1},
      {"minuta temu", ms(10, 0, 0), "10 59\n", skorygowany(1, 10, 59), 1},
      {"24 to jutrzejsza polnoc", ms(10, 0, 0), "24 0\n", skorygowany(1, 0, 0), 1},
      {"25 i 30 to 01:30 jutro", ms(10, 0, 0), "25 30\n", skorygowany(1, 1, 30), 1},
      // 23:30 UTC is already 00:30 of the next corrected day, and its hours 0-23 are
      // that day's: 1 0 is in half an hour, 25 0 tomorrow, 0 15 has gone: tomorrow's.
      {"po polnocy 1 0", ms(23, 30, 0), "1 0\n", skorygowany(1, 1, 0), 1},
      {"po polnocy 0 45", ms(23, 30, 0), "0 45\n", skorygowany(1, 0, 45), 1},
      {"po polnocy 25 0", ms(23, 30, 0), "25 0\n", skorygowany(2, 1, 0), 1},
      {"po polnocy 0 15 minelo", ms(23, 30, 0), "0 15\n", skorygowany(2, 0, 15), 1},
      {"po polnocy 23:59", ms(23, 30, 0), "23 59\n", skorygowany(1, 23, 59), 1},
      {"o polnocy 24 30", ms(23, 0, 0), "24 30\n", skorygowany(2, 0, 30), 1},
      {"tuz przed polnoca", ms(22, 59, 59), "23 59\n", skorygowany(1, 23, 59), 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa(p.zegar_ms);
    wpisz('d', p.wpisane);
    EXPECT_EQ(czas_alarmu, p.moment);
    EXPECT_EQ(testowa::ile_odczytow_liczby(), 2 * p.prob);
    for (std::size_t i = 0; i < testowa::ekrany_przy_wpisie().size(); ++i) {
      EXPECT_EQ(wiersz_przy_wpisie(i, 10).substr(9, 17), "DO DANEJ GODZINY ") << "the same heading";
    }
  }
  // In the last korekta_zegara seconds of a UTC day every later hour of the corrected day just
  // begun is taken for that day, as at any other time of day.
  for (int godz = 1; godz < 24; ++godz) {
    od_nowa(ms(23, 59, 0));
    wpisz('d', std::to_string(godz) + " 0\n");  // it is 00:59 corrected
    EXPECT_EQ(testowa::ile_odczytow_liczby(), 2) << godz;
    EXPECT_EQ(czas_alarmu, skorygowany(1, godz, 0)) << godz;
  }
}

TEST_F(Wpis, SekundaMiedzyOdczytamiZegara) {
  testowa::ustaw_ms(ms(10, 0, 0, 999));
  bool pierwszy = true;
  testowa::po_odczycie_zegara([&] {
    if (pierwszy) testowa::ustaw_ms(ms(10, 0, 1));  // the second ticks between the readings
    pierwszy = false;
  });
  wpisz('D', "12 0\n");
  EXPECT_EQ(czas_alarmu, skorygowany(0, 12, 0, 1)) << "one second after the typed time";
}

TEST_F(Wpis, ZleLiczbySaPytaneJeszczeRaz) {
  const struct {
    const char* nazwa;
    const char* wpisane;
    std::int64_t sekund;  // from the clock to the moment, mode O
    int odczytow;
  } przypadki[] = {
      // Minutes refused on a line of their own: only they are asked again.
      {"minuty 60 odrzucone, godziny zostaja", "5\n60\n59\n", 5 * 3600 + 59 * 60, 3},
      {"minuty ujemne", "1\n-1\n0\n", 3600, 3},
      // Refused on the hours' line, the line goes whole: both asked again.
      {"minuty 60 w wierszu godzin", "5 60\n1 0\n", 3600, 4},
      {"minuty ujemne w wierszu godzin", "1 -1\n2 0\n", 2 * 3600, 4},
      {"godziny ujemne", "-1\n3 0\n", 3 * 3600, 3},
      // Letters are no time: refused, and the prompt that refused them asks again.
      {"litery to nie godziny ani minuty", "abc\n2\nxyz\n5\n", 2 * 3600 + 5 * 60, 4},
      {"litery po liczbie to nie czas", "2x\n1 0\n", 3600, 3},
      {"wiodace zera i znak", "007 +08\n", 7 * 3600 + 8 * 60, 2},
      {"za duze na 32 bity", "99999999999 5\n1 0\n", 3600, 3},
      {"godziny bez gornej granicy", "1000 0\n", 1000 * 3600, 2},
      {"moment poza zakresem", "600000 0\n2 0\n", 2 * 3600, 4},
      {"puste wiersze czekaja", "\n\n  \n4\n\n5\n", 4 * 3600 + 5 * 60, 2},
      // Times as people write them at the hours prompt: both fields at once, the
      // minutes prompt drawn and filled; minutes past 59 refused as typed ones are.
      {"0:30 to pol godziny", "0:30\n", 30 * 60, 2},
      {"17.45", "17.45\n", 17 * 3600 + 45 * 60, 2},
      {"1:75 odrzucone w calosci", "1:75\n1:15\n", 3600 + 15 * 60, 4},
      {"1e3 to nie czas", "1e3\n2 0\n", 2 * 3600, 3},
      {"godz. 7: minuty pytane", "7:\n30\n", 7 * 3600 + 30 * 60, 2},
      {"ujemne godziny biora swoje minuty", "-1:30\n2 0\n", 2 * 3600, 3},
      {"przecinek", "1,30\n", 3600 + 30 * 60, 2},
      {"odstepy wokol separatora", "7 : 30\n", 7 * 3600 + 30 * 60, 2},
      {"jedna cyfra minut: wiersz jeszcze raz", "0.5\n0:05\n", 5 * 60, 4},
      {"jedna cyfra, potem 0:50", "0,5\n0:50\n", 50 * 60, 4},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa();
    wpisz('o', p.wpisane);
    EXPECT_EQ(czas_alarmu, dziesiata_utc + korekta_zegara + p.sekund);
    EXPECT_EQ(testowa::ile_odczytow_liczby(), p.odczytow);
  }
}

TEST_F(Wpis, OdmowaZaOdleglychGodzinMowiDlaczego) {
  wpisz('o', "600000 0\n2 0\n");
  const std::string powod = "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika";
  ASSERT_EQ(testowa::ekrany_przy_wpisie().size(), 4u);
  EXPECT_EQ(wiersz_przy_wpisie(0, 7), std::string(testowa::szerokosc, ' ')) << "no reason before a refusal";
  EXPECT_EQ(wiersz_przy_wpisie(2, 7).substr(9, powod.size()), powod) << "hours asked again, with the reason";
  EXPECT_EQ(wiersz_przy_wpisie(2, 4).substr(9, 5), "godz ");
  EXPECT_EQ(czas_alarmu, dziesiata_utc + korekta_zegara + 2 * 3600);
}

TEST_F(Wpis, ZamknieteWejscieKonczyJakWyjscie) {
  zapisz_zbior("0");
  testowa::klawisze("ao");
  testowa::wejscie("3\n");  // hours, then the input ends before the minutes
  testowa::zamknij_wejscie();
  EXPECT_EQ(budzik(), 0);
  EXPECT_FALSE(prawda);
  EXPECT_EQ(koniec_wejscia, 1);
  EXPECT_EQ(wlacz_alarm, 0);
  EXPECT_EQ(zbior(), "0");
  EXPECT_TRUE(testowa::tony().empty());
  EXPECT_EQ(testowa::ile_odczytow_liczby(), 2) << "no loop on a dead input";
}

TEST_F(Wpis, CalyCyklJakWTypowymUzyciu) {
  testowa::ustaw_ms(ms(10, 0, 0, 200));
  testowa::klawisze("ao");
  testowa::wejscie("0 5\n");
  const std::int64_t moment = skorygowany(0, 11, 5);
  const std::int64_t alarm_ms = (moment - korekta_zegara) * 1000;
  std::optional<std::string> w_trakcie;
  testowa::po_odczycie_zegara([&] {
    if (!w_trakcie && testowa::teraz_ms() > alarm_ms - 60'000) w_trakcie = zbior();
  });
  testowa::klawisz('P', alarm_ms + 3000);  // silences the alarm, then quits in the menu
  EXPECT_EQ(budzik(), 0);

  EXPECT_EQ(w_trakcie, std::to_string(moment)) << "the file holds the moment while pending";
  EXPECT_EQ(zbior(), "0");
  ASSERT_FALSE(testowa::tony().empty());
  EXPECT_EQ(testowa::tony().front().od_ms, alarm_ms);
  const auto& ekran = testowa::tony().front().ekran;
  EXPECT_EQ(wycinek(ekran, 10, 3, 20), naglowek_odliczania);
  EXPECT_EQ(wycinek(ekran, 10, 4, 12), "00 : 00 : 00");
  EXPECT_EQ(wycinek(ekran, 50, 3, 20), "Godzina konca alarmu");
  EXPECT_EQ(wycinek(ekran, 50, 4, 12), "11 : 05 : 00");
  // The start menu came back after the alarm and took the same key.
  EXPECT_EQ(komorki_przy_klawiszu(testowa::ekrany_przy_klawiszu().size() - 1, 10, 10, 34), menu_startowe);
  EXPECT_FALSE(prawda);
}

// Escape steps back one screen: from the mode menu to the start menu, from either
// prompt to the mode menu, with whatever was typed dropped; the entry then starts anew
// and takes the next time as ever.
TEST_F(Wpis, EscapeCofaOJedenEkran) {
  testowa::ustaw_ms(ms(10, 0, 0, 200));
  testowa::wejscie_z_klawiszy();
  const std::string esc(1, '\x1b');
  // Start menu A; mode menu Escape; start menu A; mode O; hours "12", Escape; mode D;
  // hours 7, minutes "3", Escape; mode O; 0 5: the alarm in five minutes, then P quits
  // once it has rung.
  testowa::klawisze("a" + esc + "ao12" + esc + "d7\r3" + esc + "o0 5\r");
  const std::int64_t moment = skorygowany(0, 11, 5);
  testowa::klawisz('P', (moment - korekta_zegara) * 1000 + 3000);
  EXPECT_EQ(budzik(), 0);
  EXPECT_EQ(sterownik_czas, 2);
  EXPECT_EQ(std::make_pair(godz_alarm, min_alarm), std::make_pair(0, 5));
  ASSERT_FALSE(testowa::tony().empty());
  EXPECT_EQ(testowa::tony().front().od_ms, (moment - korekta_zegara) * 1000) << "the alarm the last entry set";
  // The screens each key met, in order: where Escape went back to.
  std::vector<std::string> gdzie;
  for (const auto& ekran : testowa::ekrany_przy_klawiszu()) {
    if (wycinek(ekran, 10, 10, 34) == menu_startowe) {
      gdzie.push_back("start");
    } else if (wycinek(ekran, 10, 10, 37) == menu_trybu) {
      gdzie.push_back("tryb");
    }
  }
  const std::vector<std::string> oczekiwane = {"start", "tryb", "start", "tryb", "tryb", "tryb"};
  ASSERT_GE(gdzie.size(), oczekiwane.size());
  EXPECT_EQ(std::vector<std::string>(gdzie.begin(), gdzie.begin() + 6), oczekiwane);
}

// Every refusal says why on row 7, the prompt it refused asked again under it; the line
// is gone once an entry is taken.
TEST_F(Wpis, OdmowyMowiaDlaczego) {
  const struct {
    const char* nazwa;
    char tryb;
    const char* wpisane;
    std::size_t przy_wpisie;  // the read that shows the refusal
    int wiersz_pytania;       // the prompt asked again
    const char* powod;
  } przypadki[] = {
      {"ujemny czas trwania", 'o', "-5\n1 0\n", 1, 4, "Czas trwania nie moze byc ujemny"},
      {"ujemne godziny", 'd', "-5\n12 0\n", 1, 4, "Godziny nie moga byc ujemne"},
      {"godziny ponad 32 bity", 'o', "99999999999\n1 0\n", 1, 4,
       "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika"},
      {"moment po 2038", 'o', "97265 0\n1 0\n", 2, 4,
       "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika"},
      {"minuty 75 w wierszu godzin", 'o', "1 75\n1 0\n", 2, 4, "Minuty od 0 do 59"},
      {"minuty ujemne", 'o', "1\n-3\n0\n", 2, 5, "Minuty od 0 do 59"},
      {"jedna cyfra minut", 'o', "0.5\n0:05\n", 2, 4, "0.5: minuty zapisz dwiema cyframi - 0:05 albo 0:50"},
      {"jedna cyfra po przecinku", 'o', "12,3\n12:30\n", 2, 4, "12,3: minuty zapisz dwiema cyframi - 12:03 albo 12:30"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    od_nowa();
    wpisz(p.tryb, p.wpisane);
    EXPECT_NE(czas_alarmu, 0);
    const std::string powod = p.powod;
    EXPECT_EQ(wiersz_przy_wpisie(0, 7), std::string(testowa::szerokosc, ' ')) << "nothing before a refusal";
    EXPECT_EQ(wiersz_przy_wpisie(p.przy_wpisie, 7), puste(9) + powod + puste(71 - static_cast<int>(powod.size())));
    EXPECT_EQ(komorki_przy_wpisie(p.przy_wpisie, 10, p.wiersz_pytania, 5), p.wiersz_pytania == 4 ? "godz " : "min  ");
  }
}

// A line with more after its minutes is no time, at a terminal and from a pipe alike,
// and is dropped whole: both fields are asked again, empty, and no half of the line is
// kept for the next.
TEST_F(Wpis, ResztaWierszaPoMinutach) {
  for (const char* linia : {"1 2 3", "7:30x"}) {
    for (const bool z_terminala : {true, false}) {
      SCOPED_TRACE(std::string(linia) + (z_terminala ? " terminal" : " pipe"));
      od_nowa();
      if (z_terminala) {
        testowa::wejscie_z_klawiszy();
        testowa::klawisze(std::string("o") + linia + "\r30\r5\r");
      } else {
        testowa::klawisz('o');
        testowa::wejscie(std::string(linia) + "\n30\n5\n");
      }
      ustaw_alarm();
      // The next line is the hours, not the minutes of the refused one.
      EXPECT_EQ(std::make_pair(godz_alarm, min_alarm), std::make_pair(30, 5));
      const std::string powod = "'" + std::string(linia) + "' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)";
      ASSERT_GE(testowa::ekrany_przy_wpisie().size(), 3u);
      EXPECT_EQ(komorki_przy_wpisie(2, 10, 7, static_cast<int>(powod.size())), powod);
      // The hours asked again, their field and the minutes' empty.
      EXPECT_EQ(komorki_przy_wpisie(2, 10, 4, 12), "godz        ");
      EXPECT_EQ(komorki_przy_wpisie(2, 10, 5, 12), puste(12));
    }
  }
}

// One reader of typed times: a line typed at the hours prompt and the same text given
// after -o are taken as the same time, or refused with the same reason, which names what
// was typed. Nothing is read as whole hours when more than hours was typed.
TEST_F(Wpis, CzasWpisanyJakWWierszuPolecen) {
  const std::string nie_dlugosc = "' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)";
  const std::string nie_godzina = "' to nie godzina dnia (np. 7:30, 7pm, 31:00)";
  // The fake clock stands at 11:00 on the user's clock (UTC+1).
  const struct {
    std::string tekst;
    std::int64_t sekund;  // from the clock to the moment; -1: refused
    std::string powod = "";
    std::int32_t tryb = 2;  // 2: O, after a length of time; 1: D, to an hour of the day
  } przypadki[] = {
      {"7:30", 7 * 3600 + 30 * 60},
      {" 7:30 ", 7 * 3600 + 30 * 60},
      {"7 30", 7 * 3600 + 30 * 60},
      {"7 : 30", 7 * 3600 + 30 * 60},
      {"7.30", 7 * 3600 + 30 * 60},
      {"007,08", 7 * 3600 + 8 * 60},
      {"0:00", 0},
      // A length of time in units, to the second.
      {"25m", 25 * 60},
      {"1h30m", 5400},
      {"1h 30m", 5400},
      {"1H30M", 5400},
      {"1h", 3600},
      {"90s", 90},
      {"90m", 5400},
      {"2h 5m 7s", 2 * 3600 + 5 * 60 + 7},
      {"25 m", 25 * 60},
      // The units by their names, English and Polish, as other timers read them.
      {"25 min", 25 * 60},
      {"25min", 25 * 60},
      {"1 hour", 3600},
      {"2 hours", 7200},
      {"1h 30min", 5400},
      {"45 sec", 45},
      {"1d", 86400},
      {"25 minut", 25 * 60},
      {"1 godz 30 min", 5400},
      {"2 godziny", 7200},
      // A decimal fraction of one unit, where it makes whole seconds.
      {"1.5h", 5400},
      {"0.5h", 1800},
      {"1,5 h", 5400},
      {"0.3s", -1, "'0.3s" + nie_dlugosc},
      // Minutes of one digit that read the same either way.
      {"0:0", 0},
      // An hour on a 12-hour clock, in mode D.
      {"7pm", 8 * 3600, "", 1},
      {"7 PM", 8 * 3600, "", 1},
      {"7:30pm", 8 * 3600 + 30 * 60, "", 1},
      {"7:30 p.m.", 8 * 3600 + 30 * 60, "", 1},
      {"7 a.m.", 20 * 3600, "", 1},
      {"11:59 pm", 12 * 3600 + 59 * 60, "", 1},
      {"12pm", 3600, "", 1},
      {"11am", 0, "", 1},
      // Gone today: tomorrow's; 12am the coming midnight, not noon.
      {"10:59am", 23 * 3600 + 59 * 60, "", 1},
      {"12am", 13 * 3600, "", 1},
      {"7:00", 20 * 3600, "", 1},
      {"13pm", -1, "Przed am i pm godziny od 1 do 12", 1},
      {"0am", -1, "Przed am i pm godziny od 1 do 12", 1},
      {"7:5pm", -1, "7:5: minuty zapisz dwiema cyframi - 7:05 albo 7:50", 1},
      // Each form in the mode it does not fit.
      {"7pm", -1, "'7pm' to godzina dnia, nie czas trwania: to tryb D (-d)"},
      {"7:30pm", -1, "'7:30pm' to godzina dnia, nie czas trwania: to tryb D (-d)"},
      {"25m", -1, "'25m' to czas trwania, nie godzina: alarm za tyle to tryb O (-o)", 1},
      {"1.5h", -1, "'1.5h' to czas trwania, nie godzina: alarm za tyle to tryb O (-o)", 1},
      // What is no time at all.
      {"30m1h", -1, "'30m1h" + nie_dlugosc},
      {"1h30", -1, "'1h30" + nie_dlugosc},
      {"1h1h", -1, "'1h1h" + nie_dlugosc},
      {"25x", -1, "'25x" + nie_dlugosc},
      {"7pmx", -1, "'7pmx" + nie_godzina, 1},
      {"7p", -1, "'7p" + nie_godzina, 1},
      {"7;30", -1, "'7;30" + nie_dlugosc},
      {"7h30", -1, "'7h30" + nie_dlugosc},
      {"7::30", -1, "'7::30" + nie_dlugosc},
      {"7 :: 30", -1, "'7 :: 30" + nie_dlugosc},
      {"7:30x", -1, "'7:30x" + nie_dlugosc},
      {"1:30:00", -1, "'1:30:00" + nie_dlugosc},
      {"7\x1b[2J", -1, "'7?[2J" + nie_dlugosc},
      {"0.5", -1, "0.5: minuty zapisz dwiema cyframi - 0:05 albo 0:50"},
      {"1:60", -1, "Minuty od 0 do 59"},
      {"1:300", -1, "Minuty od 0 do 59"},
      {"-1:00", -1, "Czas trwania nie moze byc ujemny"},
      {"-1m", -1, "Czas trwania nie moze byc ujemny"},
      {"-1:00", -1, "Godziny nie moga byc ujemne", 1},
      {"99999999999:00", -1, "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika"},
      {"97265:00", -1, "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika"},
      {"99999999999m", -1, "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika"},
      {"600000h", -1, "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika"},
      // Letters of any script, fullwidth forms, a full stop after a unit, a fraction
      // with no whole number: one outcome in both places.
      {"1 dzie\u0144", 86400},
      {"1 minut\u0119", 60},
      {"5 min.", 5 * 60},
      {"1 godz. 30 min.", 5400},
      {"\uFF11\uFF15m", 15 * 60},
      {"\uFF11\uFF15\uFF4D", 15 * 60},
      {"\uFF17\uFF1A\uFF13\uFF10", 20 * 3600 + 30 * 60, "", 1},
      {".5h", 1800},
      {",5 h", 1800},
      {"1 dzie\u0144", -1, "'1 dzie\u0144' to czas trwania, nie godzina: alarm za tyle to tryb O (-o)", 1},
      {"1 mies", -1, "'1 mies" + nie_dlugosc},
      {"1w", -1, "'1w': tygodni budzik nie liczy - podaj dni (np. 7d)"},
      {"2 tygodnie", -1, "'2 tygodnie': tygodni budzik nie liczy - podaj dni (np. 7d)"},
      // What is no time is refused as such, never read as 0 hours.
      {"abc", -1, "'abc" + nie_dlugosc},
      {"noon", -1, "'noon" + nie_godzina, 1},
      {".5", -1, "'.5" + nie_dlugosc},
      {"h", -1, "'h" + nie_dlugosc},
      {"\u8336", -1, "'\u8336" + nie_dlugosc},
      {"\uFF11\uFF15x", -1, "'\uFF11\uFF15x" + nie_dlugosc},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    // At the prompt: taken, or refused with its reason on row 7 at the next read.
    od_nowa();
    wpisz(p.tryb == 1 ? 'd' : 'o', p.tekst + "\n", true);
    const std::int64_t teraz = dziesiata_utc + korekta_zegara;
    if (p.sekund >= 0) {
      EXPECT_EQ(czas_alarmu, teraz + p.sekund);
    } else {
      EXPECT_EQ(czas_alarmu, 0);
      std::string powod_wpisu;
      for (std::size_t i = 0; i < testowa::ekrany_przy_wpisie().size() && powod_wpisu.empty(); ++i) {
        const std::string w = komorki_przy_wpisie(i, 10, 7, 71);
        if (w != puste(71)) powod_wpisu = w.substr(0, w.find_last_not_of(' ') + 1);
      }
      EXPECT_EQ(powod_wpisu, p.powod) << "at the prompt";
    }
    // After -o: the same.
    const Ocena z = ocen_argument(p.tryb, p.tekst);
    if (p.sekund >= 0) {
      EXPECT_EQ(z.powod, Odmowa::brak);
      EXPECT_EQ(z.moment, teraz + p.sekund);
    } else {
      EXPECT_EQ(powod_odmowy(z), p.powod) << "after -o";
    }
  }
  // Hours alone are half a time: the prompt asks for the minutes (with 00 they are the
  // hour), -d takes the hour itself, as `date -d 7` does, and -o has no unit for them.
  const struct {
    const char* tekst;
    const char* wpisane;  // as a reason names it
  } pol_czasu[] = {{"7", "7"}, {"7:", "7:"}, {" 7 ", "7"}};
  for (const auto& p : pol_czasu) {
    SCOPED_TRACE(p.tekst);
    od_nowa();
    wpisz('d', std::string(p.tekst) + "\n00\n");
    EXPECT_EQ(czas_alarmu, dziesiata_utc + korekta_zegara + 20 * 3600) << "7:00 tomorrow";
    EXPECT_EQ(testowa::ile_odczytow_liczby(), 2);
    EXPECT_EQ(ocen_argument(1, p.tekst).moment, czas_alarmu) << "-d";
    EXPECT_EQ(powod_odmowy(ocen_argument(2, p.tekst)),
              "'" + std::string(p.wpisane) + "' bez jednostki: dopisz s, m lub h (np. 25m, 90s, 2h)");
  }
  EXPECT_EQ(powod_odmowy(ocen_argument(2, "3600")), "'3600' bez jednostki: dopisz s, m lub h (np. 25m, 90s, 2h)");
  EXPECT_EQ(powod_odmowy(ocen_argument(2, "")), "'" + nie_dlugosc);
}

// A time typed where only the minutes are asked for is no minutes: never read as its
// leading number. The hours asked with it again are shown as they will be read.
TEST_F(Wpis, CzasWPoluMinut) {
  wpisz('o', "7\n23:5\n23\n");
  EXPECT_EQ(std::make_pair(godz_alarm, min_alarm), std::make_pair(7, 23));
  ASSERT_EQ(testowa::ekrany_przy_wpisie().size(), 3u);
  const std::string nie_minuty = "'23:5' to nie minuty: wpisz liczbe od 0 do 59";
  EXPECT_EQ(komorki_przy_wpisie(2, 10, 7, 71), nie_minuty + puste(71 - static_cast<int>(nie_minuty.size())));
  EXPECT_EQ(komorki_przy_wpisie(2, 10, 4, 10), "godz 7    ") << "the hours kept: the minutes had a line of their own";
  // A one-digit time typed whole at the hours prompt goes whole.
  od_nowa();
  wpisz('o', "7:5\n7:05\n");
  EXPECT_EQ(std::make_pair(godz_alarm, min_alarm), std::make_pair(7, 5));
  ASSERT_EQ(testowa::ekrany_przy_wpisie().size(), 4u);
  const std::string jedna = "7:5: minuty zapisz dwiema cyframi - 7:05 albo 7:50";
  EXPECT_EQ(komorki_przy_wpisie(2, 10, 7, static_cast<int>(jedna.size())), jedna);
  EXPECT_EQ(komorki_przy_wpisie(2, 10, 4, 10), "godz      ") << "not godz 7";
}

// With the clock itself past the last second the alarm file holds (2038-01-19
// 03:14:07 UTC), every entry is refused with that reason: nothing wrapped into 1901 is
// ever armed, drawn or stored.
TEST_F(Wpis, ZegarPo2038OdmawiaKazdegoWpisu) {
  constexpr std::int64_t po_2038_ms = (2147483647LL + 86400) * 1000;
  const std::string powod = "Zegar systemu wskazuje date po 19.01.2038, poza zakresem budzika";
  for (const char tryb : {'o', 'd'}) {
    SCOPED_TRACE(tryb);
    od_nowa(po_2038_ms);
    wpisz(tryb, "0 5\n23 59\n", true);
    EXPECT_EQ(czas_alarmu, 0);
    EXPECT_EQ(wlacz_alarm, 0);
    ASSERT_GE(testowa::ekrany_przy_wpisie().size(), 3u);
    EXPECT_EQ(komorki_przy_wpisie(2, 10, 7, static_cast<int>(powod.size())), powod);
    EXPECT_FALSE(zbior()) << "nothing stored";
  }
}

// At a terminal the number is typed into a field the program draws: what is typed
// shows in the screen's own grid, Backspace and Ctrl+U edit it, Enters on an empty
// field and a paste longer than the row neither scroll nor spill onto another row.
TEST_F(Wpis, PoleNaEkranie) {
  const auto wpisz_klawisze = [](const std::string& klawisze) {
    testowa::wejscie_z_klawiszy();
    testowa::klawisz('o');
    testowa::klawisze(klawisze);
    ustaw_alarm();
  };
  const std::string bs(1, '\x7f');
  {
    SCOPED_TRACE("Backspace");
    wpisz_klawisze("15" + bs + "2\r" + "3" + std::string(1, 21) + "4\r");
    EXPECT_EQ(std::make_pair(godz_alarm, min_alarm), std::make_pair(12, 4));
    // The hours field as it stood when the minutes were asked for.
    EXPECT_EQ(komorki_przy_wpisie(1, 10, 4, 8), "godz 12 ");
  }
  {
    SCOPED_TRACE("40 Enters, then one line for both fields");
    od_nowa();
    wpisz_klawisze(std::string(40, '\r') + "5 30\r");
    EXPECT_EQ(std::make_pair(godz_alarm, min_alarm), std::make_pair(5, 30));
    EXPECT_EQ(komorki_przy_wpisie(1, 10, 5, 7), "min 30 ") << "the minutes prompt drawn and filled";
    EXPECT_EQ(testowa::ile_cls(), 3) << "the mode menu's two clears and the entry's one, no more";
    const auto& ekran = testowa::ekrany_przy_wpisie().at(1);
    EXPECT_EQ(wycinek(ekran, 10, 3, 18), "Podaj czas alarmu ") << "nothing scrolled";
  }
  {
    SCOPED_TRACE("a paste of 3000 digits");
    od_nowa();
    testowa::wyczysc_napisy();
    wpisz_klawisze(std::string(3000, '1') + "\r" + "2\r" + "0\r");
    // Keys that arrive together are drawn once they are all in: the field shows the
    // paste up to the right edge, and was not drawn again for each of its keys.
    std::vector<std::string> pole;
    for (const auto& n : testowa::napisy()) {
      if (n.wiersz == 4 && n.kolumna == 15) pole.push_back(n.tekst);
      EXPECT_LE(n.kolumna + static_cast<int>(n.tekst.size()) - 1, testowa::szerokosc) << "nothing spilled";
    }
    ASSERT_FALSE(pole.empty());
    EXPECT_NE(std::find(pole.begin(), pole.end(), std::string(66, '1')), pole.end()) << "up to the right edge";
    EXPECT_LE(pole.size(), 4u) << "one draw for the batch, not one a key";
    EXPECT_EQ(std::make_pair(godz_alarm, min_alarm), std::make_pair(2, 0)) << "too large: refused, asked again";
    EXPECT_EQ(komorki_przy_wpisie(1, 10, 4, 71), "godz " + puste(66)) << "the long field taken away";
  }
}

}  // namespace
