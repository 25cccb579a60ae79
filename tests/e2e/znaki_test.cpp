// Names in every script, as a terminal draws them. What fits is decided by a terminal
// emulator's own widths (libvterm's), measured here, not by a copy of the program's
// table: a name the emulator draws in 30 cells is taken and shown whole on its row, one
// drawn in more is refused before the terminal is touched.
#include <sys/wait.h>
#include <vterm.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <set>

#include "console/tekst/znaki.h"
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

// Every character's cells in the program's table (made from the Unicode data), held
// against the two other counts the terminals here draw by: the C library's wcwidth
// (which tmux and the terminals asking it follow) and libvterm's. Where the C library
// counts otherwise, a name holding the character is refused, the program asking the
// C library itself; flags' halves are refused everywhere. Where only libvterm counts
// otherwise, the reason is listed below: its tables are older than the data.
TEST(Znaki, SzerokosciJakUBibliotekiCIEmulatora) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  ustaw_szerokosc_systemu([](char32_t z) { return ::wcwidth(static_cast<wchar_t>(z)); });
  // The Unicode version each character came in (DerivedAge.txt).
  std::map<char32_t, std::string> wiek;
  {
    std::ifstream dane(BUDZIK_UNICODE_DIR "/DerivedAge.txt");
    ASSERT_TRUE(dane.good());
    for (std::string wiersz; std::getline(dane, wiersz);) {
      wiersz = wiersz.substr(0, wiersz.find('#'));
      const auto srednik = wiersz.find(';');
      if (srednik == std::string::npos) continue;
      const std::string zakres = wiersz.substr(0, srednik);
      std::string wersja = wiersz.substr(srednik + 1);
      wersja.erase(std::remove(wersja.begin(), wersja.end(), ' '), wersja.end());
      const auto kropki = zakres.find("..");
      const char32_t od = static_cast<char32_t>(std::stoul(zakres.substr(0, kropki), nullptr, 16));
      const char32_t do_ = kropki == std::string::npos ? od : static_cast<char32_t>(std::stoul(zakres.substr(kropki + 2), nullptr, 16));
      for (char32_t z = od; z <= do_; ++z) wiek[z] = wersja;
    }
  }
  const auto po = [&](char32_t z, double wersja) { return wiek.count(z) != 0 && std::stod(wiek[z]) > wersja; };
  // libvterm 0.1.4 counts by Markus Kuhn's tables: its marks are Unicode 5.0's, its wide
  // ranges Unicode 9.0's.
  const std::set<char32_t> znaczki_od_5_0 = {0x1885, 0x1886, 0x1A1B, 0xA802};  // made marks since
  const std::set<char32_t> nie_znaczki_od_5_0 = {0x06DE, 0x1734};  // marks no more
  const auto powod_emulatora = [&](char32_t z, int tablica, int emulator) -> const char* {
    if (tablica == 0 && emulator == 1 && (po(z, 5.0) || znaczki_od_5_0.count(z) != 0)) return "a mark newer than its table";
    if (tablica == 1 && emulator == 0 && nie_znaczki_od_5_0.count(z) != 0) return "a mark no more";
    if (tablica == 2 && emulator == 1 && po(z, 9.0)) return "wide, newer than its table";
    if (tablica == 0 && emulator == 2 && ((z >= 0x302A && z <= 0x302D) || z == 0x3099 || z == 0x309A))
      return "a wide mark: it lets wide win";
    if (tablica == 1 && emulator == 2 && (z == 0x1F93B || z == 0x1F946)) return "it takes the block 1F900-1F9FF as wide";
    return nullptr;
  };

  VTerm* vt = vterm_new(5, 200);
  vterm_set_utf8(vt, 1);
  vterm_screen_reset(vterm_obtain_screen(vt), 1);
  VTermState* stan = vterm_obtain_state(vt);
  int odrzucone = 0;
  int wymienione = 0;
  for (char32_t z = 0xA0; z <= 0x10FFFF; ++z) {
    if ((z >= 0xD800 && z <= 0xDFFF) || !przypisany(z) || formatujacy(z) || sterujacy(z)) continue;
    const int tablica = szerokosc_znaku(z);
    const int biblioteka = ::wcwidth(static_cast<wchar_t>(z));
    std::string bajty = "\x1b[H\x1b[2Ka";
    dopisz_utf8(bajty, z);
    bajty += 'b';
    vterm_input_write(vt, bajty.data(), bajty.size());
    VTermPos kursor{};
    vterm_state_get_cursorpos(stan, &kursor);
    const int emulator = kursor.col - 2;  // between "a" and "b"
    std::string nazwa = "a";
    dopisz_utf8(nazwa, z);
    nazwa += 'b';
    const OcenaNazwy ocena = ocen_nazwe(nazwa);
    char kod[16];
    std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(z));
    if (tablica != biblioteka || (z >= 0x1F1E6 && z <= 0x1F1FF)) {
      EXPECT_EQ(ocena.wada, WadaNazwy::nierysowany) << kod << ": " << tablica << " cells here, " << biblioteka
                                                    << " to the C library";
      EXPECT_EQ(ocena.znak, z) << kod;
      ++odrzucone;
    } else if (tablica != emulator) {
      EXPECT_NE(powod_emulatora(z, tablica, emulator), nullptr)
          << kod << ": " << tablica << " cells here and to the C library, " << emulator << " to libvterm";
      ++wymienione;
    }
  }
  vterm_free(vt);
  ustaw_szerokosc_systemu(nullptr);
  // What the count found, as it stands with Debian 12's data, C library and libvterm:
  // each group above met, none of them empty.
  EXPECT_GT(odrzucone, 0);
  EXPECT_GT(wymienione, 0);
  for (const char32_t z : {U'\u3099', U'\u302A'}) EXPECT_EQ(szerokosc_znaku(z), 0) << "a mark, though East Asian Wide";
}

// Names the C library and the Unicode data count differently, or a flag, are refused by
// the program itself, in a UTF-8 locale: 30 hexagrams would spill onto the next row.
TEST(Znaki, NazwaRysowanaRozniePrzezTerminaleOdrzucona) {
  for (const char* nazwa : {"\u4DC0\u4DC0", "\u3248", "\U0001F1F5\U0001F1F1", "herbata \U0001F1EA\U0001F1FA"}) {
    SCOPED_TRACE(nazwa);
    Katalog k;
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), {"--nazwa", nazwa, "--version"});
    Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), {{"LANG", "C.UTF-8"}}));
    const int status = t.czekaj_na_koniec();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(t.wszystko_wypisane().find("U+"), std::string::npos) << t.wszystko_wypisane();
  }
}

// Blank names, or names blank at an end, by any script's blanks and the fillers that
// show nothing, are refused.
TEST(Znaki, NazwaNiewidocznaOdrzucona) {
  for (const char* nazwa : {"\u00A0", "\u3000", "\u3164", "\u2800", "x\u2003", "\u3000x", "\u115F", "\uFFA0"}) {
    SCOPED_TRACE(nazwa);
    EXPECT_EQ(ocen_nazwe(nazwa).wada, WadaNazwy::dlugosc);
    const int status = status_wersji_z_nazwa(nazwa);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
  }
  EXPECT_EQ(ocen_nazwe("x\u3000y").wada, WadaNazwy::brak) << "a blank inside is a name's own";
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
