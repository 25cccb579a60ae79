// Shows the program's 80-column screen on a terminal of any size: cell for cell from
// the top-left (the rows the screen centres, centred on a wider terminal), every row
// cut at the terminal's right edge instead of wrapping a second time, rows below its
// height left out. Only bytes come out, UTF-8; no terminal is
// touched.
#pragma once

#include <string>
#include <vector>

#include "console/siatka.h"

class Rysownik {
 public:
  // The terminal's size; 0 (unknown) counts as the screen's own.
  void ustaw_rozmiar(int kolumny, int wiersze);
  int kolumny() const { return kolumny_; }
  int wiersze() const { return wiersze_; }

  // The screen was cleared. A terminal already blank from the last clear, nothing
  // written on it since, is sent nothing: two clears in a row are one.
  void wyczyszczony(std::string& wyjscie);
  // These cells of the screen were written.
  void zapisane(const Siatka& ekran, const std::vector<Siatka::Odcinek>& odcinki, std::string& wyjscie);
  // The terminal moved its cursor itself (it echoed typing): place it anew next time.
  void zapomnij_kursor() {
    tx_ = ty_ = -1;
    czysty_ = false;
  }
  // The terminal's cursor to the screen's, where that is on the terminal.
  void kursor(const Siatka& ekran, std::string& wyjscie);
  // The whole screen anew: clear, every row that holds text, the cursor back.
  void calosc(const Siatka& ekran, std::string& wyjscie);

 private:
  void idz(int kolumna, int wiersz, std::string& wyjscie);
  int kolumny_ = Siatka::kolumny;
  int wiersze_ = Siatka::wiersze;
  int tx_ = -1;  // where the terminal's cursor stands, -1 when unknown
  int ty_ = -1;
  bool czysty_ = false;  // the terminal is blank: cleared, and nothing written since
};
