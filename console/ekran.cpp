/*
 * Screen positions counted from 1 become the console's cursor counted from 0, which all the
 * writing here shares.
 */
#include "console/ekran.h"

#include <string>

#include "console/konsola.h"

void gotoxy(int x, int y) { konsola::ustaw_kursor(x - 1, y - 1); }

void pisz_xy(int x, int y, std::string_view tekst) {
  gotoxy(x, y);
  konsola::pisz(tekst);
}

void wyczysc_xy(int x, int y, int ile) { pisz_xy(x, y, std::string(static_cast<std::size_t>(ile), ' ')); }

KursorZostaje::KursorZostaje() {
  const konsola::Polozenie p = konsola::kursor();
  kolumna_ = p.kolumna;
  wiersz_ = p.wiersz;
}
// Saved counting from 0, so it bypasses gotoxy, which would subtract 1 again.
KursorZostaje::~KursorZostaje() { konsola::ustaw_kursor(kolumna_, wiersz_); }

void pisz_pole(std::int32_t n) {
  if (n <= 9) konsola::pisz("0");
  konsola::pisz(std::to_string(n));
}

// Must keep the same n <= 9 test as pisz_pole: -5 prints as 0-5, 2 characters plus 1.
int szerokosc_pola(std::int32_t n) {
  return static_cast<int>(std::to_string(n).size()) + (n <= 9 ? 1 : 0);
}
