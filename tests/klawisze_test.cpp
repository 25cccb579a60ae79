// The terminal key decoder: bytes and their arrival times in, console key codes out.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/tekst/klawisze.h"

namespace {

using klawisze::Dekoder;

// Feeds the bytes at time 0, then lets every wait run out.
std::vector<int> dekoduj(const std::string& bajty) {
  Dekoder d;
  for (const char c : bajty) d.podaj(static_cast<unsigned char>(c), 0);
  d.uplyw(1000);
  std::vector<int> kody;
  while (d.jest()) kody.push_back(d.wez());
  return kody;
}

TEST(Dekoder, KlawiszeJakNaKonsoliWindows) {
  const struct {
    const char* nazwa;
    std::string bajty;
    std::vector<int> kody;
  } przypadki[] = {
      {"litera", "a", {97}},
      {"Enter", "\r", {13}},
      {"Backspace jako DEL", "\x7f", {8}},
      {"Backspace jako BS", "\x08", {8}},
      {"Ctrl+Z", "\x1a", {26}},
      {"samotny Escape", "\x1b", {27}},
      {"w gore", "\x1b[A", {224, 72}},
      {"w dol", "\x1b[B", {224, 80}},
      {"w prawo", "\x1b[C", {224, 77}},
      {"w lewo", "\x1b[D", {224, 75}},
      {"w lewo, tryb aplikacji", "\x1bOD", {224, 75}},
      {"Ctrl+w lewo", "\x1b[1;5D", {224, 75}},
      {"Home", "\x1b[H", {224, 71}},
      {"Home vt", "\x1b[1~", {224, 71}},
      {"End", "\x1b[F", {224, 79}},
      {"End vt", "\x1b[4~", {224, 79}},
      {"Insert", "\x1b[2~", {224, 82}},
      {"Delete", "\x1b[3~", {224, 83}},
      {"Page Up", "\x1b[5~", {224, 73}},
      {"Page Down", "\x1b[6~", {224, 81}},
      {"F1", "\x1bOP", {0, 59}},
      {"F4", "\x1bOS", {0, 62}},
      {"F1 konsola Linuksa", "\x1b[[A", {0, 59}},
      {"F5", "\x1b[15~", {0, 63}},
      {"F6", "\x1b[17~", {0, 64}},
      {"F10", "\x1b[21~", {0, 68}},
      {"F11", "\x1b[23~", {224, 133}},
      {"F12", "\x1b[24~", {224, 134}},
      {"Shift+Tab", "\x1b[Z", {0, 15}},
      {"Ctrl+@", std::string(1, '\0'), {0, 3}},
      {"nieznana sekwencja", "\x1b[200~", {0, 255}},
      {"Alt+p", "\x1bp", {0, 255}},
      {"urwana CSI", "\x1b[1;5", {0, 255}},
      {"urwana SS3", "\x1bO", {0, 255}},
      {"dwa Escape i strzalka", "\x1b\x1b[A", {27, 224, 72}},
      {"CSI przerwana Enterem", "\x1b[1\r", {0, 255, 13}},
      // A character past ASCII: its code point after 0x1000000, which no key code
      // reaches; one that is no character (a stray byte, an overlong form, a surrogate,
      // past U+10FFFF) 0xFFFD.
      {"litera spoza ASCII", "\xc4\x85", {0x1000000 + 0x105}},
      {"znak szeroki", "\xe8\x8c\xb6", {0x1000000 + 0x8336}},
      {"znak czterobajtowy", "\xf0\x9f\x9a\x80", {0x1000000 + 0x1F680}},
      {"bajt bez sensu w UTF-8", "\xff" "a", {0xFFFD, 97}},
      {"forma za dluga", "\xe0\x80\xaf", {0xFFFD}},
      {"polowa pary UTF-16", "\xed\xa0\x80", {0xFFFD}},
      {"poza U+10FFFF", "\xf4\x90\x80\x80", {0xFFFD}},
      {"urwany znak i litera", "\xc4" "a", {0xFFFD, 97}},
      {"strzalka w dol i litera", "\x1b[Bp", {224, 80, 112}},
  };
  for (const auto& p : przypadki) EXPECT_EQ(dekoduj(p.bajty), p.kody) << p.nazwa;
}

// 40 ms: long enough for the bytes of one key to arrive together even over a slow link,
// short enough that Escape pressed alone answers at once to a person. Pinned here, not
// read from the constant under test.
constexpr std::int64_t czas_escape = 40;

TEST(Dekoder, EscapeCzekaDokladnieSwojCzas) {
  constexpr auto t = czas_escape;
  Dekoder d;
  d.podaj(0x1b, 1000);
  EXPECT_TRUE(d.czeka());
  EXPECT_EQ(d.termin_ms(), 1000 + t);
  d.uplyw(1000 + t - 1);
  EXPECT_FALSE(d.jest()) << "one millisecond before its time it may still start a key";
  d.uplyw(1000 + t);
  ASSERT_TRUE(d.jest());
  EXPECT_EQ(d.wez(), 27);
  EXPECT_FALSE(d.czeka());
}

// A terminal of one byte a character: each byte past ASCII the character its set gives.
TEST(Dekoder, ZestawJednobajtowy) {
  Dekoder d;
  d.ustaw_zestaw([](unsigned char b) -> char32_t { return b == 0xbf ? U'\u017C' : 0; });  // Latin-2's z dot above
  for (const int b : {0xbf, 0xc4, int{'a'}}) d.podaj(static_cast<unsigned char>(b), 0);
  std::vector<int> kody;
  while (d.jest()) kody.push_back(d.wez());
  EXPECT_EQ(kody, (std::vector<int>{0x1000000 + 0x17C, 0xFFFD, 'a'}));
}

TEST(Dekoder, CzasLiczySieOdOstatniegoBajtu) {
  constexpr auto t = czas_escape;
  Dekoder d;
  d.podaj(0x1b, 0);
  d.podaj('[', t - 1);
  d.podaj('A', 2 * t - 2);  // each byte within the wait of the one before
  ASSERT_TRUE(d.jest());
  EXPECT_EQ(d.wez(), 224);
  EXPECT_EQ(d.wez(), 72);

  d.podaj(0x1b, 10'000);
  d.podaj('A', 10'000 + t);  // too late: the Escape stood alone, then came a letter
  ASSERT_TRUE(d.jest());
  EXPECT_EQ(d.wez(), 27);
  EXPECT_EQ(d.wez(), 'A');
}

TEST(Dekoder, ZadenBajtSekwencjiNiePrzychodziJakoLitera) {
  // Random CSI and SS3 sequences, whole or cut anywhere: letters never leak out.
  std::mt19937 los(12345);
  for (int proba = 0; proba < 5000; ++proba) {
    std::string s = "\x1b";
    s += (los() % 2) ? '[' : 'O';
    const int dlugosc = static_cast<int>(los() % 8);
    for (int i = 0; i < dlugosc; ++i) s += static_cast<char>(0x20 + los() % 0x20);  // params
    if (los() % 4 != 0) s += static_cast<char>(0x40 + los() % 0x3f);                 // final
    const auto kody = dekoduj(s);
    if (kody == std::vector<int>{13}) continue;  // Enter on the keypad
    // A private marker first is a terminal's report, which no key sends: nothing at all.
    if (s[1] == '[' && s.size() > 2 && s[2] >= '<' && s[2] <= '?') {
      EXPECT_TRUE(kody.empty()) << s.substr(1);
      continue;
    }
    ASSERT_EQ(kody.size(), 2u) << "one two-code key for " << s.substr(1);
    // The first code marks a two-code key, so its second code is never read as a
    // letter: menus drop it, and the countdown only takes the first.
    EXPECT_TRUE(kody[0] == 0 || kody[0] == 224) << s.substr(1);
  }
}

// What a terminal answers (to a query of ours or of another program, however late) is
// dropped whole: a reply never opens a menu, silences the alarm or types into a field,
// and the key after it is read as ever.
TEST(Dekoder, OdpowiedziTerminalaNigdyNieSaKlawiszami) {
  const struct {
    const char* nazwa;
    std::string bajty;
  } odpowiedzi[] = {
      {"DA1", "\x1b[?62;22c"},
      {"DA2", "\x1b[>1;10;0c"},
      {"tryb DECRPM", "\x1b[?2026;2$y"},
      {"mysz SGR", "\x1b[<0;10;5M"},
      {"OSC z ST", "\x1b]99;i=1:p=?;\x1b\\"},
      {"OSC z BEL", "\x1b]11;rgb:0000/0000/0000\x07"},
      {"OSC z 8-bitowym ST", "\x1b]10;rgb:ffff/ffff/ffff\x9c"},
      {"DCS XTVERSION", "\x1bP>|kitty(0.26.5)\x1b\\"},
      {"DCS z Escape w srodku", "\x1bP1$r0m\x1b\\"},
      {"APC", "\x1b_Gi=1;OK\x1b\\"},
  };
  for (const auto& o : odpowiedzi) {
    SCOPED_TRACE(o.nazwa);
    EXPECT_EQ(dekoduj(o.bajty + "p"), std::vector<int>{'p'});
    EXPECT_EQ(dekoduj("x" + o.bajty + o.bajty + "\x1b[B"), (std::vector<int>{'x', 224, 80}));
    // Over a slow link, its bytes 300 ms apart after the introducer (which the terminal
    // writes in one go): still one reply.
    Dekoder d;
    std::int64_t t = 0;
    const std::size_t wstep = o.bajty[1] == '[' ? 3 : 2;
    for (std::size_t i = 0; i < o.bajty.size(); ++i) {
      d.podaj(static_cast<unsigned char>(o.bajty[i]), i < wstep ? t : t += 300);
    }
    d.podaj('p', t += 300);
    d.uplyw(t + 10'000);
    std::vector<int> kody;
    while (d.jest()) kody.push_back(d.wez());
    EXPECT_EQ(kody, std::vector<int>{'p'});
  }
  // A string never ended: dropped after half a second of silence, and keys count again.
  Dekoder d;
  for (const char c : std::string("\x1b]2;bez konca")) d.podaj(static_cast<unsigned char>(c), 0);
  d.podaj('a', 499);
  EXPECT_FALSE(d.jest()) << "still inside the string";
  d.uplyw(999);
  EXPECT_FALSE(d.czeka());
  EXPECT_FALSE(d.jest()) << "nothing typed by it";
  d.podaj('p', 1000);
  ASSERT_TRUE(d.jest());
  EXPECT_EQ(d.wez(), 'p');
  // What the replies said is kept: XTVERSION's text, an answer to the OSC 99 query.
  Dekoder z;
  EXPECT_EQ(z.wersja_terminala(), "");
  EXPECT_FALSE(z.zna_osc99());
  for (const char c : std::string("\x1bP>|WezTerm 20240203\x1b\\\x1b]99;i=budzik:p=?;p=title:body\x07x")) {
    z.podaj(static_cast<unsigned char>(c), 0);
  }
  EXPECT_EQ(z.wersja_terminala(), "WezTerm 20240203");
  EXPECT_TRUE(z.zna_osc99());
  ASSERT_TRUE(z.jest());
  EXPECT_EQ(z.wez(), 'x');
  // An Escape inside a string that starts no terminator starts the next key.
  EXPECT_EQ(dekoduj("\x1b]0;tytul\x1b[A"), (std::vector<int>{224, 72}));
}

}  // namespace
