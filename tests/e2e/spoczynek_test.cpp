// The real program at rest: in every state that waits, reached through its own keys and
// after its write has ended, it sleeps until a key, its wake or its next second. Judged
// by what the kernel counts for the process itself (its CPU time and the sleeps it
// ended, summed over its threads), never by wall time: a loaded machine cannot push a
// sleeping program past these bounds, and a spinning one cannot stay under them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

constexpr auto okno = 3s;
// The countdown wakes once a second; the menus and prompts not at all. A spin makes
// thousands of wake-ups a second and hundreds of milliseconds of CPU. Both bounds are
// per second of the window as it really lasted: a loaded machine stretches it.
constexpr double najwiecej_wybudzen_na_s = 4.0;
constexpr double najwiecej_cpu_ms_na_s = 20;

struct Stan {
  const char* nazwa;
  std::vector<std::string> argumenty;
  // From the program's start to the state, its write ended.
  std::function<void(Terminal&, const Katalog&)> dojdz;
  // A directory where the file should be: every write fails, and the screen says so.
  bool zapis_zawodzi = false;
};

void do_menu_startowego(Terminal& t, const Katalog& k) {
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  ASSERT_TRUE(zbior_bedzie(t, k, "0")) << "an empty folder gets its 0 first";
}

void do_odliczania(Terminal& t, const Katalog& k) {
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  ASSERT_GT(moment_w_zbiorze(t, k), 0) << t.ekran();
}

void do_menu_przerwania(Terminal& t, const Katalog& k) {
  do_odliczania(t, k);
  t.wyslij("x");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
}

const Stan stany[] = {
    {"menu startowe po zapisaniu zera", {}, do_menu_startowego},
    {"menu trybu", {},
     [](Terminal& t, const Katalog& k) {
       do_menu_startowego(t, k);
       t.wyslij("a");
       ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
     }},
    {"pytanie o godziny", {},
     [](Terminal& t, const Katalog& k) {
       do_menu_startowego(t, k);
       do_pytania_o_godziny(t);
     }},
    {"odliczanie po wpisie", {},
     [](Terminal& t, const Katalog& k) {
       do_menu_startowego(t, k);
       do_pytania_o_godziny(t);
       t.wyslij("2:00\r");
       do_odliczania(t, k);
     }},
    {"odliczanie z -o", {"-o", "2:00"}, do_odliczania},
    {"menu przerwania", {"-o", "2:00"}, do_menu_przerwania},
    {"odliczanie po K", {"-o", "2:00"},
     [](Terminal& t, const Katalog& k) {
       do_menu_przerwania(t, k);
       t.wyslij("k");
       ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0 && t.komorki(10, 10, 5) != "P - P"; }))
           << t.ekran();
     }},
    {"menu kasowania", {"-o", "2:00"},
     [](Terminal& t, const Katalog& k) {
       do_menu_przerwania(t, k);
       t.wyslij("a");
       ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_kasowania)) << t.ekran();
     }},
    {"menu trybu po A S", {"-o", "2:00"},
     [](Terminal& t, const Katalog& k) {
       do_menu_przerwania(t, k);
       t.wyslij("as");
       ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
       ASSERT_TRUE(zbior_bedzie(t, k, "0")) << "the deleted alarm's 0";
     }},
    {"odliczanie po nieudanym zapisie", {"-o", "2:00"},
     [](Terminal& t, const Katalog&) {
       ASSERT_TRUE(t.czekaj_na([&] { return t.ekran().find(nie_zapisano) != std::string::npos; })) << t.ekran();
     },
     true},
    {"menu przerwania po nieudanym zapisie", {"-o", "2:00"},
     [](Terminal& t, const Katalog&) {
       ASSERT_TRUE(t.czekaj_na([&] { return t.ekran().find(nie_zapisano) != std::string::npos; })) << t.ekran();
       t.wyslij("x");
       ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
     },
     true},
};

void PrintTo(const Stan& s, std::ostream* o) { *o << s.nazwa; }

// The writer beside the flow has gone back to sleep: a write whose file has landed may
// still be syncing its directory and handing its result to the flow, and on a loaded
// machine that tail can outlast any fixed pause.
bool pisarz_spi(Terminal& t) {
  const auto sen_pisarza = [&] {
    double n = 0;
    for (const KosztWatku& w : koszt_watkow(t.pid()))
      if (w.tid != t.pid()) n += w.wybudzen;
    return n;
  };
  for (int proba = 0; proba < 40; ++proba) {
    const double przed = sen_pisarza();
    t.czekaj_na([] { return false; }, 250ms);
    if (sen_pisarza() == przed) return true;
  }
  return false;
}

// Over `okno` in the state reached: the flow wakes within its bound, the writer not at
// all, and the program still runs.
void sprawdz_spoczynek(Terminal& t, const std::string& nazwa) {
  ASSERT_TRUE(pisarz_spi(t)) << nazwa << ": the writer never went back to sleep";
  t.czekaj_na([] { return false; }, 300ms);  // what the state's first second draws

  const auto przed = koszt_watkow(t.pid());
  const KosztWatku od = koszt_procesu(t.pid());
  const auto poczatek = std::chrono::steady_clock::now();
  t.czekaj_na([] { return false; }, okno);  // the terminal read meanwhile, as a user's would be
  const KosztWatku po = koszt_procesu(t.pid());
  const double sekund = std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count();
  const auto potem = koszt_watkow(t.pid());

  const double cpu_ms = (po.cpu_ns - od.cpu_ns) / 1e6;
  const double wybudzen = po.wybudzen - od.wybudzen;
  EXPECT_LE(wybudzen, najwiecej_wybudzen_na_s * sekund + 4) << nazwa << ": " << cpu_ms << " ms of CPU in " << sekund << " s";
  EXPECT_LE(cpu_ms, najwiecej_cpu_ms_na_s * sekund) << nazwa << ": " << wybudzen << " wake-ups in " << sekund << " s";
  // The writer beside the flow sleeps while it has nothing to write.
  int porownane = 0;
  for (const KosztWatku& w : potem) {
    if (w.tid == t.pid()) continue;
    for (const KosztWatku& b : przed) {
      if (b.tid != w.tid) continue;
      ++porownane;
      EXPECT_EQ(w.wybudzen, b.wybudzen) << nazwa << ": the writer woke";
    }
  }
  EXPECT_EQ(porownane, 1) << nazwa << ": the writer's thread, seen before and after";
  EXPECT_TRUE(t.dziala()) << t.ekran();
}

class Spoczynek : public ::testing::TestWithParam<Stan> {};

TEST_P(Spoczynek, SpiGdyCzeka) {
  const Stan& s = GetParam();
  Katalog k;
  if (s.zapis_zawodzi) {
    std::filesystem::create_directory(k.sciezka() / "czas_alarmu.txt");
    std::filesystem::create_directory(k.sciezka() / "czas_alarmu.txt" / "w_srodku");
  }
  std::vector<std::string> polecenie = sciezka_budzika();
  polecenie.insert(polecenie.end(), s.argumenty.begin(), s.argumenty.end());
  Terminal t(polecenie, k.sciezka(), k.srodowisko());
  ASSERT_NO_FATAL_FAILURE(s.dojdz(t, k));
  sprawdz_spoczynek(t, s.nazwa);
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
}

INSTANTIATE_TEST_SUITE_P(KazdyStan, Spoczynek, ::testing::ValuesIn(stany),
                         [](const ::testing::TestParamInfo<Stan>& i) {
                           std::string n;
                           for (const char c : std::string(i.param.nazwa)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

// Whether the process maps a file whose path holds `nazwa`.
bool mapuje(pid_t pid, const std::string& nazwa) {
  std::ifstream mapy("/proc/" + std::to_string(pid) + "/maps");
  for (std::string wiersz; std::getline(mapy, wiersz);) {
    if (wiersz.find(nazwa) != std::string::npos) return true;
  }
  return false;
}

// The process's resident memory now, in kB.
long rss_kb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string wiersz; std::getline(status, wiersz);) {
    if (wiersz.rfind("VmRSS:", 0) == 0) return std::stol(wiersz.substr(6));
  }
  return -1;
}

// The snooze's countdown, set by D while the alarm rings: its write ended, it sleeps as
// any countdown does, and holds what the countdown before the ringing held: the sound
// library and its configuration, loaded for the tones, are let go with them.
TEST(Spoczynek, OdliczanieDrzemki) {
  Katalog k;
  const AlarmNaZegarze alarm(k);
  Terminal t(sciezka_budzika(), k.sciezka(), alarm.srodowisko());
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  const long przed_dzwonieniem = rss_kb(t.pid());
  alarm.przed_momentem(1);
  ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) << t.ekran();
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, oferta_drzemki(5))) << t.ekran();
  if (BUDZIK_TONY_ALSA != 0) {
    EXPECT_TRUE(t.czekaj_na([&] { return mapuje(t.pid(), "libasound"); })) << "the tones' library while it rings";
  }
  // The rung alarm's 0 first, then the snooze's moment: the old moment still in the
  // file is neither.
  ASSERT_TRUE(zbior_bedzie(t, k, "0")) << k.zbior();
  t.wyslij("d");
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 200; })) << t.ekran();
  ASSERT_GT(moment_w_zbiorze(t, k), alarm.moment) << k.zbior();
  EXPECT_FALSE(mapuje(t.pid(), "libasound")) << "let go once the ringing ended";
  if (BUDZIK_Z_SANITYZERAMI == 0) {
    EXPECT_LE(rss_kb(t.pid()), przed_dzwonieniem + 256) << "kB resident, against " << przed_dzwonieniem
                                                          << " before the ringing";
  }
  sprawdz_spoczynek(t, "odliczanie drzemki");
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
}

// What a countdown holds in memory is the program and the few libraries it calls while
// it waits: the sound library, and the maths library that comes with it, are loaded at
// the first tone, and a countdown that has not rung maps neither (the maths library
// where the C++ runtime is linked in: a shared runtime or a sanitizer's brings it).
TEST(Spoczynek, OdliczanieBezBibliotekiDzwieku) {
  Katalog k;
  std::vector<std::string> polecenie = sciezka_budzika();
  polecenie.insert(polecenie.end(), {"-o", "2:00"});
  Terminal t(polecenie, k.sciezka(), k.srodowisko());
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  std::ifstream mapy("/proc/" + std::to_string(t.pid()) + "/maps");
  std::string wiersz;
  int wierszy = 0;
  while (std::getline(mapy, wiersz)) {
    ++wierszy;
    EXPECT_EQ(wiersz.find("libasound"), std::string::npos) << wiersz;
    if (BUDZIK_CXX_WLASNE != 0) {
      EXPECT_EQ(wiersz.find("/libm."), std::string::npos) << wiersz;
    }
  }
  EXPECT_GT(wierszy, 0) << "the program's mappings were read";
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
}

// Handlers run on the flow's thread alone: the writer beside it blocks every signal
// that can be blocked (all but SIGKILL and SIGSTOP, and the C library's own two).
TEST(Spoczynek, PisarzBlokujeSygnaly) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ASSERT_NO_FATAL_FAILURE(do_menu_startowego(t, k));
  std::vector<KosztWatku> watki;
  ASSERT_TRUE(t.czekaj_na([&] {
    watki = koszt_watkow(t.pid());
    return watki.size() == 2;
  })) << "the flow and its writer";
  for (const KosztWatku& w : watki) {
    for (int nr = 1; nr < 32; ++nr) {
      if (nr == SIGKILL || nr == SIGSTOP) continue;
      const bool blokuje = (w.zablokowane >> (nr - 1) & 1) != 0;
      if (w.tid == t.pid()) {
        EXPECT_FALSE(blokuje && (nr == SIGTERM || nr == SIGWINCH || nr == SIGCONT)) << "the flow takes signal " << nr;
      } else {
        EXPECT_TRUE(blokuje) << "the writer takes signal " << nr;
      }
    }
  }
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
}

}  // namespace
