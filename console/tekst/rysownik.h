// The screen's view (console/tekst/widok.h) as bytes for a terminal: cursor moves, the text
// in UTF-8, a clear; only bytes come out, no terminal is touched. It knows where the
// terminal's cursor stands, so a write that follows another in place moves nothing.
#pragma once

#include <string>
#include <vector>

#include "console/tekst/siatka.h"
#include "console/tekst/widok.h"

class Rysownik {
 public:
  // The terminal's size; 0 (unknown) counts as the screen's own.
  void ustaw_rozmiar(int kolumny, int wiersze);
  int kolumny() const { return widok_.kolumny(); }
  int wiersze() const { return widok_.wiersze(); }
  const Widok& widok() const { return widok_; }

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
  Widok widok_;
  int tx_ = -1;  // where the terminal's cursor stands, -1 when unknown
  int ty_ = -1;
  bool czysty_ = false;  // the terminal is blank: cleared, and nothing written since
};
