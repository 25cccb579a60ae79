// The 80-column screen grid, and how a terminal of any size is shown it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/tekst/rysownik.h"
#include "console/tekst/siatka.h"
#include "console/tekst/znaki.h"

namespace {

using Odcinki = std::vector<std::pair<int, std::pair<int, int>>>;
Odcinki jako_pary(const std::vector<Siatka::Odcinek>& o) {
  Odcinki w;
  for (const auto& x : o) w.push_back({x.wiersz, {x.od, x.do_}});
  return w;
}

TEST(Siatka, ZapisyKursorICzyszczenie) {
  const struct {
    const char* opis;
    int kolumna, wiersz;  // 0-based, where the write starts
    std::string tekst;
    Odcinki odcinki;
    int kursor_kolumna, kursor_wiersz;
  } przypadki[] = {
      {"within a row", 9, 3, "Czas", {{3, {9, 13}}}, 13, 3},
      {"past column 80 onto the next row", 78, 0, "abcdef", {{0, {78, 80}}, {1, {0, 4}}}, 4, 1},
      {"ending exactly at column 80", 76, 5, "wxyz", {{5, {76, 80}}}, 0, 6},
      {"a new line", 9, 3, "ab\ncd", {{3, {9, 11}}, {4, {0, 2}}}, 2, 4},
      {"a position off the screen is held to its edge", 200, 10, "q", {{10, {79, 80}}}, 0, 11},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Siatka s;
    s.ustaw_kursor(p.kolumna, p.wiersz);
    EXPECT_EQ(jako_pary(s.pisz(p.tekst)), p.odcinki);
    EXPECT_EQ(s.kursor_kolumna(), p.kursor_kolumna);
    EXPECT_EQ(s.kursor_wiersz(), p.kursor_wiersz);
    std::string zlozone;
    for (const auto& [w, zakres] : p.odcinki)
      zlozone += s.wiersz(w).substr(static_cast<std::size_t>(zakres.first),
                                    static_cast<std::size_t>(zakres.second - zakres.first));
    std::string bez_nowych = p.tekst;
    std::erase(bez_nowych, '\n');
    EXPECT_EQ(zlozone, bez_nowych);
    EXPECT_FALSE(s.przewinieta());
    s.wyczysc();
    EXPECT_EQ(s.ostatni_zajety(), -1);
    EXPECT_EQ(s.kursor_kolumna() + s.kursor_wiersz(), 0);
  }
}

// A cell holds one character of any script; what is no character, or one the terminal
// would act on, never reaches a cell as it came.
TEST(Siatka, ZnakiWKomorkach) {
  const struct {
    const char* opis;
    std::string tekst;
    std::u32string komorki;
  } przypadki[] = {
      {"Polish letters, a cell each", "Czas do końca", U"Czas do końca"},
      {"three- and four-byte characters", "€𝄞", U"€𝄞"},
      {"control characters as ?", "a\tb\x1b[2Jc\x7f\u0085", U"a?b?[2Jc??"},
      {"a cut character, an overlong form, a surrogate", "x\xc5 \xc0\xaf \xed\xa0\x80", U"x\uFFFD \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Siatka s;
    const auto odcinki = s.pisz(p.tekst);
    ASSERT_EQ(odcinki.size(), 1u);
    EXPECT_EQ(odcinki[0].do_ - odcinki[0].od, static_cast<int>(p.komorki.size()));
    EXPECT_EQ(s.komorki(0).substr(0, p.komorki.size()), p.komorki);
    EXPECT_EQ(s.kursor_kolumna(), static_cast<int>(p.komorki.size()));
    EXPECT_EQ(dlugosc_utf8(p.tekst), p.komorki.size());
  }
  EXPECT_EQ(do_utf8(U"końca €😀"), "końca €😀");
  EXPECT_EQ(wycinek_utf8("Godzina końca alarmu", 8, 5), "końca");
  EXPECT_EQ(wycinek_utf8("ąę", 5, 1), "");
}

// A wide character takes two cells as a terminal gives it: never split at the row's end,
// and written over in half, blank in its other half too, which the write then covers.
// A combining mark goes in the cell of the character before it; a format character
// is never drawn.
TEST(Siatka, SzerokieZnaki) {
  const char32_t P = Siatka::prawa_polowa;
  {
    Siatka s;
    s.ustaw_kursor(10, 0);
    const auto o = s.pisz("茶e\u0301\u202ex\u200d");
    EXPECT_EQ(jako_pary(o), (Odcinki{{0, {10, 14}}}));
    EXPECT_EQ(s.komorki(0).substr(10, 4), (std::u32string{U'茶', P, U'e', U'x'}));
    EXPECT_EQ(s.laczace(0, 12), U"\u0301");
    EXPECT_EQ(s.kursor_kolumna(), 14);
    EXPECT_EQ(s.wiersz(0).substr(0, 10), std::string(10, ' '));
    EXPECT_EQ(wycinek_utf8(s.wiersz(0), 10, 4), "茶e\u0301x") << "the row as text: the wide one once";
    s.ustaw_kursor(12, 0);
    s.pisz("o");
    EXPECT_EQ(s.laczace(0, 12), U"") << "a cell written anew loses its marks";
  }
  {
    SCOPED_TRACE("marks with no character before them in the write, or heaped up");
    Siatka s;
    s.ustaw_kursor(0, 0);
    s.pisz("a");
    EXPECT_EQ(jako_pary(s.pisz("\u0301b\u0301\u0302\u0303\u0304\u0305\n\u0306")), (Odcinki{{0, {1, 2}}}));
    EXPECT_EQ(s.laczace(0, 0), U"");
    EXPECT_EQ(s.laczace(0, 1), U"\u0301\u0302\u0303\u0304");
    EXPECT_EQ(s.kursor_kolumna(), 0);
  }
  {
    SCOPED_TRACE("a mark after the last column's character, the screen scrolled under it");
    Siatka s;
    s.ustaw_kursor(79, 24);
    s.pisz("e\u0301");
    EXPECT_EQ(s.komorki(23)[79], U'e');
    EXPECT_EQ(s.laczace(23, 79), U"\u0301");
  }
  {
    Siatka s;
    s.ustaw_kursor(79, 0);
    EXPECT_EQ(jako_pary(s.pisz("茶")), (Odcinki{{0, {79, 80}}, {1, {0, 2}}}));
    EXPECT_EQ(s.komorki(0)[79], U' ');
    EXPECT_EQ(s.komorki(1).substr(0, 2), (std::u32string{U'茶', P}));
  }
  for (const int kolumna : {10, 11}) {
    SCOPED_TRACE(kolumna == 10 ? "its left half written over" : "its right half");
    Siatka s;
    s.ustaw_kursor(10, 0);
    s.pisz("茶\u0301");
    s.ustaw_kursor(kolumna, 0);
    EXPECT_EQ(jako_pary(s.pisz("a")), (Odcinki{{0, {10, 12}}}));
    EXPECT_EQ(s.komorki(0).substr(10, 2), kolumna == 10 ? U"a " : U" a");
    EXPECT_EQ(s.laczace(0, 10), U"");
  }
}

// Names in any script, held to what a terminal draws alike, each refusal with its
// reason and the character at fault.
TEST(Siatka, Nazwy) {
  const std::string rakiety15 = [] {
    std::string r;
    for (int i = 0; i < 15; ++i) r += "\U0001F680";
    return r;
  }();
  const struct {
    std::string nazwa;
    WadaNazwy wada;
    char32_t znak = 0;
  } nazwy[] = {
      {"herbata", WadaNazwy::brak},
      {"чай żółw", WadaNazwy::brak},
      {"z\u0307o\u0301\u0142w", WadaNazwy::brak},  // Polish with combining accents
      {"สวัสดี", WadaNazwy::brak},
      {"שָׁלוֹם", WadaNazwy::brak},
      {"नमस्ते", WadaNazwy::brak},
      {"\u2615\u23f0 kawa", WadaNazwy::brak},
      {std::string(30, 'a'), WadaNazwy::brak},
      {std::string(31, 'a'), WadaNazwy::dlugosc},
      {"茶茶茶茶茶茶茶茶茶茶茶茶茶茶茶", WadaNazwy::brak},  // 15 wide: 30 cells
      {"茶茶茶茶茶茶茶茶茶茶茶茶茶茶茶x", WadaNazwy::dlugosc},
      {rakiety15, WadaNazwy::brak},
      {rakiety15 + "x", WadaNazwy::dlugosc},
      {std::string(30, 'a') + "\u0301", WadaNazwy::brak},  // a mark takes no cell
      {"", WadaNazwy::dlugosc},
      {" herbata", WadaNazwy::dlugosc},
      {"herbata ", WadaNazwy::dlugosc},
      {"a\x1b]2;x", WadaNazwy::sterujacy, U'\x1b'},
      {"a\xc2\x9c", WadaNazwy::sterujacy, U'\x9c'},
      {"a\xc5", WadaNazwy::nie_utf8},
      {"a\xef\xbf\xbd", WadaNazwy::nierysowany, U'\uFFFD'},
      {"ab\u202ecd", WadaNazwy::formatujacy, U'\u202e'},
      {"a\u2066b", WadaNazwy::formatujacy, U'\u2066'},
      {"a\u061cb", WadaNazwy::formatujacy, U'\u061c'},
      {"a\u200bb", WadaNazwy::formatujacy, U'\u200b'},
      {"a\U000E0041", WadaNazwy::formatujacy, U'\U000E0041'},
      {"a\u2028b", WadaNazwy::formatujacy, U'\u2028'},
      {"\u0301a", WadaNazwy::nierysowany, U'\u0301'},
      {"a\u0301\u0302\u0303\u0304", WadaNazwy::brak},
      {"a\u0301\u0302\u0303\u0304\u0305", WadaNazwy::nierysowany, U'\u0305'},
      {"a\U0003FFFE", WadaNazwy::nierysowany, U'\U0003FFFE'},
      {"a\u0378", WadaNazwy::nierysowany, U'\u0378'},
  };
  for (const auto& n : nazwy) {
    const OcenaNazwy o = ocen_nazwe(n.nazwa);
    EXPECT_EQ(o.wada, n.wada) << n.nazwa;
    if (n.znak != 0) {
      EXPECT_EQ(o.znak, n.znak) << n.nazwa;
    }
    EXPECT_EQ(nazwa_poprawna(n.nazwa), n.wada == WadaNazwy::brak) << n.nazwa;
  }
}

// What goes to a terminal outside the grid: whole characters, controls marked or
// dropped, format characters never.
TEST(Siatka, TekstDoPokazania) {
  EXPECT_EQ(do_pokazania("żółw\u202e\x1b]2;\x07x\xc5"), "żółw?]2;?x\uFFFD");
  EXPECT_EQ(do_pokazania("a\tb\u200dc\u0301", 0), "abc\u0301");
  EXPECT_EQ(wiersze_do_pokazania("\nUsage:\x1b[31m\n\u2066x\n"), "\nUsage:?[31m\nx\n");
}

TEST(Siatka, OstatniWierszPrzewija) {
  Siatka s;
  s.ustaw_kursor(0, 0);
  s.pisz("gora");
  s.ustaw_kursor(0, 24);
  s.pisz("dol\n");
  EXPECT_TRUE(s.przewinieta());
  EXPECT_EQ(s.wiersz(23).substr(0, 4), "dol ");
  EXPECT_EQ(s.wiersz(0).substr(0, 4), "    ") << "the top row scrolled away";
  EXPECT_EQ(s.ostatni_zajety(), 23);
}

// What a terminal of a given size is sent for one write at a position.
std::string wyslane(int kolumny, int wiersze, int kolumna, int wiersz, const std::string& tekst) {
  Siatka s;
  Rysownik r;
  r.ustaw_rozmiar(kolumny, wiersze);
  std::string bajty;
  s.ustaw_kursor(kolumna, wiersz);
  r.zapisane(s, s.pisz(tekst), bajty);
  return bajty;
}

TEST(Rysownik, WierszeUcinaneNaKrawedziTerminala) {
  const struct {
    const char* opis;
    int kolumny, wiersze, kolumna, wiersz;
    std::string tekst, bajty;
  } przypadki[] = {
      {"a seconds field, as every second", 120, 30, 19, 3, "05", "\x1b[4;20H05"},
      {"past column 80 on a wider terminal: the 80-column wrap, not its own", 120, 30, 78, 0,
       "abcdef", "\x1b[1;79Hab\x1b[2;1Hcdef"},
      {"cut at a narrower right edge", 40, 30, 35, 2, "0123456789", "\x1b[3;36H01234"},
      {"wholly right of the edge: nothing", 40, 30, 49, 3, "Godzina", ""},
      {"the wrapped rest still shows on the next row", 40, 30, 78, 0, "abcdef", "\x1b[2;1Hcdef"},
      {"below the terminal's last row: nothing", 80, 12, 9, 12, "x", ""},
      {"unknown size counts as the screen's", 0, 0, 77, 20, "ab", "\x1b[21;78Hab"},
      // A letter of two bytes, a cell.
      {"cut just after a two-byte letter: the letter whole", 14, 25, 8, 2, "do końca", "\x1b[3;9Hdo koń"},
      {"cut just before it: none of its bytes", 13, 25, 8, 2, "do końca", "\x1b[3;9Hdo ko"},
      {"wrapped at 80 by characters, not bytes", 120, 30, 76, 0, "żółćę", "\x1b[1;77Hżółć\x1b[2;1Hę"},
      {"one column short of a wide character's right half: none of it", 11, 25, 9, 0, "x茶", "\x1b[1;10Hx"},
      {"a combining mark right after its letter, a format character never", 80, 25, 0, 0,
       "z\u0307\u200do\u0301\u202e", "\x1b[1;1Hz\u0307o\u0301"},
      {"cut after a letter with marks: the marks go with it", 2, 25, 0, 0, "ae\u0301x", "\x1b[1;1Hae\u0301"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(wyslane(p.kolumny, p.wiersze, p.kolumna, p.wiersz, p.tekst), p.bajty) << p.opis;
  }
}

// Rows the screen centres move right by half of what a wider terminal has beyond 80
// columns, the cursor on them too; other rows, a narrower terminal and a clear keep
// every column where it is.
TEST(Rysownik, SrodkowaneWierszeNaSzerszymTerminalu) {
  Siatka s;
  Rysownik r;
  s.srodkuj(16, 21);
  std::string bajty;
  const auto pisz = [&](int kolumny, int kolumna, int wiersz, const char* tekst) {
    r.ustaw_rozmiar(kolumny, 30);
    bajty.clear();
    s.ustaw_kursor(kolumna, wiersz);
    r.zapisane(s, s.pisz(tekst), bajty);
    r.kursor(s, bajty);
    return bajty;
  };
  EXPECT_EQ(pisz(100, 13, 16, "##"), "\x1b[17;24H##");
  EXPECT_EQ(pisz(141, 78, 20, "##"), "\x1b[21;109H##\x1b[22;1H") << "the 80-column wrap leaves the centred rows";
  EXPECT_EQ(pisz(140, 13, 15, "ab"), "\x1b[16;14Hab");
  EXPECT_EQ(pisz(60, 13, 16, "##"), "\x1b[17;14H##");
  EXPECT_EQ(pisz(80, 13, 16, "##"), "\x1b[17;14H##");
  s.wyczysc();
  EXPECT_EQ(pisz(100, 13, 16, "##"), "\x1b[17;14H##");
}

TEST(Rysownik, KolejneZapisyBezZbednychRuchow) {
  Siatka s;
  Rysownik r;
  r.ustaw_rozmiar(40, 25);
  std::string bajty;
  s.ustaw_kursor(9, 3);
  r.zapisane(s, s.pisz("0"), bajty);
  r.zapisane(s, s.pisz("5"), bajty);
  EXPECT_EQ(bajty, "\x1b[4;10H05") << "a write that goes on where the last ended moves nothing";
  bajty.clear();
  s.ustaw_kursor(38, 3);
  r.zapisane(s, s.pisz("ab"), bajty);
  r.zapisane(s, s.pisz("c"), bajty);
  s.ustaw_kursor(10, 3);
  r.zapisane(s, s.pisz("Z"), bajty);
  EXPECT_EQ(bajty, "\x1b[4;39Hab\x1b[4;11HZ")
      << "after the last column the terminal's cursor is not trusted";
}

// A clear is sent once for a terminal already blank from the last one: two screens that
// each clear before they draw send one clear between them. Anything written, the
// terminal's own echo, a new size or a redraw of the whole makes the next clear count.
TEST(Rysownik, JednoCzyszczenieNaRaz) {
  Siatka s;
  Rysownik r;
  std::string bajty;
  r.wyczyszczony(bajty);
  r.wyczyszczony(bajty);
  EXPECT_EQ(bajty, "\x1b[H\x1b[2J") << "the first clear of a run is always sent, a second at once is not";
  const struct {
    const char* opis;
    void (*miedzy)(Siatka&, Rysownik&, std::string&);
  } przypadki[] = {
      {"a write", [](Siatka& e, Rysownik& t, std::string& b) { t.zapisane(e, e.pisz("A"), b); }},
      {"the terminal's echo", [](Siatka&, Rysownik& t, std::string&) { t.zapomnij_kursor(); }},
      {"a new size", [](Siatka&, Rysownik& t, std::string&) { t.ustaw_rozmiar(100, 30); }},
  };
  for (const auto& p : przypadki) {
    bajty.clear();
    p.miedzy(s, r, bajty);
    bajty.clear();
    r.wyczyszczony(bajty);
    EXPECT_EQ(bajty, "\x1b[H\x1b[2J") << p.opis;
  }
  bajty.clear();
  r.calosc(s, bajty);
  EXPECT_EQ(bajty.rfind("\x1b[H\x1b[2J", 0), 0u) << "a redraw of the whole clears whatever the terminal shows";
}

TEST(Rysownik, CaloscWJednymKawalku) {
  Siatka s;
  s.ustaw_kursor(9, 2);
  s.pisz("Czas do konca alarmu");
  s.ustaw_kursor(49, 2);
  s.pisz("Godzina konca alarmu");
  s.ustaw_kursor(14, 4);
  Rysownik r;
  r.ustaw_rozmiar(60, 3);
  std::string bajty;
  r.calosc(s, bajty);
  EXPECT_EQ(bajty, "\x1b[H\x1b[2J\x1b[3;10HCzas do konca alarmu" + std::string(20, ' ') + "Godzina kon\x1b[3;15H")
      << "rows cut, rows below the terminal left out, the cursor back (held to the last row)";
}

}  // namespace
