// Which terminal gets which notification and progress sequence, and their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/poza/powiadomienia.h"

namespace {

using powiadomienia::Otoczenie;
using powiadomienia::Protokol;

// The environment decides two separate answers, each checked in every row: which notification
// protocol to use and whether to show progress. Neither follows from the other: kitty gets osc99
// but no progress, Windows Terminal gets progress but no notification, and ghostty gets both.
TEST(Powiadomienia, TerminalPoTymCzymSieNazywa) {
  // Builds one row's environment from a plain xterm-256color one, so the few fields a row sets are
  // all that can move its result away from the first row's.
  const auto z = [](auto zmien) {
    Otoczenie o;
    o.term = "xterm-256color";
    zmien(o);
    return o;
  };
  // The version rows pin both sides of a threshold. Konsole gets osc777 at 230805 but nothing at
  // 221204. iTerm2 has osc9 throughout, but progress at 3.6.6 and 3.10.0 and not at 3.5.0. The
  // 3.10.0 row needs the parts compared as numbers, since as text "3.10.0" sorts before "3.5.0".
  const struct {
    const char* nazwa;
    Otoczenie o;
    Protokol protokol;
    bool postep;
  } przypadki[] = {
      {"xterm", z([](Otoczenie&) {}), Protokol::brak, false},
      {"linux", z([](Otoczenie& o) { o.term = "linux"; }), Protokol::brak, false},
      {"dumb", z([](Otoczenie& o) { o.term = "dumb"; }), Protokol::brak, false},
      {"vt100", z([](Otoczenie& o) { o.term = "vt100"; }), Protokol::brak, false},
      {"nieznany", z([](Otoczenie& o) { o.term = "cos-nowego"; }), Protokol::brak, false},
      {"screen", z([](Otoczenie& o) { o.term = "screen"; o.screen = true; }), Protokol::brak, false},
      {"kitty po TERM", z([](Otoczenie& o) { o.term = "xterm-kitty"; }), Protokol::osc99, false},
      {"kitty po zmiennej", z([](Otoczenie& o) { o.kitty = true; }), Protokol::osc99, false},
      {"foot", z([](Otoczenie& o) { o.term = "foot"; }), Protokol::osc777, false},
      {"foot-extra", z([](Otoczenie& o) { o.term = "foot-extra"; }), Protokol::osc777, false},
      {"WezTerm", z([](Otoczenie& o) { o.term_program = "WezTerm"; }), Protokol::osc777, false},
      {"ghostty", z([](Otoczenie& o) { o.term = "xterm-ghostty"; }), Protokol::osc777, true},
      {"Konsole 23.08", z([](Otoczenie& o) { o.konsole_version = "230805"; }), Protokol::osc777, false},
      {"Konsole 22.12", z([](Otoczenie& o) { o.konsole_version = "221204"; }), Protokol::brak, false},
      {"iTerm2 3.5", z([](Otoczenie& o) { o.term_program = "iTerm.app"; o.term_program_version = "3.5.0"; }),
       Protokol::osc9, false},
      {"iTerm2 3.6.6", z([](Otoczenie& o) { o.term_program = "iTerm.app"; o.term_program_version = "3.6.6"; }),
       Protokol::osc9, true},
      {"iTerm2 3.10", z([](Otoczenie& o) { o.term_program = "iTerm.app"; o.term_program_version = "3.10.0"; }),
       Protokol::osc9, true},
      {"Windows Terminal", z([](Otoczenie& o) { o.windows_terminal = true; }), Protokol::brak, true},
      {"ConEmu", z([](Otoczenie& o) { o.conemu = true; }), Protokol::brak, true},
      // Inside tmux TERM names tmux: the outer terminal by the variables it set.
      {"tmux w kitty", z([](Otoczenie& o) { o.term = "tmux-256color"; o.tmux = true; o.kitty = true; }),
       Protokol::osc99, false},
      {"tmux z TERM kitty", z([](Otoczenie& o) { o.term = "xterm-kitty"; o.tmux = true; }), Protokol::brak, false},
      {"tmux w xterm", z([](Otoczenie& o) { o.term = "tmux-256color"; o.tmux = true; }), Protokol::brak, false},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(powiadomienia::protokol(p.o), p.protokol) << p.nazwa;
    EXPECT_EQ(powiadomienia::pokazuje_postep(p.o), p.postep) << p.nazwa;
  }
}

TEST(Powiadomienia, Sekwencje) {
  // OSC 99 sends title and body as two sequences tied by the same i. The title's d=0 says more is
  // to come, so the terminal waits for the p=body part before it shows the notification.
  EXPECT_EQ(powiadomienia::powiadomienie(Protokol::osc99, "budzik", "Alarm na 07:30:00"),
            "\x1b]99;i=budzik:d=0;budzik\x1b\\\x1b]99;i=budzik:p=body;Alarm na 07:30:00\x1b\\");
  EXPECT_EQ(powiadomienia::powiadomienie(Protokol::osc777, "budzik", "Alarm na 07:30:00"),
            "\x1b]777;notify;budzik;Alarm na 07:30:00\x1b\\");
  // OSC 9 has a single text field, so title and body are joined by ": ". It ends in BEL, not in
  // Escape and backslash, which matters wherever Escapes are counted or wrapped.
  EXPECT_EQ(powiadomienia::powiadomienie(Protokol::osc9, "budzik", "Alarm na 07:30:00"),
            "\x1b]9;budzik: Alarm na 07:30:00\a");
  EXPECT_EQ(powiadomienia::powiadomienie(Protokol::brak, "budzik", "Alarm"), "");
  // No control character ever reaches the terminal, and 777's fields stay apart.
  EXPECT_EQ(powiadomienia::powiadomienie(Protokol::osc777, "a;b", "c\x1b]2;x\x07\x9c" "d"),
            "\x1b]777;notify;a,b;c]2,xd\x1b\\");
  // Introducer, title, separator and BEL take 4 + 6 + 2 + 1 = 13 bytes, so a total below 300
  // leaves at most 286 of the body's 5000.
  const std::string dlugi = powiadomienia::powiadomienie(Protokol::osc9, "budzik", std::string(5000, 'x'));
  EXPECT_LT(dlugi.size(), 300u) << "held within the protocol's limits";
  // After 9;4 come the state and the percentage: 1 is ordinary progress, 2 the error state, used
  // here for the alarm.
  EXPECT_EQ(powiadomienia::sekwencja_postepu(konsola::Postep::trwa, 42), "\x1b]9;4;1;42\x1b\\");
  EXPECT_EQ(powiadomienia::sekwencja_postepu(konsola::Postep::alarm, 100), "\x1b]9;4;2;100\x1b\\");
  // A percentage past the end is held to 100.
  EXPECT_EQ(powiadomienia::sekwencja_postepu(konsola::Postep::trwa, 250), "\x1b]9;4;1;100\x1b\\");
  // State 0 removes the progress, so the 7 passed in is not sent.
  EXPECT_EQ(powiadomienia::sekwencja_postepu(konsola::Postep::brak, 7), "\x1b]9;4;0\x1b\\");
}

// Letters past ASCII arrive whole in every protocol: UTF-8's bytes of ł, ą, ę or ś lie
// in 0x80-0x9F, where a byte rule for C1 controls would cut them out. C1 controls
// themselves, written as characters, still go, and so does a byte of no character.
TEST(Powiadomienia, ZnakiCaleWKazdymProtokole) {
  const struct {
    const char* tekst;
    const char* zostaje;
  } przypadki[] = {
      {"\u017c\u00f3\u0142w", "\u017c\u00f3\u0142w"},                              // żółw
      {"Min\u0105\u0142 alarm", "Min\u0105\u0142 alarm"},                            // Minął alarm
      {"\u0119\u015b\u0107\u0144 \u8336 \U0001F680", "\u0119\u015b\u0107\u0144 \u8336 \U0001F680"},
      {"a\u0085b\u009cc\u009bd", "abcd"},                                         // C1 as characters
      {"a\x9c" "b\xc5" "c", "abc"},                                                 // bytes of no character
  };
  for (const auto& p : przypadki) {
    for (const Protokol protokol : {Protokol::osc99, Protokol::osc777, Protokol::osc9}) {
      const std::string s = powiadomienia::powiadomienie(protokol, p.tekst, p.tekst);
      EXPECT_NE(s.find(p.zostaje), std::string::npos) << p.tekst << " in protocol " << static_cast<int>(protokol);
      // osc99 is two sequences, each opened and closed with an Escape, hence 4. osc777 is one such
      // sequence, hence 2. osc9 opens with an Escape but closes with BEL, hence 1.
      EXPECT_EQ(std::count(s.begin(), s.end(), '\x1b'), protokol == Protokol::osc99 ? 4 : protokol == Protokol::osc777 ? 2 : 1)
          << "only the sequence's own Escapes";
    }
  }
  // Held to 200 bytes between two characters: 150 two-byte letters keep 100.
  std::string lyzki;
  for (int i = 0; i < 150; ++i) lyzki += "\u0142";
  EXPECT_EQ(powiadomienia::czysty(lyzki), lyzki.substr(0, 200));
  // A three-byte character that would pass 200 bytes is left out whole.
  const std::string z_przodu(199, 'x');
  // 199 + 3 = 202 bytes would pass the limit, so the result stops at 199: it can be shorter than
  // 200, but never ends in part of a character.
  EXPECT_EQ(powiadomienia::czysty(z_przodu + "\u8336"), z_przodu);
}

// Known by its answers where its environment says nothing more than xterm (over SSH).
TEST(Powiadomienia, TerminalPoOdpowiedziach) {
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("kitty(0.26.5)", false), Protokol::osc99);
  // The flag is enough by itself: with no name in the answer it still gives osc99.
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("", true), Protokol::osc99);
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("WezTerm 20240203", false), Protokol::osc777);
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("foot(1.16.2)", false), Protokol::osc777);
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("ghostty 1.0.0", false), Protokol::osc777);
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("Konsole 24.12", false), Protokol::osc777);
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("iTerm2 3.5.0", false), Protokol::osc9);
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("XTerm(379)", false), Protokol::brak);
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("tmux 3.3a", false), Protokol::brak);
  EXPECT_EQ(powiadomienia::protokol_z_odpowiedzi("", false), Protokol::brak);
  // One environment is changed step by step from here to the end of the test, so each check
  // depends on the term and tmux values left by the lines before it.
  Otoczenie o;
  o.term = "xterm-256color";
  EXPECT_TRUE(powiadomienia::warto_pytac(o));
  // Asking is for a terminal that calls itself xterm. Other names, even unknown or empty ones, are
  // not asked.
  for (const char* term : {"linux", "vt100", "dumb", "screen", "cos-nowego", ""}) {
    o.term = term;
    EXPECT_FALSE(powiadomienia::warto_pytac(o)) << term;
  }
  o.term = "xterm-kitty";
  EXPECT_FALSE(powiadomienia::warto_pytac(o)) << "known already";
  o.term = "xterm-256color";
  o.tmux = true;
  EXPECT_FALSE(powiadomienia::warto_pytac(o)) << "tmux would answer for itself";
  // Both together: the environment first, the answers only where it was worth asking.
  EXPECT_EQ(powiadomienia::protokol(o, "kitty(0.26.5)", true), Protokol::brak) << "tmux";
  // With tmux off and TERM still xterm-256color, asking is worthwhile again, so the WezTerm answer
  // decides.
  o.tmux = false;
  EXPECT_EQ(powiadomienia::protokol(o, "WezTerm 20240203", false), Protokol::osc777);
  // What the environment already names wins over a conflicting answer.
  o.term = "xterm-kitty";
  EXPECT_EQ(powiadomienia::protokol(o, "WezTerm 20240203", false), Protokol::osc99) << "named by TERM";
  // Even the flag that gave osc99 by itself counts for nothing on a terminal that is not to be
  // asked.
  o.term = "linux";
  EXPECT_EQ(powiadomienia::protokol(o, "WezTerm 20240203", true), Protokol::brak) << "never asked";
}

TEST(Powiadomienia, PrzezMultiplekser) {
  Otoczenie o;
  const std::string s = "\x1b]777;notify;a;b\x1b\\";
  EXPECT_EQ(powiadomienia::do_terminala(o, s), s);
  o.tmux = true;
  // tmux passes on what stands between Escape Ptmux; and the closing Escape backslash. Each Escape
  // inside is doubled; otherwise the notification's own terminator would end the wrapper early.
  EXPECT_EQ(powiadomienia::do_terminala(o, s), "\x1bPtmux;\x1b\x1b]777;notify;a;b\x1b\x1b\\\x1b\\");
  o.tmux = false;
  o.screen = true;
  // screen's wrapper ends at the first Escape backslash and has no doubling, so each inner
  // terminator becomes BEL. The two sequences get a wrapper each, rather than sharing one.
  EXPECT_EQ(powiadomienia::do_terminala(o, "\x1b]99;i=a;t\x1b\\\x1b]99;i=b;u\x1b\\"),
            "\x1bP\x1b]99;i=a;t\a\x1b\\\x1bP\x1b]99;i=b;u\a\x1b\\");
  // Nothing to send stays nothing, without an empty wrapper, even with screen still set.
  EXPECT_EQ(powiadomienia::do_terminala(o, ""), "");
}

}  // namespace
