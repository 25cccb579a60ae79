// Names in every script, as a terminal draws them. What fits is decided by a terminal
// emulator's own widths (libvterm's), measured here, not by a copy of the program's
// table: a name the emulator draws in 30 cells is taken and shown whole on its row, one
// drawn in more is refused before the terminal is touched.
#include <sys/wait.h>
#include <vterm.h>

#include <cstring>

#include "console/znaki.h"
#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

struct Rysunek {
  int komorek;        // the cells the cursor moved over
  std::string tekst;  // those cells as Terminal::komorki reads them
};

// The text written from the top-left corner of a fresh emulator.
Rysunek jak_rysuje_emulator(const std::string& tekst) {
  VTerm* vt = vterm_new(5, 200);
  vterm_set_utf8(vt, 1);
  VTermScreen* ekran = vterm_obtain_screen(vt);
  vterm_screen_reset(ekran, 1);
  vterm_input_write(vt, tekst.data(), tekst.size());
  VTermPos kursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt), &kursor);
  Rysunek r{kursor.col, {}};
  for (int k = 0; k < kursor.col; ++k) {
    VTermScreenCell komorka{};
    vterm_screen_get_cell(ekran, VTermPos{0, k}, &komorka);
    if (komorka.chars[0] == 0xffffffffu) continue;  // a wide character's right half
    for (int z = 0; z < VTERM_MAX_CHARS_PER_CELL && komorka.chars[z] != 0; ++z) {
      dopisz_utf8(r.tekst, static_cast<char32_t>(komorka.chars[z]));
    }
  }
  vterm_free(vt);
  return r;
}

int status_wersji_z_nazwa(const std::string& nazwa) {
  Katalog k;
  std::vector<std::string> polecenie = sciezka_budzika();
  polecenie.insert(polecenie.end(), {"--nazwa", nazwa, "--version"});
  Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), {{"LANG", "C.UTF-8"}}));
  return t.czekaj_na_koniec();
}

TEST(Znaki, NazwyWKazdymPismieJakJeRysujeTerminal) {
  const struct {
    const char* opis;
    std::string jednostka;  // repeated as often as fits in 30 cells
  } pisma[] = {
      {"Polish with combining accents (NFD)", "z\u0307o\u0301\u0142w"},
      {"Thai, its vowels and tone marks above", "สวัสดี"},
      {"Hebrew with points", "שָׁלוֹם"},
      {"Devanagari, its virama and vowel signs", "नमस्ते"},
      {"CJK", "茶"},
      {"Hangul from its jamo", "\u1100\u1161\u11a8"},
      {"emoji", "\U0001F680\u23F0\u2615"},
      {"Latin and Cyrillic", "herbata-чай"},
  };
  for (const auto& p : pisma) {
    SCOPED_TRACE(p.opis);
    const int szerokosc = jak_rysuje_emulator(p.jednostka).komorek;
    ASSERT_GT(szerokosc, 0);
    std::string nazwa;
    for (int i = 0; i < 30 / szerokosc; ++i) nazwa += p.jednostka;
    const Rysunek rysunek = jak_rysuje_emulator(nazwa);
    ASSERT_LE(rysunek.komorek, 30);

    EXPECT_EQ(status_wersji_z_nazwa(nazwa), 0) << "drawn in " << rysunek.komorek << " cells: taken";
    const int za_dluga = status_wersji_z_nazwa(nazwa + p.jednostka);
    ASSERT_TRUE(WIFEXITED(za_dluga));
    EXPECT_EQ(WEXITSTATUS(za_dluga), 2) << "drawn in " << rysunek.komorek + szerokosc << " cells: refused";

    // On the screen: at its place on row 5, whole, and nothing past the 80 columns
    // wrapped onto row 6.
    Katalog k;
    k.zapisz_zbior("0");
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), {"-o", "25m", "-n", nazwa});
    Terminal::Opcje rozmiar;
    rozmiar.kolumny = 80;
    rozmiar.wiersze = 25;
    Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), {{"LANG", "C.UTF-8"}}), nullptr, rozmiar);
    EXPECT_TRUE(t.czekaj_na([&] { return t.komorki(50, 5, 31) == rysunek.tekst + std::string(31 - rysunek.komorek, ' '); }))
        << t.ekran();
    EXPECT_EQ(t.komorki(1, 6, 80), std::string(80, ' ')) << t.ekran();
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
    const std::string zbior = k.zbior();
    EXPECT_NE(zbior.find("\n" + nazwa), std::string::npos) << "stored as typed";
  }
}

// Characters that are invisible yet reorder or join the text around them are refused
// on the command line, and one planted in the file never reaches the terminal: not the
// screen, not the title.
TEST(Znaki, ZnakiFormatujaceNigdyNieDocierajaDoTerminala) {
  for (const char* znak : {"\u202e", "\u2067", "\u061c", "\u200b", "\U000E0041"}) {
    SCOPED_TRACE(znak);
    const int status = status_wersji_z_nazwa(std::string("ab") + znak + "cd");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);

    Katalog k;
    k.zapisz_zbior(std::to_string(teraz_utc() + korekta_zegara + 600) + "\nab" + znak + "cd\n");
    Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), {{"LANG", "C.UTF-8"}, {"TERM", "xterm-256color"}}));
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
    EXPECT_EQ(t.wszystko_wypisane().find(znak), std::string::npos);
  }
}

// A terminal in ISO-8859-2: a name typed in its bytes is read as the letters they are,
// stored in UTF-8 (so the file moves between terminals), and sent back in the
// terminal's bytes, on the screen and in the title. A character it has none for
// (planted in the file), a combining accent too, shows as "?", taking the one cell "?"
// takes.
TEST(Znaki, NazwaWZestawieTerminala) {
  const std::map<std::string, std::string> latin2 = {{"LANG", "pl_PL.ISO-8859-2"}, {"TERM", "xterm-256color"}};
  {
    SCOPED_TRACE("typed in Latin-2");
    Katalog k;
    k.zapisz_zbior("0");
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), {"-o", "25m", "-n", "\xbf\xf3\xb3w"});
    Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), latin2));
    ASSERT_TRUE(t.czekaj_na([&] { return t.wszystko_wypisane().find(" \xbf\xf3\xb3w\x1b\\") != std::string::npos; }))
        << "the title, in Latin-2: " << t.wszystko_wypisane();
    EXPECT_NE(t.wszystko_wypisane().find("\x1b[5;50H\xbf\xf3\xb3w"), std::string::npos) << t.wszystko_wypisane();
    EXPECT_EQ(t.wszystko_wypisane().find("\xc5\xbc"), std::string::npos) << "no UTF-8 to a Latin-2 terminal";
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
    EXPECT_NE(k.zbior().find("\n\xc5\xbc\xc3\xb3\xc5\x82w"), std::string::npos) << k.zbior();
  }
  {
    SCOPED_TRACE("a letter Latin-2 has not, planted in the file");
    Katalog k;
    k.zapisz_zbior(std::to_string(teraz_utc() + korekta_zegara + 600) + "\n\u8336e\u0301x\n");
    Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), latin2));
    ASSERT_TRUE(t.czekaj_na([&] { return t.wszystko_wypisane().find("\x1b[5;50H?e?x") != std::string::npos; }))
        << t.wszystko_wypisane();
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
  }
}

}  // namespace
