// How the program's 80-column screen shows on a terminal of any size, every platform
// alike: cell for cell from the top-left (the rows the screen centres, centred on a
// wider terminal), every row cut at the terminal's right edge instead of wrapping a
// second time and never inside a character, rows below its height left out; the cursor
// where the screen's stands, and at the end under the content. The POSIX terminal
// makes bytes of it (console/tekst/rysownik.h), the Windows console calls.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "console/tekst/siatka.h"

class Widok {
 public:
  // The terminal's size; 0 (unknown) counts as the screen's own.
  void ustaw_rozmiar(int kolumny, int wiersze) {
    kolumny_ = kolumny > 0 ? kolumny : Siatka::kolumny;
    wiersze_ = wiersze > 0 ? wiersze : Siatka::wiersze;
  }
  int kolumny() const { return kolumny_; }
  int wiersze() const { return wiersze_; }

  // A run of cells as the terminal is to show it: at this column and row of the
  // terminal, this text (whole characters, UTF-8), the terminal's cursor after it at
  // kolumna_po, or -1 where the terminal decides (at its last column the cursor waits
  // to wrap; a wide character left out at the edge).
  struct Kawalek {
    int kolumna;
    int wiersz;
    std::string tekst;
    int kolumna_po;
  };
  // What these cells of the screen show on the terminal, in order.
  std::vector<Kawalek> kawalki(const Siatka& ekran, const std::vector<Siatka::Odcinek>& odcinki) const;
  // Every row that holds text: what a whole repaint sends after its clear.
  std::vector<Siatka::Odcinek> zajete(const Siatka& ekran) const;
  // The terminal's cursor for the screen's, held within the terminal.
  struct Miejsce {
    int kolumna;
    int wiersz;
  };
  Miejsce kursor(const Siatka& ekran) const;
  // The row under the screen's content (the last row when the content reaches it):
  // where the cursor goes for the shell once the program ends.
  int pod_zawartoscia(const Siatka& ekran) const { return pod_wierszem(ekran.ostatni_zajety()); }
  int pod_wierszem(int wiersz) const { return std::min(wiersz + 1, wiersze_ - 1); }

 private:
  int kolumny_ = Siatka::kolumny;
  int wiersze_ = Siatka::wiersze;
};
