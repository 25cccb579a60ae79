// Setting an alarm as people do: from the command line, and by typing into the prompt's
// own field, which stays in place whatever is typed or pasted into it.
#include <sys/wait.h>

#include <fstream>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"
#include "tests/strefy.h"

namespace {

using namespace std::chrono_literals;

// 2026-12-15 10:00:00 UTC: 11:00:00 on the program's clock.

TEST(WierszPolecen, AlarmOdRazu) {
  const struct {
    const char* opis;
    std::vector<std::string> argumenty;
    std::string w_pliku;  // before the start
    const char* pozostalo;
    const char* koniec;
    std::int64_t moment;
    std::string wiersz_8;
    std::string dzien = "     ";  // beside the end time: the day when not today
  } przypadki[] = {
      {"after a time", {"-o", "0:25"}, "", "00 : 25 : 00", "11 : 25 : 00", dziesiata_utc + korekta_zegara + 1500, ""},
      {"to an hour of tomorrow", {"-d", "25:00"}, "0", "14 : 00 : 00", "01 : 00 : 00",
       dziesiata_utc + korekta_zegara + 14 * 3600, "", "jutro"},
      {"an hour gone today is tomorrow's", {"-d", "9:00"}, "", "22 : 00 : 00", "09 : 00 : 00",
       dziesiata_utc + korekta_zegara + 22 * 3600, "", "jutro"},
      {"to an hour, written with a dot", {"-d", "11.30"}, "", "00 : 30 : 00", "11 : 30 : 00",
       dziesiata_utc + korekta_zegara + 1800, ""},
      {"blanks around it, as the prompt takes them", {"-o", " 0:25 "}, "", "00 : 25 : 00", "11 : 25 : 00",
       dziesiata_utc + korekta_zegara + 1500, ""},
      {"a pending alarm replaced, --zastap asking nothing", {"-o", "0:10", "--zastap"},
       std::to_string(dziesiata_utc + korekta_zegara + 7200), "00 : 10 : 00",
       "11 : 10 : 00", dziesiata_utc + korekta_zegara + 600, "Zastapiono alarm na 13:00:00"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Katalog k;
    if (!p.w_pliku.empty()) k.zapisz_zbior(p.w_pliku);
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), p.argumenty.begin(), p.argumenty.end());
    Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), zatrzymany_czas(dziesiata_utc)));
    ASSERT_TRUE(t.czekaj_na_tekst(10, 4, p.pozostalo)) << t.ekran();
    EXPECT_EQ(t.komorki(10, 3, 20), naglowek_odliczania);
    EXPECT_EQ(t.komorki(50, 4, 12), p.koniec);
    EXPECT_EQ(t.komorki(63, 4, 5), p.dzien);
    EXPECT_TRUE(zbior_bedzie(t, k, std::to_string(p.moment))) << "stored as the entry stores it: " << k.zbior();
    // Told once the new alarm is stored.
    EXPECT_TRUE(t.czekaj_na_tekst(10, 8, p.wiersz_8 + std::string(71 - p.wiersz_8.size(), ' '))) << t.ekran();
    EXPECT_EQ(t.wszystko_wypisane().find(menu_startowe), std::string::npos) << "no start menu";
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
    EXPECT_EQ(k.zbior(), std::to_string(p.moment)) << "kept for the next start";
  }
}

// An alarm from the command line over a pending one asks first: N leaves the file byte
// for byte as it was and counts the pending alarm down; T replaces it, and the
// countdown names the one replaced.
TEST(WierszPolecen, ZastapienieTylkoNaSlowo) {
  const std::string w_pliku = std::to_string(dziesiata_utc + korekta_zegara + 7200) + "\nherbata\n";
  for (const char* odpowiedz : {"n", "t"}) {
    SCOPED_TRACE(odpowiedz);
    Katalog k;
    k.zapisz_zbior(w_pliku);
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), {"-o", "0:10", "-n", "ciasto"});
    Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), zatrzymany_czas(dziesiata_utc)));
    ASSERT_TRUE(t.czekaj_na_tekst(10, 6, "W czas_alarmu.txt czeka alarm na 13:00:00")) << t.ekran();
    EXPECT_EQ(t.komorki(10, 7, 8), "herbata ");
    EXPECT_EQ(t.komorki(10, 8, 20), "Nowy alarm: 11:10:00");
    EXPECT_EQ(k.zbior(), w_pliku) << "nothing written before the answer";
    t.wyslij(odpowiedz);
    ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
    if (*odpowiedz == 'n') {
      EXPECT_TRUE(t.czekaj_na_tekst(50, 4, "13 : 00 : 00")) << t.ekran();
      EXPECT_EQ(t.komorki(50, 5, 7), "herbata");
    } else {
      EXPECT_TRUE(t.czekaj_na_tekst(10, 8, "Zastapiono 'herbata' na 13:00:00")) << t.ekran();
      EXPECT_EQ(t.komorki(50, 4, 12), "11 : 10 : 00");
    }
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
    EXPECT_EQ(k.zbior(), *odpowiedz == 'n' ? w_pliku : std::to_string(dziesiata_utc + korekta_zegara + 600) + "\nciasto\n");
  }
}

// The user's own clock: -d names an hour of the local zone, summer time included, and
// the end time is shown on it; the file keeps its meaning (UTC plus 3600), so a moment
// stored in one zone is the same instant in another.
TEST(WierszPolecen, StrefaUzytkownika) {
  // 2027-01-15 and 2027-07-15, 10:00 UTC.
  constexpr std::int64_t zima = 1800007200;
  constexpr std::int64_t lato = 1815645600;
  const struct {
    const char* tz;
    std::int64_t zegar_utc;
    std::vector<std::string> argumenty;
    std::int64_t moment_utc;  // stored, or given in the file
    const char* koniec;
    bool w_pliku = false;
  } przypadki[] = {
      {"Europe/Warsaw", zima, {"-d", "12:00"}, zima + 3600, "12 : 00 : 00"},
      {"Europe/Warsaw", lato, {"-d", "13:00"}, lato + 3600, "13 : 00 : 00"},
      {"America/New_York", zima, {"-d", "6:30"}, zima + 5400, "06 : 30 : 00"},
      {"UTC", zima, {"-d", "11:00"}, zima + 3600, "11 : 00 : 00"},
      // Stored in Warsaw's summer for 13:00 there, resumed in New York: 07:00 there.
      {"America/New_York", lato, {}, lato + 3600, "07 : 00 : 00", true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.tz) + " " + (p.argumenty.empty() ? "resumed" : p.argumenty.back()));
    Katalog k;
    if (p.w_pliku) k.zapisz_zbior(std::to_string(p.moment_utc + korekta_zegara));
    const auto zegar = k.sciezka() / "zegar";
    przestaw_zegar(zegar, p.zegar_utc - teraz_utc());
    auto srodowisko = polacz(k.srodowisko(), czas_z_pliku(zegar));
    srodowisko["TZ"] = p.tz;
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), p.argumenty.begin(), p.argumenty.end());
    Terminal t(polecenie, k.sciezka(), srodowisko);
    ASSERT_TRUE(t.czekaj_na_tekst(50, 4, p.koniec)) << t.ekran();
    EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, static_cast<int>(p.moment_utc - p.zegar_utc), 3); }))
        << t.ekran();
    EXPECT_TRUE(zbior_bedzie(t, k, std::to_string(p.moment_utc + korekta_zegara))) << k.zbior();
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
  }
}

// -d around the changes of zones with a skipped hour, a doubled hour and a skipped
// day, on the real program: the moment, or the refusal, is what walking the zone's own
// clock in the tz database says an alarm clock must make of it (tests/strefy.h).
TEST(WierszPolecen, GodzinaPrzyZmianieCzasu) {
  const struct {
    const char* tz;
    std::int64_t od, do_;  // where its changes are looked for: 2027, and Apia's 2011
  } strefy[] = {
      {"Europe/Warsaw", 1798761600, 1830297600},
      {"America/New_York", 1798761600, 1830297600},
      {"Pacific/Apia", 1324339200, 1326153600},
  };
  for (const auto& s : strefy) {
    std::vector<std::int64_t> zmiany;
    {
      const WStrefie w(s.tz);
      zmiany = zmiany_strefy(s.od, s.do_);
    }
    ASSERT_FALSE(zmiany.empty()) << s.tz;
    for (const std::int64_t zmiana : zmiany) {
      for (const std::int64_t teraz : {zmiana - 900, zmiana + 2400}) {
        std::int64_t sciana = 0;
        Oczekiwany o{};
        {
          const WStrefie w(s.tz);
          // Half an hour after the old clock's last reading: in the gap or the doubled hour.
          sciana = zegar_scienny(zmiana - 1) + 1 + 1800;
          o = nastepna_godzina(teraz, static_cast<int>(sciana / 3600 % 24), static_cast<int>(sciana / 60 % 60));
        }
        const int godziny = static_cast<int>(sciana / 3600 % 24);
        const int minuty = static_cast<int>(sciana / 60 % 60);
        char linia[8];
        std::snprintf(linia, sizeof linia, "%d:%02d", godziny, minuty);
        SCOPED_TRACE(std::string(s.tz) + " -d " + linia + " at " + std::to_string(teraz));
        Katalog k;
        k.zapisz_zbior("0");
        const auto zegar = k.sciezka() / "zegar";
        przestaw_zegar(zegar, teraz - teraz_utc());
        auto srodowisko = polacz(k.srodowisko(), czas_z_pliku(zegar));
        srodowisko["TZ"] = s.tz;
        std::vector<std::string> polecenie = sciezka_budzika();
        polecenie.insert(polecenie.end(), {"-d", linia});
        Terminal t(polecenie, k.sciezka(), srodowisko);
        if (o.wynik != Oczekiwany::Wynik::moment) {
          const int status = t.czekaj_na_koniec();
          ASSERT_TRUE(WIFEXITED(status)) << status;
          EXPECT_EQ(WEXITSTATUS(status), 2);
          char hhmm[8];
          std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", godziny, minuty);
          const std::string powod =
              std::string("budzik: Godziny ") + hhmm + " tego dnia nie ma: " +
              (o.wynik == Oczekiwany::Wynik::luka ? "zegar przeskakuje ja (czas letni)" : "strefa pomija caly ten dzien");
          EXPECT_NE(t.ekran().find(powod), std::string::npos) << t.ekran();
          EXPECT_EQ(k.zbior(), "0");
          continue;
        }
        ASSERT_TRUE(t.czekaj_na_tekst(50, 4, hh_mm_ss(godziny * 3600 + minuty * 60))) << t.ekran();
        EXPECT_TRUE(zbior_bedzie(t, k, std::to_string(o.utc + korekta_zegara))) << k.zbior();
        t.wyslij("xp");
        EXPECT_EQ(t.czekaj_na_koniec(), 0);
      }
    }
  }
}

// Where no zone is configured (TZ unset) the program's clock is the system's own, as
// `date` shows it: UTC on a system kept in UTC.
TEST(WierszPolecen, BezStrefyZegarSystemu) {
  Katalog k;
  auto srodowisko = k.srodowisko();
  srodowisko.erase("TZ");
  std::vector<std::string> polecenie = sciezka_budzika();
  polecenie.insert(polecenie.end(), {"-o", "25m"});
  Terminal t(polecenie, k.sciezka(), srodowisko);
  const std::int64_t moment = moment_w_zbiorze(t, k);
  ASSERT_NE(moment, 0) << k.zbior();
  const WStrefie systemowa(std::nullopt);
  EXPECT_TRUE(t.czekaj_na_tekst(50, 4, hh_mm_ss(zegar_scienny(moment - korekta_zegara) % 86400))) << t.ekran();
  t.wyslij("xp");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
}

// A TZ the C library cannot read (a zone name with no such file, and no rule written
// out) is never UTC in silence: times of day are the system zone's, as with TZ unset,
// and the program says so once the terminal is given back.
TEST(WierszPolecen, NieczytelnaStrefaToStrefaSystemuZUwaga) {
  // The program's time of day for an alarm in 25 minutes under this TZ, held against
  // the zone it should have followed; what it said on its way out.
  const auto z_tz = [](const char* tz, const std::optional<std::string>& strefa_godzin) {
    SCOPED_TRACE(tz);
    Katalog k;
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), {"-o", "25m"});
    Terminal t(polecenie, k.sciezka(), polacz({{"TZ", tz}}, k.srodowisko()));
    const std::int64_t moment = moment_w_zbiorze(t, k);
    EXPECT_NE(moment, 0) << k.zbior();
    {
      const WStrefie strefa(strefa_godzin);
      EXPECT_TRUE(t.czekaj_na_tekst(50, 4, hh_mm_ss(zegar_scienny(moment - korekta_zegara) % 86400))) << t.ekran();
    }
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
    return t.ekran();
  };
  for (const char* tz : {"Europe/Warsw", ":Nowhere/City", "Mars"}) {
    EXPECT_NE(z_tz(tz, std::nullopt).find("budzik: TZ=" + std::string(tz) + ": tej strefy nie da sie tu odczytac"),
              std::string::npos)
        << tz;
  }
  // Rules written out and zones the database has are read as they are: nothing said.
  for (const char* tz : {"CET-1", "<+0330>-3:30", "Europe/Warsaw", ":Europe/Warsaw", "UTC"}) {
    EXPECT_EQ(z_tz(tz, std::string(tz)).find("TZ="), std::string::npos) << tz;
  }
}

// Refused before the terminal or the file is touched, saying why: at 11:00 on the
// program's clock 9:00 has gone (and which hour means tomorrow); with the clock past
// the last second the file holds (2038-01-19 03:14:07 UTC) no alarm can be stored, and
// that is the clock's doing; a time that is no time is named, without its control
// characters; an option given twice is refused, whichever it is.
TEST(WierszPolecen, OdmowaPrzedStartem) {
  constexpr std::int64_t po_2038 = 2147483647LL + 86400;
  const std::string zegar = "budzik: Zegar systemu wskazuje date po 19.01.2038, poza zakresem budzika";
  const std::string nie_czas = "' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)";
  const struct {
    std::vector<std::string> argumenty;
    std::int64_t zegar_utc;
    std::string linia;
  } przypadki[] = {
      {{"-o", "0:05"}, po_2038, zegar},
      {{"-d", "23:59"}, po_2038, zegar},
      {{"-o", "7::30"}, dziesiata_utc, "budzik: '7::30" + nie_czas},
      {{"-o", "25x"}, dziesiata_utc, "budzik: '25x" + nie_czas},
      {{"-d", "25m"}, dziesiata_utc, "budzik: '25m' to czas trwania, nie godzina: alarm za tyle to tryb O (-o)"},
      {{"-o", "7pm"}, dziesiata_utc, "budzik: '7pm' to godzina dnia, nie czas trwania: to tryb D (-d)"},
      {{"-d", "13pm"}, dziesiata_utc, "budzik: Przed am i pm godziny od 1 do 12"},
      {{"-o", "7\x1b[2J"}, dziesiata_utc, "budzik: '7?[2J" + nie_czas},
      {{"--drzemka", "5", "--drzemka", "6", "-o", "0:05"}, dziesiata_utc,
       "budzik: opcja --drzemka podana dwa razy - zobacz: budzik --help"},
      {{"--bez-powiadomien", "-o", "0:05", "--bez-powiadomien"}, dziesiata_utc,
       "budzik: opcja --bez-powiadomien podana dwa razy - zobacz: budzik --help"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.linia + " " + p.argumenty.back());
    Katalog k;
    k.zapisz_zbior("1797307499");
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), p.argumenty.begin(), p.argumenty.end());
    Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), zatrzymany_czas(p.zegar_utc)));
    const int status = t.czekaj_na_koniec();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(t.komorki(1, 1, static_cast<int>(p.linia.size()) + 1), p.linia + " ") << t.ekran();
    EXPECT_EQ(t.wszystko_wypisane().find('\x1b'), std::string::npos) << "no screen control at all";
    EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
    EXPECT_EQ(k.zbior(), "1797307499");
  }
}

// The prompt's field: Backspace edits it, Enters on it and a paste longer than the row
// leave the screen where it was, and nothing reaches past the right edge.
TEST(WierszPolecen, PolePytaniaNaEkranie) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), zatrzymany_czas(dziesiata_utc)));
  do_pytania_o_godziny(t);
  if (HasFatalFailure()) return;
  t.wyslij(std::string(40, '\r'));
  t.wyslij("15\x7f");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz 1 ")) << t.ekran();
  EXPECT_EQ(t.komorki(10, 3, 18), "Podaj czas alarmu ") << "40 Enters scrolled nothing";
  t.wyslij(std::string(3000, '7'));
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz 1" + std::string(65, '7'))) << t.ekran();
  EXPECT_EQ(t.komorki(81, 4, 20), std::string(20, ' ')) << "nothing past column 80";
  EXPECT_EQ(t.wiersz(5), std::string(static_cast<std::size_t>(t.kolumny()), ' ')) << "nor on the next row";
  t.wyslij(std::string(1, '\x15') + "2\r0\r");  // Ctrl+U, then 2 hours, 0 minutes
  EXPECT_TRUE(t.czekaj_na_tekst(10, 4, "02 : 00 : 00")) << t.ekran();
  EXPECT_EQ(t.komorki(10, 3, 20), naglowek_odliczania);
  t.wyslij("xp");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
}

// Standard input that is not the terminal (a file here) is still read as a stream of
// numbers, with G:MM taken there too.
TEST(WierszPolecen, WejscieZPlikuJakDotad) {
  Katalog k;
  const auto wejscie = k.sciezka() / "wejscie";
  std::ofstream(wejscie) << "0:30\n";
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), zatrzymany_czas(dziesiata_utc)),
             wejscie.c_str());
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  t.wyslij("ao");
  EXPECT_TRUE(t.czekaj_na_tekst(10, 4, "00 : 30 : 00")) << t.ekran();
  EXPECT_TRUE(zbior_bedzie(t, k, std::to_string(dziesiata_utc + korekta_zegara + 1800))) << k.zbior();
}

}  // namespace
