#include "console/tekst/siatka.h"

#include <algorithm>

#include "console/tekst/znaki.h"

void Siatka::wyczysc() {
  komorki_.assign(wiersze, std::u32string(kolumny, U' '));
  laczace_.clear();
  x_ = y_ = 0;
  srodkuj(0, 0);
}

void Siatka::ustaw_kursor(int kolumna, int wiersz) {
  x_ = std::clamp(kolumna, 0, kolumny - 1);
  y_ = std::clamp(wiersz, 0, wiersze - 1);
}

bool Siatka::nowy_wiersz() {
  x_ = 0;
  if (++y_ == wiersze) {
    komorki_.erase(komorki_.begin());
    komorki_.emplace_back(kolumny, U' ');
    std::erase_if(laczace_, [](const Znaczki& z) { return z.wiersz == 0; });
    for (Znaczki& z : laczace_) --z.wiersz;
    y_ = wiersze - 1;
    przewinieta_ = true;
    srodkuj(0, 0);
    return true;
  }
  return false;
}

std::vector<Siatka::Odcinek> Siatka::pisz(std::string_view tekst) {
  std::vector<Odcinek> odcinki;
  // The right half of a wide character whose left half was just written over: blanked
  // at once, and part of this write unless the next character lands on it.
  int osierocona = -1;
  const auto dopisz_osierocona = [&] {
    if (osierocona >= 0) ++odcinki.back().do_;
    osierocona = -1;
  };
  // The cell the last character of this write went to, for the marks after it.
  int ostatni_x = -1;
  int ostatni_y = -1;
  const auto postaw = [&](char32_t z) {
    std::u32string& wiersz = komorki_[static_cast<std::size_t>(y_)];
    const std::size_t x = static_cast<std::size_t>(x_);
    if (odcinki.empty() || odcinki.back().wiersz != y_ || odcinki.back().do_ != x_) odcinki.push_back({y_, x_, x_});
    if (osierocona == x_) osierocona = -1;
    // Over the right half of a wide character: a terminal erases all of it, and so
    // does the grid, its left half blank and written too.
    if (z != prawa_polowa && wiersz[x] == prawa_polowa && odcinki.back().od == x_ && x_ > 0) {
      wiersz[x - 1] = U' ';
      bez_laczacych(y_, x_ - 1);
      --odcinki.back().od;
    }
    // Over its left half (with anything, a wide character's own right half too): the
    // right half goes blank.
    if (wiersz[x] != prawa_polowa && x + 1 < wiersz.size() && wiersz[x + 1] == prawa_polowa) {
      wiersz[x + 1] = U' ';
      osierocona = x_ + 1;
    }
    wiersz[x] = z;
    bez_laczacych(y_, x_);
    if (z != prawa_polowa) ostatni_x = x_, ostatni_y = y_;
    ++odcinki.back().do_;
    // The console's own wrap: the cursor leaves the last column at once.
    if (++x_ == kolumny && nowy_wiersz() && --ostatni_y < 0) ostatni_x = -1;
  };
  for (char32_t c : z_utf8(tekst)) {
    if (c == U'\n') {
      dopisz_osierocona();
      nowy_wiersz();
      ostatni_x = -1;
      continue;
    }
    if (sterujacy(c)) c = U'?';
    if (formatujacy(c)) continue;
    if (ma_znak_ != nullptr && !ma_znak_(c)) c = U'?';
    if (laczacy(c)) {
      // In the cell of the character before: a terminal draws it there too. With none
      // in this write it is left out, so nothing shifts.
      if (ostatni_x < 0) continue;
      const auto jest = std::find_if(laczace_.begin(), laczace_.end(), [&](const Znaczki& z) {
        return z.wiersz == ostatni_y && z.kolumna == ostatni_x;
      });
      if (jest == laczace_.end()) {
        laczace_.push_back({ostatni_y, ostatni_x, std::u32string(1, c)});
      } else if (jest->znaki.size() < najwiecej_laczacych) {
        jest->znaki += c;
      }
      continue;
    }
    const int szerokosc = szerokosc_znaku(c);
    // A wide character never splits at the row's end: it starts the next row, as on a
    // terminal, the last cell left blank.
    if (szerokosc == 2 && x_ == kolumny - 1) postaw(U' ');
    postaw(c);
    if (szerokosc == 2) postaw(prawa_polowa);
  }
  dopisz_osierocona();
  return odcinki;
}

void Siatka::bez_laczacych(int wiersz, int kolumna) {
  if (laczace_.empty()) return;
  std::erase_if(laczace_, [&](const Znaczki& z) { return z.wiersz == wiersz && z.kolumna == kolumna; });
}

const std::u32string& Siatka::laczace(int wiersz, int kolumna) const {
  static const std::u32string zadnych;
  for (const Znaczki& z : laczace_) {
    if (z.wiersz == wiersz && z.kolumna == kolumna) return z.znaki;
  }
  return zadnych;
}

int Siatka::ostatni_zajety() const {
  for (int w = wiersze - 1; w >= 0; --w)
    if (komorki_[static_cast<std::size_t>(w)].find_first_not_of(U' ') != std::u32string::npos) return w;
  return -1;
}

std::string Siatka::wiersz(int nr) const { return tekst(nr, 0, kolumny); }

std::string Siatka::tekst(int wiersz, int od, int do_) const {
  if (tnie_szeroki(wiersz, do_)) --do_;
  std::string wynik;
  for (int k = std::max(od, 0); k < std::min(do_, kolumny); ++k) {
    const char32_t z = komorki(wiersz)[static_cast<std::size_t>(k)];
    if (z == prawa_polowa) continue;  // sent with its left half
    dopisz_utf8(wynik, z);
    for (const char32_t znaczek : laczace(wiersz, k)) dopisz_utf8(wynik, znaczek);
  }
  return wynik;
}
