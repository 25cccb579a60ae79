#include "screens/wspolne.h"

#include <cstdint>

#include "console/ekran.h"
#include "console/konsola.h"
#include "core/stan.h"

// Each field at its own column, five apart, so a field wider than two digits never
// moves the next.
void pokaz_koniec_czasu_alarmu(int x, int y) {
  const std::int32_t pola[] = {godz_a, min_a, sek_a};
  for (int i = 0; i < 3; ++i) {
    gotoxy(x + 5 * i, y);
    pisz_pole(pola[i]);
    if (i < 2) konsola::pisz(" : ");
  }
}

void pokaz_blok_konca() {
  czas_alarmu_0 = czas_alarmu;
  koniec_czasu_alarmu();
  pisz_xy(50, 3, "Godzina konca alarmu");
  pokaz_koniec_czasu_alarmu(50, 4);
}

namespace {
bool przyjety(std::uint16_t kod, std::string_view przyjmowane) {
  return kod < 128 && przyjmowane.find(static_cast<char>(kod)) != std::string_view::npos;
}
}  // namespace

void czekaj_na_klawisz(std::string_view przyjmowane) {
  znak = 'x';
  while (!przyjety(znak, przyjmowane)) {
    znak = static_cast<std::uint16_t>(konsola::_getch());
    if (znak == 0 || znak == 224) {
      konsola::_getch();
      znak = 'x';
    }
  }
}
