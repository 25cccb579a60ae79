/*
 * Keeps a fixed grid of characters and a cursor inside it; writing wraps at the right edge,
 * scrolls at the bottom, and returns the written cells as half-open spans.
 */
#include "console/siatka.h"

#include <algorithm>

#include "console/znaki.h"

void Siatka::wyczysc() {
  komorki_.assign(wiersze, std::u32string(kolumny, U' '));
  x_ = y_ = 0;
}

void Siatka::ustaw_kursor(int kolumna, int wiersz) {
  x_ = std::clamp(kolumna, 0, kolumny - 1);
  y_ = std::clamp(wiersz, 0, wiersze - 1);
}

void Siatka::nowy_wiersz() {
  x_ = 0;
  if (++y_ == wiersze) {
    komorki_.erase(komorki_.begin());
    komorki_.emplace_back(kolumny, U' ');
    y_ = wiersze - 1;
    // Rows have moved up by one, so spans pisz gathered earlier in the same call still carry the
    // old row numbers.
    przewinieta_ = true;
  }
}

std::vector<Siatka::Odcinek> Siatka::pisz(std::string_view tekst) {
  std::vector<Odcinek> odcinki;
  for (char32_t c : z_utf8(tekst)) {
    if (c == U'\n') {
      nowy_wiersz();
      continue;
    }
    if (sterujacy(c)) c = U'?';
    // After a scroll the row number can repeat; the column test still splits the spans, since one
    // ended at kolumny and the next starts at 0.
    if (odcinki.empty() || odcinki.back().wiersz != y_ || odcinki.back().do_ != x_) odcinki.push_back({y_, x_, x_});
    komorki_[static_cast<std::size_t>(y_)][static_cast<std::size_t>(x_)] = c;
    ++odcinki.back().do_;
    // The console's own wrap: the cursor leaves the last column at once.
    if (++x_ == kolumny) nowy_wiersz();
  }
  return odcinki;
}

// Searches from the bottom up; a blank grid gives -1.
int Siatka::ostatni_zajety() const {
  for (int w = wiersze - 1; w >= 0; --w)
    if (komorki_[static_cast<std::size_t>(w)].find_first_not_of(U' ') != std::u32string::npos) return w;
  return -1;
}

std::string Siatka::wiersz(int nr) const { return do_utf8(komorki(nr)); }
