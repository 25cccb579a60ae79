// The program's screen as a grid of cells, one character of any script a cell (a wide
// one two, its combining marks in its own): 80 columns and 25 rows, as on the console
// it was made for. Writing past the last column continues on the next row; writing past
// the last row scrolls. Both the POSIX terminal and the test double keep one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/tekst/znaki.h"

class Siatka {
 public:
  static constexpr int kolumny = 80;
  static constexpr int wiersze = 25;

  // Cells written by one write, on one row: [od, do) of row `wiersz`, all 0-based.
  struct Odcinek {
    int wiersz;
    int od;
    int do_;
  };

  Siatka() { wyczysc(); }

  // Blank, cursor at the top-left cell.
  void wyczysc();
  // The terminal's character set, where it is not all of Unicode (a Latin-2 terminal):
  // a character it has not takes a cell as "?", which is what it is sent as, so
  // nothing after it shifts. nullptr: every character.
  void ustaw_zestaw(bool (*ma_znak)(char32_t)) { ma_znak_ = ma_znak; }
  // 0-based; a position off the screen is held to its edge.
  void ustaw_kursor(int kolumna, int wiersz);
  // UTF-8 text at the cursor, a character a cell (a wide one two); a combining mark
  // joins the character this write put before it (with none, or past
  // najwiecej_laczacych, it is left out), a format character is never drawn; "\n"
  // starts the next row, and any other control character shows as "?", never
  // reaching a terminal. Returns the runs
  // of cells written, in order. `przewinieta` is set when the screen scrolled, which
  // moves every row.
  std::vector<Odcinek> pisz(std::string_view tekst);

  // A wide character takes two cells: itself, then this.
  static constexpr char32_t prawa_polowa = U'\0';
  const std::u32string& komorki(int nr) const { return komorki_[static_cast<std::size_t>(nr)]; }
  // The combining marks drawn in a cell, after its character.
  const std::u32string& laczace(int wiersz, int kolumna) const;
  // The row as UTF-8 text, all its characters (a wide one once, marks after theirs).
  std::string wiersz(int nr) const;
  // Cells [od, do_) of a row as a terminal is sent them, in UTF-8: each character once
  // (a wide one at its left half), its marks after it. A wide character whose right
  // half lies at do_ is left out, so a row cut there is never cut inside a character.
  std::string tekst(int wiersz, int od, int do_) const;
  // Whether a cut at column `do_` of the row falls inside a wide character.
  bool tnie_szeroki(int wiersz, int do_) const {
    return do_ > 0 && do_ < kolumny && komorki(wiersz)[static_cast<std::size_t>(do_)] == prawa_polowa;
  }
  // Rows [od, do_) are laid out in the 80 columns to be shown centred on a wider
  // terminal (the big digits): a view adds przesuniecie to their columns. A clear
  // forgets it; so does a scroll, which moves the rows.
  void srodkuj(int od, int do_) {
    srodek_od_ = od;
    srodek_do_ = do_;
  }
  int przesuniecie(int wiersz, int kolumny_terminala) const {
    const bool srodkowany = wiersz >= srodek_od_ && wiersz < srodek_do_;
    return srodkowany && kolumny_terminala > kolumny ? (kolumny_terminala - kolumny) / 2 : 0;
  }
  int kursor_kolumna() const { return x_; }
  int kursor_wiersz() const { return y_; }
  // The lowest row holding anything but blanks, or -1 on a blank screen.
  int ostatni_zajety() const;
  bool przewinieta() const { return przewinieta_; }
  void zapomnij_przewiniecie() { przewinieta_ = false; }

 private:
  bool nowy_wiersz();  // true when the screen scrolled
  std::vector<std::u32string> komorki_;
  // The few cells that hold marks, kept apart: most screens have none, and a string
  // for each of the 2000 cells would cost the grid more than its characters.
  struct Znaczki {
    int wiersz;
    int kolumna;
    std::u32string znaki;
  };
  std::vector<Znaczki> laczace_;
  void bez_laczacych(int wiersz, int kolumna);
  int x_ = 0;
  int y_ = 0;
  int srodek_od_ = 0;
  int srodek_do_ = 0;
  bool przewinieta_ = false;
  bool (*ma_znak_)(char32_t) = nullptr;
};
