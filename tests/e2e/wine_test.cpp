// budzik.exe, the Windows console build, under wine in a real terminal emulator: the
// same screens, keys and file as the POSIX build.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "tests/e2e/terminal.h"
#include "tests/strefy.h"
#include "tests/teksty.h"

namespace {

using namespace std::chrono_literals;

// wine with the prefix the test fixture prepared, and budzik.exe.
std::vector<std::string> budzik_exe() { return {BUDZIK_WINE, BUDZIK_EXE_WINDOWS}; }

std::map<std::string, std::string> srodowisko_wine(const Katalog& k) {
  auto s = k.srodowisko();
  // The prefix the fixture set up, the folder beside it for its server's socket, and no
  // menu entries in anyone's home.
  if (const char* prefiks = std::getenv("WINEPREFIX")) {
    s["WINEPREFIX"] = prefiks;
    s["TMPDIR"] = std::string(prefiks) + "-tmp";
  }
  s["WINEDLLOVERRIDES"] = "winemenubuilder.exe=d";
  s["WINEDEBUG"] = "-all";
  // The tests' zone, fixed at UTC+1, as the C runtime writes it.
  s["TZ"] = "CET-1";
  // The source texts, as on POSIX: the language tests choose their own.
  s["LC_ALL"] = "C";
  return s;
}

// These tests run budzik.exe as the windows preset built it; a build tree of this
// preset alone has none, and says so rather than failing.
bool brak_exe() { return access(BUDZIK_EXE_WINDOWS, R_OK) != 0; }

// wine starts slowly; the screen is still checked cell by cell once it is up.
constexpr auto start_wine = 60s;

TEST(Wine, MenuStartoweIWyjscie) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  Katalog k;
  Terminal t(budzik_exe(), k.sciezka(), srodowisko_wine(k));
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, start_wine)) << t.ekran();
  EXPECT_EQ(t.komorki(1, 10, 9), std::string(9, ' '));
  EXPECT_EQ(t.komorki(44, 10, 10), std::string(10, ' '));
  EXPECT_TRUE(zbior_bedzie(t, k, "0")) << "exactly one byte: " << k.zbior();
  t.wyslij("p");
  const int status = t.czekaj_na_koniec(20s);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Wine, WpisOIWznowieniePoWyjsciu) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  Katalog k;
  std::int64_t moment = 0;
  {
    Terminal t(budzik_exe(), k.sciezka(), srodowisko_wine(k));
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, start_wine)) << t.ekran();
    t.wyslij("a");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
    EXPECT_EQ(t.komorki(10, 9, 5), "ALARM");
    t.wyslij("o");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
    EXPECT_EQ(t.komorki(10, 3, 18), "Podaj czas alarmu ");
    EXPECT_EQ(t.komorki(10, 10, 11), "O DANY CZAS");
    t.wyslij("0 2\r");
    const std::int64_t wpisano = teraz_utc();
    ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
    ASSERT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 120, 2); })) << t.ekran();
    EXPECT_EQ(t.komorki(9, 4, 14).substr(0, 1), " ");
    EXPECT_EQ(t.komorki(50, 3, 20), "Godzina konca alarmu");

    moment = moment_w_zbiorze(t, k);
    ASSERT_NE(moment, 0) << '"' << k.zbior() << "\": digits only, no line ending";
    EXPECT_NEAR(static_cast<double>(moment), static_cast<double>(wpisano + korekta_zegara + 120), 2.0);
    EXPECT_EQ(t.komorki(50, 4, 12), hh_mm_ss(moment % 86400));

    // The seconds go on ticking.
    const int przed = pokazane_sekundy(t);
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) == przed - 1; })) << t.ekran();

    t.wyslij("x");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
    t.wyslij("P");
    const int status = t.czekaj_na_koniec(20s);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(k.zbior(), std::to_string(moment)) << "quitting keeps the moment, byte for byte";

  Terminal t(budzik_exe(), k.sciezka(), srodowisko_wine(k));
  // The console is written field by field: wait for the redraw to settle on the time left.
  EXPECT_TRUE(t.czekaj_na([&] { return std::abs(pokazane_sekundy(t) - (moment - korekta_zegara - teraz_utc())) <= 2; },
                          start_wine))
      << "resumed at the right time left, without asking\n" << t.ekran();
  EXPECT_EQ(t.komorki(1, 10, 60), std::string(60, ' '));
  t.wyslij("xP");
  t.czekaj_na_koniec(20s);
  EXPECT_EQ(k.zbior(), std::to_string(moment));
}

// With no TZ, the clock is the system's zone as wine hands it on (UTC on a system kept
// in UTC), as `date` shows it.
TEST(Wine, BezStrefyZegarSystemu) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  Katalog k;
  auto polecenie = budzik_exe();
  polecenie.insert(polecenie.end(), {"-o", "25m"});
  auto srodowisko = srodowisko_wine(k);
  srodowisko.erase("TZ");
  Terminal t(polecenie, k.sciezka(), srodowisko);
  const std::int64_t moment = moment_w_zbiorze(t, k, start_wine);
  ASSERT_NE(moment, 0) << k.zbior();
  const WStrefie systemowa(std::nullopt);
  EXPECT_TRUE(t.czekaj_na_tekst(50, 4, hh_mm_ss(zegar_scienny(moment - korekta_zegara) % 86400))) << t.ekran();
  t.wyslij("xp");
  t.czekaj_na_koniec(20s);
}

// A zone name in TZ, which the Windows runtime cannot read: never UTC in silence. The
// clock is the system zone's, as wine hands it on from the zone TZ names to the host,
// and the program says so once the console is given back.
TEST(Wine, NazwaStrefyWTzToStrefaSystemuZUwaga) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  Katalog k;
  auto polecenie = budzik_exe();
  polecenie.insert(polecenie.end(), {"-o", "25m"});
  auto srodowisko = srodowisko_wine(k);
  srodowisko["TZ"] = "Europe/Warsaw";
  Terminal t(polecenie, k.sciezka(), srodowisko);
  const std::int64_t moment = moment_w_zbiorze(t, k, start_wine);
  ASSERT_NE(moment, 0) << k.zbior();
  {
    const WStrefie warszawa(std::string("Europe/Warsaw"));
    EXPECT_TRUE(t.czekaj_na_tekst(50, 4, hh_mm_ss(zegar_scienny(moment - korekta_zegara) % 86400))) << t.ekran();
  }
  t.wyslij("xp");
  t.czekaj_na_koniec(20s);
  EXPECT_NE(t.ekran().find("TZ=Europe/Warsaw: tej strefy nie da sie tu odczytac"), std::string::npos) << t.ekran();
}

// The big digits centred on the console's width, as wide as the terminal wine's console
// stands on. (Wine's console keeps the size it started with, whatever the terminal under
// it does: the next case narrows the console itself.)
TEST(Wine, DuzeCyfryNaSrodkuKonsoli) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  for (const int szerokosc : {80, 140, 141}) {
    SCOPED_TRACE(szerokosc);
    Katalog k;
    k.zapisz_zbior(std::to_string(teraz_utc() + korekta_zegara + 600));
    auto polecenie = budzik_exe();
    polecenie.push_back("--duze");
    Terminal t(polecenie, k.sciezka(), srodowisko_wine(k), nullptr, {szerokosc, 25});
    EXPECT_TRUE(t.czekaj_na([&] { return duze_cyfry_na_srodku(t) && t.komorki(10, 3, 20) == naglowek_odliczania; },
                            start_wine))
        << t.ekran();
    t.wyslij("xp");
    t.czekaj_na_koniec(20s);
  }
}

// The console narrowed while the big digits show: the screen is repainted for the new
// width, the digits centred on it and nothing left where they stood.
TEST(Wine, DuzeCyfryPoZwezeniuKonsoli) {
  if (brak_exe() || access(BUDZIK_ZMIEN_SZEROKOSC, R_OK) != 0) {
    GTEST_SKIP() << BUDZIK_ZMIEN_SZEROKOSC << " is missing: build the windows preset first";
  }
  Katalog k;
  k.zapisz_zbior(std::to_string(teraz_utc() + korekta_zegara + 600));
  // start takes a path of Windows' own: the Unix one on wine's drive Z:.
  std::string pomocnik = std::string("Z:") + BUDZIK_ZMIEN_SZEROKOSC;
  std::replace(pomocnik.begin(), pomocnik.end(), '/', '\\');
  Terminal t({BUDZIK_WINE, "cmd", "/c",
              "start /b " + pomocnik + " 100 4000 & " + BUDZIK_EXE_WINDOWS + " --duze"},
             k.sciezka(), srodowisko_wine(k), nullptr, {140, 25});
  ASSERT_TRUE(t.czekaj_na([&] { return duze_cyfry_na_srodku(t); }, start_wine)) << t.ekran();
  // Centred on 100 columns: as many blanks left of them as right of them within the
  // console's 100, and nothing past it on their rows.
  const auto na_srodku_100 = [&] {
    int od = 1000;
    int do_ = 0;
    for (int nr = 17; nr <= 21; ++nr) {
      for (int c = 1; c <= t.kolumny(); ++c) {
        if (t.komorki(c, nr, 1) == " ") continue;
        od = std::min(od, c);
        do_ = std::max(do_, c);
      }
    }
    return do_ > 0 && do_ <= 100 && std::abs((od - 1) - (100 - do_)) <= 1;
  };
  EXPECT_TRUE(t.czekaj_na(na_srodku_100, 30s)) << t.ekran();
  t.wyslij("xp");
  t.czekaj_na_koniec(20s);
}

// budzik.exe counting down an alarm stored ten minutes ahead, the countdown showing.
class WineOdliczanie : public ::testing::Test {
 protected:
  void SetUp() override {
    if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
    k.zapisz_zbior(std::to_string(moment));
    terminal_ = std::make_unique<Terminal>(budzik_exe(), k.sciezka(), srodowisko_wine(k));
    ASSERT_TRUE(t().czekaj_na([&] { return pokazane_sekundy(t()) > 0; }, start_wine)) << t().ekran();
  }
  Terminal& t() { return *terminal_; }

  Katalog k;
  const std::int64_t moment = teraz_utc() + korekta_zegara + 600;

 private:
  std::unique_ptr<Terminal> terminal_;
};

TEST_F(WineOdliczanie, StrzalkaWDolKonczyJakNaKonsoli) {
  Terminal& t = this->t();
  t.wyslij("\x1b[B");  // the console gives 224, 80: the countdown takes 224, the menu P
  const int status = t.czekaj_na_koniec(20s);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << t.ekran();
  EXPECT_EQ(k.zbior(), std::to_string(moment));
}

// Ctrl+C in the countdown: the program ends as Windows programs ended by Ctrl+C do
// (STATUS_CONTROL_C_EXIT, which wine hands on as its low byte), with the console given
// back, the cursor on a fresh line under the countdown, and the alarm kept.
TEST_F(WineOdliczanie, CtrlCKonczyJakProgramWindows) {
  Terminal& t = this->t();
  t.wyslij("\x03");
  const int status = t.czekaj_na_koniec(20s);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0xC000013A & 0xFF) << "STATUS_CONTROL_C_EXIT";
  EXPECT_EQ(t.kursor().second, 5) << "a fresh line under the countdown\n" << t.ekran();
  // Wine's console host echoes the key as "^C" on its own thread, before or after the
  // program has put the cursor on that line, and where its own idea of the cursor is
  // (on that line's start, or where the countdown last wrote): the cursor then stands
  // two columns on.
  const int kolumna = t.kursor().first;
  EXPECT_TRUE(kolumna == 1 || (kolumna == 3 && t.ekran().find("^C") != std::string::npos)) << kolumna << "\n"
                                                                                           << t.ekran();
  EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
  EXPECT_EQ(k.zbior(), std::to_string(moment));
}

// An alarm from the command line: straight to its countdown, or refused before the
// console is taken, as on POSIX.
TEST(Wine, AlarmZWierszaPolecen) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  for (const char* czas : {"0:25", "1:75"}) {
    SCOPED_TRACE(czas);
    Katalog k;
    k.zapisz_zbior("0");
    auto polecenie = budzik_exe();
    polecenie.insert(polecenie.end(), {"-o", czas});
    // wine takes its time to start the program, more on a busy machine: the moment is
    // the start's, whenever between these two that came.
    const std::int64_t przed = teraz_utc();
    Terminal t(polecenie, k.sciezka(), srodowisko_wine(k));
    if (std::string(czas) == "1:75") {
      const int status = t.czekaj_na_koniec(start_wine);
      ASSERT_TRUE(WIFEXITED(status)) << status;
      EXPECT_EQ(WEXITSTATUS(status), 2);
      EXPECT_NE(t.ekran().find("budzik: Minuty od 0 do 59"), std::string::npos) << t.ekran();
      EXPECT_EQ(k.zbior(), "0");
      continue;
    }
    ASSERT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 1500, 2); }, start_wine)) << t.ekran();
    const std::int64_t po = teraz_utc();
    EXPECT_EQ(t.komorki(10, 3, 20), naglowek_odliczania);
    const std::int64_t moment = moment_w_zbiorze(t, k);
    EXPECT_GE(moment, przed + korekta_zegara + 1500);
    EXPECT_LE(moment, po + korekta_zegara + 1500);
    t.wyslij("xp");
    t.czekaj_na_koniec(20s);
  }
}

// The snooze and the two-digit minutes, as on POSIX: an alarm due at once rings with
// its offer on row 10, D sets it again a minute on (--drzemka 1), stored; one digit of
// minutes is refused before the console is taken.
TEST(Wine, DrzemkaIMinutyDwiemaCyframi) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  {
    Katalog k;
    k.zapisz_zbior("0");
    auto polecenie = budzik_exe();
    polecenie.insert(polecenie.end(), {"-o", "0.5"});
    Terminal t(polecenie, k.sciezka(), srodowisko_wine(k));
    const int status = t.czekaj_na_koniec(start_wine);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(t.ekran().find("budzik: 0.5: minuty zapisz dwiema cyframi - 0:05 albo 0:50"), std::string::npos)
        << t.ekran();
    EXPECT_EQ(k.zbior(), "0");
  }
  Katalog k;
  k.zapisz_zbior("0");
  auto polecenie = budzik_exe();
  polecenie.insert(polecenie.end(), {"--drzemka", "1", "-o", "0:00"});
  Terminal t(polecenie, k.sciezka(), srodowisko_wine(k));
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, oferta_drzemki(1), start_wine)) << t.ekran();
  t.wyslij("d");
  const std::int64_t przy_klawiszu = teraz_utc();
  ASSERT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 60, 3); }, start_wine)) << t.ekran();
  EXPECT_NEAR(static_cast<double>(moment_w_zbiorze(t, k)), static_cast<double>(przy_klawiszu + korekta_zegara + 60), 3);
  EXPECT_EQ(t.komorki(10, 10, 20), std::string(20, ' ')) << "the offer gone with the ringing";
  t.wyslij("xp");
  t.czekaj_na_koniec(20s);
}

// CPU time of budzik.exe's process (every thread), in milliseconds: the process of this
// test's wine prefix that wine has given budzik.exe's name.
double cpu_budzika_exe_ms() {
  const char* prefiks = std::getenv("WINEPREFIX");
  const std::string nasz = std::string("WINEPREFIX=") + (prefiks != nullptr ? prefiks : "") + '\0';
  double ns = 0;
  if (DIR* d = opendir("/proc")) {
    while (dirent* w = readdir(d)) {
      const std::string pid = w->d_name;
      if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream linia("/proc/" + pid + "/cmdline", std::ios::binary);
      const std::string polecenie((std::istreambuf_iterator<char>(linia)), std::istreambuf_iterator<char>());
      if (polecenie.find("budzik.exe") == std::string::npos) continue;
      std::ifstream zmienne("/proc/" + pid + "/environ", std::ios::binary);
      const std::string srodowisko((std::istreambuf_iterator<char>(zmienne)), std::istreambuf_iterator<char>());
      if (srodowisko.find(nasz) == std::string::npos) continue;
      if (DIR* watki = opendir(("/proc/" + pid + "/task").c_str())) {
        while (dirent* t = readdir(watki)) {
          if (t->d_name[0] == '.') continue;
          std::ifstream we("/proc/" + pid + "/task/" + t->d_name + "/schedstat");
          double n = 0;
          if (we >> n) ns += n;
        }
        closedir(watki);
      }
    }
    closedir(d);
  }
  return ns / 1e6;
}

// Between seconds the countdown sleeps: over three seconds of it budzik.exe takes a
// sliver of a core (a timer due at the wrong time would keep it spinning).
TEST_F(WineOdliczanie, OdliczanieSpiMiedzySekundami) {
  Terminal& t = this->t();
  // Three changes of the seconds on the screen (the first frame passes through
  // 00 : 09 : 00 while it is drawn, so only values near the start count).
  std::set<int> widziane;
  const auto sekundy_mijaja = [&](std::size_t ile) {
    return t.czekaj_na(
        [&] {
          const int s = pokazane_sekundy(t);
          if (s > 560) widziane.insert(s);
          return widziane.size() >= ile;
        },
        10s);
  };
  ASSERT_TRUE(sekundy_mijaja(1)) << t.ekran();
  const double cpu_od = cpu_budzika_exe_ms();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(sekundy_mijaja(4)) << t.ekran();
  const double sekund = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = cpu_budzika_exe_ms() - cpu_od;
  EXPECT_GT(cpu_od, 0.0) << "the process was found";
  EXPECT_LT(cpu, 0.2 * 1000 * sekund) << cpu << " ms of CPU in " << sekund << " s";
  t.wyslij("xp");
  t.czekaj_na_koniec(20s);
}

// The console's title under wine, which shows it to the terminal as an OSC sequence:
// the time left while counting down, and the title found at start back after a quit.
TEST_F(WineOdliczanie, TytulKonsoli) {
  Terminal& t = this->t();
  const std::string& w = t.wszystko_wypisane();
  EXPECT_TRUE(t.czekaj_na([&] {
    const std::size_t od = w.find(";00:09:");
    return od != std::string::npos && od >= 3 && w.compare(od - 3, 2, "\x1b]") == 0 &&
           w.compare(od + 9, 7, " budzik") == 0;
  })) << "a title with the time left";
  const std::size_t przed = w.size();
  t.wyslij("xp");
  t.czekaj_na_koniec(20s);
  const std::size_t ostatni = w.rfind("\x1b]");
  ASSERT_NE(ostatni, std::string::npos);
  EXPECT_GT(ostatni, przed) << "a title set again on the way out";
  EXPECT_EQ(w.find("budzik", ostatni), std::string::npos) << "the title found at start, not ours: " << w.substr(ostatni);
}

// The arguments as typed in cmd or PowerShell: answered without taking the console,
// clearing it or touching the file.
TEST(Wine, ArgumentyBezPrzejmowaniaKonsoli) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  const struct {
    const char* argument;
    int kod;
    std::string tekst;
  } przypadki[] = {
      {"--version", 0, "budzik " BUDZIK_WERSJA},
      {"-h", 0, "Uzycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]"},
      {"/?", 2, "budzik: nieoczekiwany argument '/?' - zobacz: budzik --help"},
      {"-o", 2, "budzik: -o wymaga czasu trwania, np. -o 25m lub -o 1:30"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.argument);
    Katalog k;
    k.zapisz_zbior("1797307499");
    auto polecenie = budzik_exe();
    polecenie.push_back(p.argument);
    Terminal t(polecenie, k.sciezka(), srodowisko_wine(k));
    const int status = t.czekaj_na_koniec(start_wine);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), p.kod);
    EXPECT_NE(t.ekran().find(p.tekst), std::string::npos) << t.ekran();
    EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
    EXPECT_EQ(t.wszystko_wypisane().find("\x1b[2J"), std::string::npos) << "the screen not cleared";
    EXPECT_EQ(k.zbior(), "1797307499") << "the file untouched";
  }
}

// The language of Windows' own screens when no variable names one: wine takes it from
// the Unix locale it starts in, and cmd clears the variables before budzik.exe starts.
// The console is written in wide characters, so the letters come through whole.
TEST(Wine, JezykSystemu) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  const struct {
    const char* lang;
    const char* lc_all;  // nullptr: unset; set, it decides over LANG, as gettext has it
    std::string naglowek, menu;
  } przypadki[] = {
      {"pl_PL.UTF-8", nullptr, "Czas do końca alarmu", "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY"},
      {"en_US.UTF-8", nullptr, "Time left until the alarm", "P - QUIT, KEEP THE ALARM  K - CONTINUE  A - NEW ALARM"},
      {"pl_PL.UTF-8", "en_US.UTF-8", "Time left until the alarm", "P - QUIT, KEEP THE ALARM  K - CONTINUE  A - NEW ALARM"},
      {"en_US.UTF-8", "pl_PL.UTF-8", "Czas do końca alarmu", "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.lang) + (p.lc_all != nullptr ? std::string(" LC_ALL=") + p.lc_all : ""));
    Katalog k;
    const std::int64_t moment = teraz_utc() + korekta_zegara + 600;
    k.zapisz_zbior(std::to_string(moment));
    auto s = srodowisko_wine(k);
    s.erase("LC_ALL");
    if (p.lc_all != nullptr) s["LC_ALL"] = p.lc_all;
    s["LANG"] = p.lang;
    Terminal t({BUDZIK_WINE, "cmd", "/c", std::string("set LANG=& ") + BUDZIK_EXE_WINDOWS}, k.sciezka(), s);
    ASSERT_TRUE(t.czekaj_na_tekst(10, 3, p.naglowek, start_wine)) << t.ekran();
    t.wyslij("x");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, p.menu)) << t.ekran();
    t.wyslij("p");
    t.czekaj_na_koniec(20s);
    EXPECT_EQ(k.zbior(), std::to_string(moment));
  }
}

// The habits of other timers on Windows too: a length of time in units, a name under
// the time of day, big digits drawn in the console's wide characters, and --raz
// quitting before the alarm with status 3.
TEST(Wine, NazwaDuzeCyfryIRaz) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  Katalog k;
  auto polecenie = budzik_exe();
  polecenie.insert(polecenie.end(), {"-o", "25m", "--nazwa", "herbata", "--duze", "--raz"});
  // Wine hands the console to the pty in the Unix locale's character set: UTF-8 here,
  // the C locale's source texts all the same.
  auto srodowisko = srodowisko_wine(k);
  srodowisko.erase("LC_ALL");
  srodowisko["LANG"] = "C.UTF-8";
  Terminal t(polecenie, k.sciezka(), srodowisko);
  ASSERT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 1500, 3); }, start_wine)) << t.ekran();
  EXPECT_TRUE(t.czekaj_na_tekst(50, 5, "herbata")) << t.ekran();
  EXPECT_TRUE(t.czekaj_na([&] { return t.wiersz(17).find("\u2588\u2588") != std::string::npos; })) << t.ekran();
  // The write lands beside the screen, not before it.
  EXPECT_TRUE(t.czekaj_na([&] {
    const std::string z = k.zbior();
    const std::size_t koniec = z.find('\n');
    return koniec != std::string::npos && cala_liczba(z.substr(0, koniec)) && z.substr(koniec + 1) == "herbata\n";
  })) << k.zbior();
  t.wyslij("x");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
  t.wyslij("p");
  const int status = t.czekaj_na_koniec(20s);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

// Names in and out of the Windows code page, typed on the command line: read from the
// wide command line, shown as typed, stored in UTF-8 as on POSIX. --version and a
// refusal, written to the console in wide characters, read as the catalog has them.
TEST(Wine, NazwyIKomunikatyPozaStronaKodowa) {
  if (brak_exe()) GTEST_SKIP() << BUDZIK_EXE_WINDOWS << " is missing: build the windows preset first";
  const std::pair<std::string, int> nazwy[] = {{"\u017c\u00f3\u0142w", 4}, {"\u8336 caf\u00e9", 7}};
  for (const auto& [nazwa, komorek] : nazwy) {
    SCOPED_TRACE(nazwa);
    Katalog k;
    auto polecenie = budzik_exe();
    polecenie.insert(polecenie.end(), {"-o", "25m", "-n", nazwa});
    auto srodowisko = srodowisko_wine(k);
    srodowisko.erase("LC_ALL");
    srodowisko["LANG"] = "pl_PL.UTF-8";
    Terminal t(polecenie, k.sciezka(), srodowisko);
    // From column 50, a wide character's two cells read as the one character.
    ASSERT_TRUE(t.czekaj_na([&] { return t.komorki(50, 5, 10) == nazwa + std::string(static_cast<std::size_t>(10 - komorek), ' '); }, start_wine))
        << t.ekran();
    EXPECT_TRUE(t.czekaj_na([&] {
      const std::string z = k.zbior();
      return z.find('\n') != std::string::npos && z.substr(z.find('\n') + 1) == nazwa + "\n";
    })) << k.zbior();
    t.wyslij("x");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, "P - PRZERWANIE PROGRAMU")) << t.ekran();
    t.wyslij("p");
    t.czekaj_na_koniec(20s);
  }
  const struct {
    std::vector<std::string> argumenty;
    std::string tekst;
  } przypadki[] = {
      {{"--version"}, "J\u0119zyki: pl en"},
      {{"-n", "a\u202eb"}, "budzik: -n: nazwa nie mo\u017ce zawiera\u0107 niewidocznego znaku U+202E"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.argumenty.front());
    Katalog k;
    auto polecenie = budzik_exe();
    polecenie.insert(polecenie.end(), p.argumenty.begin(), p.argumenty.end());
    auto srodowisko = srodowisko_wine(k);
    srodowisko.erase("LC_ALL");
    srodowisko["LANG"] = "pl_PL.UTF-8";
    Terminal t(polecenie, k.sciezka(), srodowisko);
    t.czekaj_na_koniec(start_wine);
    EXPECT_NE(t.ekran().find(p.tekst), std::string::npos) << t.ekran();
  }
}

}  // namespace
