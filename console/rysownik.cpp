#include "console/rysownik.h"

#include <algorithm>

#include "console/znaki.h"

void Rysownik::ustaw_rozmiar(int kolumny, int wiersze) {
  kolumny_ = kolumny > 0 ? kolumny : Siatka::kolumny;
  wiersze_ = wiersze > 0 ? wiersze : Siatka::wiersze;
  tx_ = ty_ = -1;
  czysty_ = false;
}

void Rysownik::idz(int kolumna, int wiersz, std::string& wyjscie) {
  if (kolumna == tx_ && wiersz == ty_) return;
  wyjscie += "\x1b[";
  wyjscie += std::to_string(wiersz + 1);
  wyjscie += ';';
  wyjscie += std::to_string(kolumna + 1);
  wyjscie += 'H';
  tx_ = kolumna;
  ty_ = wiersz;
}

void Rysownik::wyczyszczony(std::string& wyjscie) {
  if (czysty_) return;
  wyjscie += "\x1b[H\x1b[2J";
  tx_ = ty_ = 0;
  czysty_ = true;
}

void Rysownik::zapisane(const Siatka& ekran, const std::vector<Siatka::Odcinek>& odcinki,
                        std::string& wyjscie) {
  for (const auto& o : odcinki) {
    const int przes = ekran.przesuniecie(o.wiersz, kolumny_);
    const int do_ = std::min(o.do_, std::min(kolumny_ - przes, Siatka::kolumny));
    if (o.wiersz >= wiersze_ || o.od >= do_) continue;
    czysty_ = false;
    idz(o.od + przes, o.wiersz, wyjscie);
    // Whole characters, in UTF-8: a row is cut between cells, never inside a character
    // (a wide one whose right half lies past the edge is not sent: the terminal would
    // wrap it).
    wyjscie += ekran.tekst(o.wiersz, o.od, do_);
    // At the terminal's last column the cursor waits to wrap: where it goes next is
    // the terminal's business, so the next write places it again. So too where a wide
    // character was left out at the edge.
    tx_ = !ekran.tnie_szeroki(o.wiersz, do_) && do_ + przes < kolumny_ ? do_ + przes : -1;
  }
}

void Rysownik::kursor(const Siatka& ekran, std::string& wyjscie) {
  const int y = std::min(ekran.kursor_wiersz(), wiersze_ - 1);
  const int x = std::min(ekran.kursor_kolumna() + ekran.przesuniecie(ekran.kursor_wiersz(), kolumny_), kolumny_ - 1);
  idz(x, y, wyjscie);
}

void Rysownik::calosc(const Siatka& ekran, std::string& wyjscie) {
  czysty_ = false;  // whatever the terminal shows now (another program's, after a stop)
  wyczyszczony(wyjscie);
  const int szerokosc = std::min(kolumny_, Siatka::kolumny);
  for (int w = 0; w < std::min(wiersze_, Siatka::wiersze); ++w) {
    const std::u32string& wiersz = ekran.komorki(w);
    const std::size_t od = wiersz.find_first_not_of(U' ');
    if (od == std::u32string::npos || static_cast<int>(od) >= szerokosc) continue;
    const std::size_t do_ = std::min(wiersz.find_last_not_of(U' ') + 1, static_cast<std::size_t>(szerokosc));
    zapisane(ekran, {{w, static_cast<int>(od), static_cast<int>(do_)}}, wyjscie);
  }
  kursor(ekran, wyjscie);
}
