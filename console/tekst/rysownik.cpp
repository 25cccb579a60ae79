/*
 * Appends escape sequences and text to a caller's string, leaving clipping and centring to widok_.
 * tx_, ty_ and czysty_ describe the terminal after those bytes, so they must be sent whole and in
 * order.
 */
#include "console/tekst/rysownik.h"

void Rysownik::ustaw_rozmiar(int kolumny, int wiersze) {
  widok_.ustaw_rozmiar(kolumny, wiersze);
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
  // ESC[2J leaves the cursor in place; ESC[H sends it home first, which makes the 0, 0 below true.
  wyjscie += "\x1b[H\x1b[2J";
  tx_ = ty_ = 0;
  czysty_ = true;
}

void Rysownik::zapisane(const Siatka& ekran, const std::vector<Siatka::Odcinek>& odcinki,
                        std::string& wyjscie) {
  for (const Widok::Kawalek& k : widok_.kawalki(ekran, odcinki)) {
    czysty_ = false;
    idz(k.kolumna, k.wiersz, wyjscie);
    wyjscie += k.tekst;
    // A -1 here matches no column, so the next idz sends a move.
    tx_ = k.kolumna_po;
  }
}

void Rysownik::kursor(const Siatka& ekran, std::string& wyjscie) {
  const Widok::Miejsce m = widok_.kursor(ekran);
  idz(m.kolumna, m.wiersz, wyjscie);
}

void Rysownik::calosc(const Siatka& ekran, std::string& wyjscie) {
  czysty_ = false;  // whatever the terminal shows now (another program's, after a stop)
  wyczyszczony(wyjscie);
  zapisane(ekran, widok_.zajete(ekran), wyjscie);
  kursor(ekran, wyjscie);
}
