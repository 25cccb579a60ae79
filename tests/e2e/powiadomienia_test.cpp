// Beyond the window, on the real program: one desktop notification a ring for a
// terminal known to show it, none at all for any other; the countdown's progress in the
// tab where drawn, cleared on every way out.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <ostream>
#include <string>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"
#include "tests/teksty.h"

namespace {

using namespace std::chrono_literals;

// XTVERSION, then kitty's OSC 99 query.
const std::string powiadomienia_pytania = "\x1b[>0q\x1b]99;i=budzik:p=?;\x1b\\";

// One case a terminal: each a test of its own, so that they run side by side.
struct PrzypadekPowiadomienia {
  const char* nazwa;
  std::map<std::string, std::string> srodowisko;
  std::string oczekiwane;  // the notification's bytes, with BODY for its text; "" for none
  std::string odpowiedz = "";  // what the terminal answers to the program's questions
};
void PrintTo(const PrzypadekPowiadomienia& p, std::ostream* os) { *os << p.nazwa; }

const PrzypadekPowiadomienia przypadki_powiadomien[] = {
    {"kitty", {{"TERM", "xterm-kitty"}}, "\x1b]99;i=budzik:d=0;budzik\x1b\\\x1b]99;i=budzik:p=body;BODY\x1b\\"},
    {"foot", {{"TERM", "foot"}}, "\x1b]777;notify;budzik;BODY\x1b\\"},
    {"iTerm2", {{"TERM_PROGRAM", "iTerm.app"}}, "\x1b]9;budzik: BODY\a"},
    {"tmux w kitty", {{"TERM", "tmux-256color"}, {"TMUX", "/tmp/tmux-0/default,1,0"}, {"KITTY_WINDOW_ID", "1"}},
     "\x1bPtmux;\x1b\x1b]99;i=budzik:d=0;budzik\x1b\x1b\\\x1b\x1b]99;i=budzik:p=body;BODY\x1b\x1b\\\x1b\\"},
    {"xterm-256color", {{"TERM", "xterm-256color"}}, ""},
    {"linux", {{"TERM", "linux"}}, ""},
    {"dumb", {{"TERM", "dumb"}}, ""},
    {"nieznany TERM", {{"TERM", "cos-nowego"}}, ""},
    {"kitty z --bez-powiadomien", {{"TERM", "xterm-kitty"}, {"BEZ", "1"}}, ""},
    // Over SSH only TERM comes along: the terminal is asked what it is.
    {"WezTerm po XTVERSION", {{"TERM", "xterm-256color"}}, "\x1b]777;notify;budzik;BODY\x1b\\",
     "\x1bP>|WezTerm 20240203-110809-5046fc22\x1b\\\x1b[?65;4;6;18;22c"},
    {"kitty po zapytaniu OSC 99", {{"TERM", "xterm-256color"}},
     "\x1b]99;i=budzik:d=0;budzik\x1b\\\x1b]99;i=budzik:p=body;BODY\x1b\\", "\x1b]99;i=budzik:p=?;p=title:body\x1b\\"},
    {"xterm odpowiada swoja nazwa", {{"TERM", "xterm-256color"}}, "", "\x1bP>|XTerm(379)\x1b\\"},
    {"xterm z --bez-powiadomien", {{"TERM", "xterm-256color"}, {"BEZ", "1"}}, ""},
};

class PowiadomieniePrzyDzwonieniu : public ::testing::TestWithParam<PrzypadekPowiadomienia> {};

TEST_P(PowiadomieniePrzyDzwonieniu, JednoTamGdzieTerminalJePokaze) {
  const PrzypadekPowiadomienia& p = GetParam();
  Katalog k;
  const AlarmNaZegarze alarm(k);
  std::vector<std::string> polecenie = sciezka_budzika();
  if (p.srodowisko.count("BEZ") != 0) polecenie.push_back("--bez-powiadomien");
  Terminal t(polecenie, k.sciezka(), polacz(p.srodowisko, alarm.srodowisko()));
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  const std::string& w = t.wszystko_wypisane();
  // Questions only to a terminal that says it speaks xterm's sequences and is known by
  // nothing else.
  const auto term = p.srodowisko.find("TERM");
  const bool pyta = term != p.srodowisko.end() && term->second == "xterm-256color" && p.srodowisko.count("BEZ") == 0;
  if (pyta) {
    ASSERT_TRUE(t.czekaj_na([&] { return w.find(powiadomienia_pytania) != std::string::npos; })) << "asked";
    if (!p.odpowiedz.empty()) t.wyslij(p.odpowiedz);
  }
  alarm.przed_momentem(1);
  // Sent with the first tone's screen, so before its bell.
  ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) << t.ekran();
  EXPECT_EQ(ile(w, "\x1b[>0q"), pyta ? 1u : 0u) << "asked once, and only there";
  if (p.oczekiwane.empty()) {
    for (const char* osc : {"\x1b]99;i=budzik:d", "\x1b]777", "\x1b]9;", "\x1bPtmux"}) {
      EXPECT_EQ(w.find(osc), std::string::npos) << "nothing of it sent";
    }
  } else {
    std::string oczekiwane = p.oczekiwane;
    const std::string tresc = "Alarm na " + hh_mm_ss(alarm.moment % 86400, ":");
    for (std::size_t i = oczekiwane.find("BODY"); i != std::string::npos; i = oczekiwane.find("BODY")) {
      oczekiwane.replace(i, 4, tresc);
    }
    EXPECT_EQ(ile(w, oczekiwane), 1u) << ::testing::PrintToString(w.substr(w.size() > 400 ? w.size() - 400 : 0));
    EXPECT_LT(w.find(oczekiwane), w.find('\a')) << "sent before the first tone's bell";
  }
  // Another pair's bell: still one notification for the ring.
  ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() >= 2; }, 10s));
  if (!p.oczekiwane.empty()) {
    EXPECT_EQ(ile(w, "Alarm na "), 1u);
  }
  t.wyslij("x");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  t.wyslij("p");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminale, PowiadomieniePrzyDzwonieniu, ::testing::ValuesIn(przypadki_powiadomien),
                         nazwa_przypadku<PrzypadekPowiadomienia>);

// Over SSH to kitty only TERM=xterm-256color comes along: the start menu tells of a
// missed alarm before kitty has said what it is, and the notification goes out when its
// answer comes, once.
TEST(Powiadomienia, PrzegapionyPoOdpowiedziTerminala) {
  Katalog k;
  k.zapisz_zbior(std::to_string(teraz_utc() + 3600 - 600));
  Terminal t(sciezka_budzika(), k.sciezka(), polacz({{"TERM", "xterm-256color"}}, k.srodowisko()));
  const std::string& w = t.wszystko_wypisane();
  ASSERT_TRUE(t.czekaj_na([&] { return w.find(powiadomienia_pytania) != std::string::npos; })) << t.ekran();
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  EXPECT_EQ(w.find("\x1b]99;i=budzik:d="), std::string::npos) << "nothing before the answer";
  t.wyslij("\x1bP>|kitty(0.39.1)\x1b\\");
  const std::string powiadomienie = "\x1b]99;i=budzik:d=0;budzik\x1b\\\x1b]99;i=budzik:p=body;Alarm na ";
  ASSERT_TRUE(t.czekaj_na([&] { return w.find(powiadomienie) != std::string::npos; })) << "sent on the answer";
  const std::size_t od = w.find(powiadomienie) + powiadomienie.size();
  EXPECT_NE(w.find(" minal, gdy program nie dzialal\x1b\\", od), std::string::npos);
  t.wyslij("\x1b]99;i=budzik:p=?;p=title:body\x1b\\");  // kitty's other answer
  t.wyslij("p");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
  EXPECT_EQ(ile(w, "\x1b]99;i=budzik:d=0"), 1u) << "never twice";
}

// Where the terminal draws it (Windows Terminal here), the share of the countdown gone
// rises in the tab, and every way out clears it; a terminal that does not draw it never
// gets it.
TEST(Powiadomienia, PostepNaKarcie) {
  for (const char* koniec : {"P", "SIGTERM", "SIGHUP", "SIGINT", "zatrzymanie", "bez postepu"}) {
    SCOPED_TRACE(koniec);
    const bool z_postepem = std::string(koniec) != "bez postepu";
    Katalog k;
    const AlarmNaZegarze alarm(k);
    std::map<std::string, std::string> srodowisko = alarm.srodowisko();
    if (z_postepem) srodowisko["WT_SESSION"] = "1";
    Terminal t(sciezka_budzika(), k.sciezka(), srodowisko);
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
    alarm.przed_momentem(300);  // half of the ten minutes gone
    ASSERT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 300, 3); })) << t.ekran();
    const std::string& w = t.wszystko_wypisane();
    if (!z_postepem) {
      EXPECT_EQ(w.find("\x1b]9;4"), std::string::npos);
      t.wyslij("xp");
      EXPECT_EQ(t.czekaj_na_koniec(), 0);
      continue;
    }
    EXPECT_TRUE(t.czekaj_na([&] { return w.find("\x1b]9;4;1;5") != std::string::npos; })) << "about half gone";
    EXPECT_NE(w.find("\x1b]9;4;1;0\x1b\\"), std::string::npos) << "from nothing gone";
    const std::string jak = koniec;
    if (jak == "P") {
      // Sent when the whole percent changes (every 6 s of a ten-minute alarm), not
      // every second: three seconds hold one change at most.
      const std::size_t bylo = ile(w, "\x1b]9;4;1;");
      t.czekaj_na([] { return false; }, 3s);
      EXPECT_LE(ile(w, "\x1b]9;4;1;") - bylo, 1u) << "the progress sent again unchanged";
      t.wyslij("xp");
      EXPECT_EQ(t.czekaj_na_koniec(), 0);
    } else if (jak == "zatrzymanie") {
      // Stopped, the tab shows nothing of it; continued, the progress comes back.
      t.sygnal(SIGTSTP);
      ASSERT_TRUE(t.czekaj_na([&] { return t.stan_programu() == 'T'; })) << "stopped";
      ASSERT_TRUE(t.czekaj_na([&] { return w.rfind("\x1b]9;4;0\x1b\\") != std::string::npos; }));
      EXPECT_GT(w.rfind("\x1b]9;4;0\x1b\\"), w.rfind("\x1b]9;4;1;")) << "cleared while stopped";
      const std::size_t przed = w.size();
      t.sygnal(SIGCONT);
      EXPECT_TRUE(t.czekaj_na([&] { return w.find("\x1b]9;4;1;", przed) != std::string::npos; })) << "back";
      t.wyslij("xp");
      EXPECT_EQ(t.czekaj_na_koniec(), 0);
    } else {
      t.sygnal(jak == "SIGTERM" ? SIGTERM : jak == "SIGHUP" ? SIGHUP : SIGINT);
      t.czekaj_na_koniec();
    }
    ASSERT_NE(w.rfind("\x1b]9;4;0\x1b\\"), std::string::npos) << "cleared";
    EXPECT_GT(w.rfind("\x1b]9;4;0\x1b\\"), w.rfind("\x1b]9;4;1;")) << "cleared after the last";
  }
}


// Stopped and continued, the tab gets back what it showed, as the title comes back:
// counting down (a long alarm, whose percent stays the same for minutes), with the
// interruption menu open, and ringing (the error state). Nothing but a resend for the
// continue can put it back.
TEST(Powiadomienia, PostepWracaPoWznowieniu) {
  for (const char* gdzie : {"odliczanie", "menu przerwania", "dzwonienie"}) {
    SCOPED_TRACE(gdzie);
    const std::string jak = gdzie;
    Katalog k;
    const AlarmNaZegarze alarm(k);
    std::map<std::string, std::string> srodowisko = jak == "dzwonienie" ? alarm.srodowisko() : k.srodowisko();
    srodowisko["WT_SESSION"] = "1";
    std::vector<std::string> polecenie = sciezka_budzika();
    if (jak != "dzwonienie") polecenie.insert(polecenie.end(), {"-o", "8:00", "--zastap"});
    Terminal t(polecenie, k.sciezka(), srodowisko);
    const std::string& w = t.wszystko_wypisane();
    std::string pokazany = "\x1b]9;4;1;0\x1b\\";
    ASSERT_TRUE(t.czekaj_na([&] { return w.find("\x1b]9;4;1;0\x1b\\") != std::string::npos; })) << t.ekran();
    if (jak == "menu przerwania") {
      t.wyslij("x");
      ASSERT_TRUE(t.czekaj_na_tekst(10, 10, "P - PRZERWANIE PROGRAMU")) << t.ekran();
    } else if (jak == "dzwonienie") {
      alarm.przed_momentem(1);
      ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) << t.ekran();
      pokazany = "\x1b]9;4;2;100\x1b\\";
      ASSERT_NE(w.find(pokazany), std::string::npos);
    }
    t.sygnal(SIGTSTP);
    ASSERT_TRUE(t.czekaj_na([&] { return t.stan_programu() == 'T'; })) << "stopped";
    // Written before the stop, read from the terminal whenever it comes.
    ASSERT_TRUE(t.czekaj_na([&] {
      const std::size_t zgaszony = w.rfind("\x1b]9;4;0\x1b\\");
      return zgaszony != std::string::npos && zgaszony > w.rfind(pokazany);
    })) << "cleared while stopped";
    const std::size_t przed = w.size();
    t.sygnal(SIGCONT);
    EXPECT_TRUE(t.czekaj_na([&] { return w.find(pokazany, przed) != std::string::npos; }))
        << "back\n" << ::testing::PrintToString(w.substr(przed > 300 ? przed - 300 : 0));
    t.wyslij(jak == "dzwonienie" ? "p" : "xp");
    if (jak == "menu przerwania") t.wyslij("p");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
  }
}

}  // namespace
