// Seen as well as heard: the time left in the terminal's title, the screen flashing in
// reverse video with the tones, and silence the moment a key is pressed.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

constexpr char zachowaj[] = "\x1b[22;0t";
constexpr char oddaj[] = "\x1b[23;0t";
constexpr char jasno[] = "\x1b[?5h";
constexpr char zwykle[] = "\x1b[?5l";

// Every title set (OSC 2 ... ST), in order.
std::vector<std::string> tytuly(const std::string& wypisane) {
  std::vector<std::string> t;
  for (std::size_t od = wypisane.find("\x1b]2;"); od != std::string::npos; od = wypisane.find("\x1b]2;", od + 1)) {
    const std::size_t koniec = wypisane.find("\x1b\\", od);
    if (koniec == std::string::npos) break;
    t.push_back(wypisane.substr(od + 4, koniec - od - 4));
  }
  return t;
}


// A terminal whose terminfo entry has a title gets the time left in it, its own title
// saved first and given back on the way out, by P or by a signal; one without (the
// Linux console) never gets a title sequence at all.
TEST(Tytul, CzasPozostalyWTytule) {
  for (const char* term : {"xterm-256color", "linux"}) {
    for (const bool sygnalem : {false, true}) {
      SCOPED_TRACE(std::string(term) + (sygnalem ? ", SIGTERM" : ", P"));
      const bool ma_tytul = std::string(term) != "linux";
      Katalog k;
      k.zapisz_zbior(std::to_string(teraz_utc() + korekta_zegara + 600));
      Terminal t(sciezka_budzika(), k.sciezka(), polacz({{"TERM", term}}, k.srodowisko()));
      ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0 && pokazane_sekundy(t) < 600; })) << t.ekran();
      if (ma_tytul) {
        // The title follows the screen's time left.
        EXPECT_TRUE(t.czekaj_na([&] {
          const auto w = tytuly(t.wszystko_wypisane());
          const std::string na_ekranie = t.komorki(10, 4, 12);
          std::string oczekiwany = na_ekranie.substr(0, 2) + ":" + na_ekranie.substr(5, 2) + ":" + na_ekranie.substr(10, 2);
          return !w.empty() && w.back() == oczekiwany + " budzik";
        })) << ::testing::PrintToString(tytuly(t.wszystko_wypisane()));
      }
      if (sygnalem) {
        t.sygnal(SIGTERM);
        sprawdz_koniec_od_sygnalu(t, SIGTERM);
      } else {
        t.wyslij("xp");
        EXPECT_EQ(t.czekaj_na_koniec(), 0);
      }
      const std::string& w = t.wszystko_wypisane();
      if (!ma_tytul) {
        EXPECT_EQ(w.find("\x1b]"), std::string::npos) << "no title sequence for a terminal without one";
        EXPECT_EQ(w.find(zachowaj), std::string::npos);
        EXPECT_EQ(w.find(oddaj), std::string::npos);
        continue;
      }
      const auto t_tytuly = tytuly(w);
      ASSERT_GE(t_tytuly.size(), 1u);
      EXPECT_EQ(ile(w, zachowaj), 1u);
      EXPECT_EQ(ile(w, oddaj), 1u);
      EXPECT_LT(w.find(zachowaj), w.find("\x1b]2;")) << "the terminal's title saved before ours";
      EXPECT_GT(w.find(oddaj), w.rfind("\x1b]2;")) << "and given back after our last";
      if (!sygnalem) {
        EXPECT_EQ(t_tytuly.back(), "budzik") << "the menu's title";
      }
      for (std::size_t i = 1; i < t_tytuly.size(); ++i) EXPECT_NE(t_tytuly[i], t_tytuly[i - 1]) << "sent only on a change";
    }
  }
}

// While it rings: ALARM in the title, the screen reversed for the first tone of each
// pair and back for the second; a key silences it at once (no further bell, the start
// menu within 0.3 s, normal video); so does a signal, which leaves normal video too.
TEST(Tytul, BlyskAlarmuIKoniecNaKlawisz) {
  for (const bool sygnalem : {false, true}) {
    SCOPED_TRACE(sygnalem ? "SIGTERM while ringing" : "a key");
    Katalog k;
    const AlarmNaZegarze alarm(k);
    Terminal t(sciezka_budzika(), k.sciezka(), alarm.srodowisko());
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
    alarm.przed_momentem(1);
    const std::string& w = t.wszystko_wypisane();
    ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) << t.ekran();
    // About 3.8 s of ringing: three pairs and more.
    ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() >= 4; }, 10s));
    EXPECT_GE(ile(w, jasno), 3u);
    EXPECT_GE(ile(w, zwykle), 3u);
    EXPECT_LT(w.find(jasno), w.find(zwykle)) << "reversed first, then back";
    const auto t_tytuly = tytuly(w);
    EXPECT_NE(std::find(t_tytuly.begin(), t_tytuly.end(), "ALARM budzik"), t_tytuly.end());
    // The key or the signal right after a pair has begun: the next pair's bell is 1.2 s
    // away, far longer than the program takes to see it, so any bell after it is one the
    // program rang after it knew.
    const std::size_t przed_para = t.dzwonki();
    ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > przed_para; }));
    const std::size_t dzwonki = t.dzwonki();
    if (sygnalem) {
      t.sygnal(SIGTERM);
      sprawdz_koniec_od_sygnalu(t, SIGTERM);
    } else {
      t.wyslij("x");
      ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, 5s)) << t.ekran();
      // Everything the program sent until it ended is looked at below.
      t.wyslij("p");
      EXPECT_EQ(t.czekaj_na_koniec(), 0);
    }
    // Where the ringing ended, in the program's own output: the start menu's title after
    // a key; the terminal's own title given back after a signal.
    const std::size_t koniec = w.rfind(sygnalem ? "\x1b[23;0t" : "\x1b]2;budzik\x1b\\");
    ASSERT_NE(koniec, std::string::npos);
    EXPECT_EQ(t.dzwonki(), dzwonki) << "no bell after the key or the signal";
    EXPECT_GT(koniec, w.rfind(jasno)) << "no flash after the end";
    EXPECT_GT(w.rfind(zwykle, koniec), w.rfind(jasno, koniec)) << "normal video by the end";
  }
}

// A named alarm on the real program: its name in the window's title while it counts
// down and while it rings, and in the desktop notification's bytes (foot, OSC 777). A
// name planted in the file that could act on a terminal never reaches it; one given on
// the command line is refused before anything is touched.
TEST(Tytul, NazwaAlarmu) {
  // The title where terminfo knows one (xterm), the notification where foot shows it.
  for (const bool foot : {false, true}) {
    SCOPED_TRACE(foot ? "foot" : "xterm");
    Katalog k;
    const AlarmNaZegarze alarm(k);
    k.zapisz_zbior(std::to_string(alarm.moment) + "\nherbata\n");
    auto srodowisko = alarm.srodowisko();
    if (foot) srodowisko["TERM"] = "foot";
    Terminal t(sciezka_budzika(), k.sciezka(), srodowisko);
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
    EXPECT_TRUE(t.czekaj_na_tekst(50, 5, "herbata")) << t.ekran();
    alarm.przed_momentem(1);
    ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) << t.ekran();
    const std::string& w = t.wszystko_wypisane();
    if (foot) {
      EXPECT_TRUE(t.czekaj_na([&] { return w.find("\x1b]777;notify;budzik: herbata;Alarm na ") != std::string::npos; }))
          << w;
    } else {
      const auto t_tytuly = tytuly(w);
      EXPECT_NE(std::find(t_tytuly.begin(), t_tytuly.end(), "ALARM herbata"), t_tytuly.end())
          << ::testing::PrintToString(t_tytuly);
      EXPECT_TRUE(std::any_of(t_tytuly.begin(), t_tytuly.end(),
                              [](const std::string& x) { return x.size() > 9 && x.substr(8) == " herbata"; }))
          << ::testing::PrintToString(t_tytuly);
    }
    t.sygnal(SIGTERM);
    t.czekaj_na_koniec();
  }
  {
    SCOPED_TRACE("planted in the file");
    Katalog k;
    const AlarmNaZegarze alarm(k);
    k.zapisz_zbior(std::to_string(alarm.moment) + "\n\x1b]2;zly\x07\n");
    Terminal t(sciezka_budzika(), k.sciezka(), alarm.srodowisko());
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
    t.wyslij("xp");
    t.czekaj_na_koniec();
    EXPECT_EQ(t.wszystko_wypisane().find("zly"), std::string::npos) << t.wszystko_wypisane();
  }
  {
    SCOPED_TRACE("on the command line");
    Katalog k;
    k.zapisz_zbior("0");
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), {"--nazwa", "a\x1b]2;zly\x07", "-o", "25m"});
    Terminal t(polecenie, k.sciezka(), k.srodowisko());
    const int status = t.czekaj_na_koniec();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(t.wszystko_wypisane().find('\x1b'), std::string::npos) << t.wszystko_wypisane();
    EXPECT_EQ(k.zbior(), "0");
  }
}

}  // namespace
