/*
 * Fits runs of grid cells to the terminal's size. zajete picks the runs of a full repaint, kawalki
 * clips runs and turns them into placed text, and kursor adds the same centring shift.
 */
#include "console/tekst/widok.h"

#include <algorithm>

std::vector<Widok::Kawalek> Widok::kawalki(const Siatka& ekran, const std::vector<Siatka::Odcinek>& odcinki) const {
  std::vector<Kawalek> wynik;
  for (const auto& o : odcinki) {
    const int przes = ekran.przesuniecie(o.wiersz, kolumny_);
    // Still in grid columns: at 100 wide a centred row has przes 10 and may reach 80; at 60 wide
    // it ends at 60.
    const int do_ = std::min(o.do_, std::min(kolumny_ - przes, Siatka::kolumny));
    if (o.wiersz >= wiersze_ || o.od >= do_) continue;
    // Cut between cells, never inside a character: a wide one whose right half lies
    // past the edge is not sent, or the terminal would wrap it.
    const bool na_krawedzi = ekran.tnie_szeroki(o.wiersz, do_) || do_ + przes >= kolumny_;
    wynik.push_back({o.od + przes, o.wiersz, ekran.tekst(o.wiersz, o.od, do_), na_krawedzi ? -1 : do_ + przes});
  }
  return wynik;
}

std::vector<Siatka::Odcinek> Widok::zajete(const Siatka& ekran) const {
  std::vector<Siatka::Odcinek> wynik;
  const int szerokosc = std::min(kolumny_, Siatka::kolumny);
  for (int w = 0; w < std::min(wiersze_, Siatka::wiersze); ++w) {
    const std::u32string& wiersz = ekran.komorki(w);
    const std::size_t od = wiersz.find_first_not_of(U' ');
    if (od == std::u32string::npos || static_cast<int>(od) >= szerokosc) continue;
    // A wide character's right half is U'\0', not a blank, so a row ending in one counts both its
    // cells.
    const std::size_t do_ = std::min(wiersz.find_last_not_of(U' ') + 1, static_cast<std::size_t>(szerokosc));
    wynik.push_back({w, static_cast<int>(od), static_cast<int>(do_)});
  }
  return wynik;
}

Widok::Miejsce Widok::kursor(const Siatka& ekran) const {
  // Column 70 on a 60-column terminal is held at 59.
  return {std::min(ekran.kursor_kolumna() + ekran.przesuniecie(ekran.kursor_wiersz(), kolumny_), kolumny_ - 1),
          std::min(ekran.kursor_wiersz(), wiersze_ - 1)};
}
