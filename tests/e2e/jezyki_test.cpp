// The program in its user's language on a real terminal: the catalogs it is built
// with found beside it, the letters in the terminal's own character set or not at all,
// the source texts in the C locale and where no catalog is found.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/tekst/znaki.h"
#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

// 80 cells: `tekst` from `kolumna` (from 1), blanks around.
std::string wiersz_z(int kolumna, const std::string& tekst, int szerokosc = 80) {
  std::string w(static_cast<std::size_t>(kolumna - 1), ' ');
  w += tekst;
  const std::size_t znakow = dlugosc_utf8(w);
  if (znakow < static_cast<std::size_t>(szerokosc)) w.append(static_cast<std::size_t>(szerokosc) - znakow, ' ');
  return w;
}

struct Droga {
  const char* nazwa;
  std::map<std::string, std::string> srodowisko;
  std::string menu_startowe, menu_trybu, podaj, naglowek, koniec, menu_przerwania;
};

// Start menu, mode, the prompt, the countdown and its interruption menu, row by row.
TEST(Jezyki, GlownaDrogaWKazdymJezyku) {
  const Droga drogi[] = {
      {"C", {{"LANG", "C"}}, "A - ALARM  P - PRZERWANIE PROGRAMU", "D - DO DANEJ GODZINY  O - O DANY CZAS",
       "Podaj czas alarmu", "Czas do konca alarmu", "Godzina konca alarmu",
       "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY"},
      {"pl_PL.UTF-8", {{"LANG", "pl_PL.UTF-8"}}, "A - ALARM  P - PRZERWANIE PROGRAMU",
       "D - DO DANEJ GODZINY  O - O DANY CZAS", "Podaj czas alarmu", "Czas do końca alarmu", "Godzina końca alarmu",
       "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY"},
      {"LANGUAGE=en", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, "A - ALARM  P - QUIT",
       "D - AT A TIME OF DAY  O - AFTER A LENGTH OF TIME", "Enter the alarm time", "Time left until the alarm",
       "Alarm goes off at", "P - QUIT, KEEP THE ALARM  K - CONTINUE  A - NEW ALARM"},
  };
  for (const auto& d : drogi) {
    SCOPED_TRACE(d.nazwa);
    Katalog k;
    Terminal t(sciezka_budzika(), k.sciezka(),
               polacz(polacz(k.srodowisko(), zatrzymany_czas(dziesiata_utc)), d.srodowisko), nullptr, {80, 25});
    ASSERT_TRUE(t.czekaj_na([&] { return t.wiersz(10) == wiersz_z(10, d.menu_startowe); })) << t.ekran();
    t.wyslij("a");
    ASSERT_TRUE(t.czekaj_na([&] { return t.wiersz(10) == wiersz_z(10, d.menu_trybu); })) << t.ekran();
    t.wyslij("o");
    ASSERT_TRUE(t.czekaj_na([&] { return t.wiersz(3) == wiersz_z(10, d.podaj); })) << t.ekran();
    t.wyslij("0 5\r");
    ASSERT_TRUE(t.czekaj_na([&] {
      return t.wiersz(3) == wiersz_z(10, d.naglowek + std::string(40 - dlugosc_utf8(d.naglowek), ' ') + d.koniec) &&
             t.wiersz(4) == wiersz_z(10, "00 : 05 : 00" + std::string(28, ' ') + "11 : 05 : 00");
    })) << t.ekran();
    t.wyslij("x");
    ASSERT_TRUE(t.czekaj_na([&] { return t.wiersz(10) == wiersz_z(10, d.menu_przerwania); })) << t.ekran();
    t.wyslij("p");
    const int status = t.czekaj_na_koniec();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(k.zbior(), std::to_string(dziesiata_utc + korekta_zegara + 300)) << "the same number in every language";
  }
}

// What reaches the terminal in a locale whose character set is not UTF-8: Polish in
// ISO-8859-2's own bytes; under a set without the Polish letters, the source texts, and
// no byte the terminal would show as something else.
TEST(Jezyki, ZnakiZestawuTerminala) {
  const std::string kon_latin2 = "Czas do ko\xf1" "ca alarmu";
  const std::string kon_utf8 = "Czas do ko\xc5\x84" "ca alarmu";
  {
    SCOPED_TRACE("pl_PL.ISO-8859-2");
    Katalog k;
    k.zapisz_zbior(std::to_string(dziesiata_utc + korekta_zegara + 300));
    Terminal t(sciezka_budzika(), k.sciezka(),
               polacz(polacz(k.srodowisko(), zatrzymany_czas(dziesiata_utc)), {{"LANG", "pl_PL.ISO-8859-2"}}));
    ASSERT_TRUE(t.czekaj_na([&] { return t.wszystko_wypisane().find(kon_latin2) != std::string::npos; }))
        << t.wszystko_wypisane();
    EXPECT_EQ(t.wszystko_wypisane().find(kon_utf8), std::string::npos);
    t.sygnal(SIGTERM);
    t.czekaj_na_koniec();
  }
  {
    SCOPED_TRACE("LANGUAGE=pl under en_US.ISO-8859-1");
    Katalog k;
    k.zapisz_zbior(std::to_string(dziesiata_utc + korekta_zegara + 300));
    Terminal t(sciezka_budzika(), k.sciezka(),
               polacz(polacz(k.srodowisko(), zatrzymany_czas(dziesiata_utc)),
                      {{"LC_ALL", "en_US.ISO-8859-1"}, {"LANGUAGE", "pl"}}));
    ASSERT_TRUE(t.czekaj_na_tekst(10, 3, "Czas do konca alarmu")) << t.ekran();
    ASSERT_TRUE(t.czekaj_na_tekst(50, 3, "Godzina konca alarmu")) << t.ekran();
    t.wyslij("x");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, "P - PRZERWANIE PROGRAMU")) << t.ekran();
    t.wyslij("p");
    t.czekaj_na_koniec();
    const std::string& w = t.wszystko_wypisane();
    EXPECT_EQ(std::count_if(w.begin(), w.end(), [](char c) { return (c & 0x80) != 0; }), 0) << w;
  }
}

// --help in each language fits a 24-row terminal: its first line still on row 1 once it
// is all written, its last just above the cursor. Where the program finds no catalog (a copy away from its build
// folder, none installed) it speaks its source texts.
TEST(Jezyki, PomocWKazdymJezykuIBezKatalogu) {
  const std::string zrodlowa = "Uzycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]";
  const struct {
    const char* nazwa;
    std::map<std::string, std::string> srodowisko;
    bool kopia;  // run a copy with no catalog beside it
    std::string pierwszy, ostatni;
  } przypadki[] = {
      {"C", {{"LANG", "C"}}, false, zrodlowa,
       "  zanim alarm zadzwonil i zostal uciszony (P, koniec wejscia). Zob. man budzik."},
      {"pl", {{"LANG", "pl_PL.UTF-8"}}, false,
       "Użycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]",
       "  zanim alarm zadzwonił i został uciszony (P, koniec wejścia). Zob. man budzik."},
      {"en", {{"LANG", "en_US.UTF-8"}}, false,
       "Usage: budzik [-o TIME | -d HOUR] [-n NAME] [--once] [--big] [--snooze M]",
       "  before the alarm rang and was silenced (P, end of input). See man budzik."},
      // A category the program does not use naming a locale never generated: each
      // category is set on its own, so the messages are Polish all the same.
      {"pl, LC_TIME not generated", {{"LANG", "pl_PL.UTF-8"}, {"LC_TIME", "xx_XX.UTF-8"}}, false,
       "Użycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]",
       "  zanim alarm zadzwonił i został uciszony (P, koniec wejścia). Zob. man budzik."},
      {"pl, no catalog", {{"LANG", "pl_PL.UTF-8"}}, true, zrodlowa,
       "  zanim alarm zadzwonil i zostal uciszony (P, koniec wejscia). Zob. man budzik."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Katalog k;
    std::vector<std::string> polecenie = sciezka_budzika();
    if (p.kopia) {
      const auto kopia = std::filesystem::path(k.sciezka()) / "budzik";
      std::filesystem::copy_file(polecenie.front(), kopia);
      polecenie.front() = kopia.string();
    }
    polecenie.push_back("--help");
    Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), p.srodowisko), nullptr, {80, 24});
    const int status = t.czekaj_na_koniec();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(t.wiersz(1), wiersz_z(1, p.pierwszy)) << t.ekran();
    ASSERT_GT(t.kursor().second, 1) << t.ekran();
    EXPECT_EQ(t.wiersz(t.kursor().second - 1), wiersz_z(1, p.ostatni)) << t.ekran();
  }
}

}  // namespace
