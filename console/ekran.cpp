#include "console/ekran.h"

#include <string>

#include "console/konsola.h"
#include "core/stan.h"

void gotoxy(int x, int y) { konsola::ustaw_kursor(x - 1, y - 1); }

void pisz_xy(int x, int y, std::string_view tekst) {
  gotoxy(x, y);
  konsola::pisz(tekst);
}

void wyczysc_xy(int x, int y, int ile) { pisz_xy(x, y, std::string(static_cast<std::size_t>(ile), ' ')); }

void pisz_pole(std::int32_t n) {
  if (n <= 9) konsola::pisz("0");
  konsola::pisz(std::to_string(n));
}

int szerokosc_pola(std::int32_t n) {
  return static_cast<int>(std::to_string(n).size()) + (n <= 9 ? 1 : 0);
}

void pokaz_koniec_czasu_alarmu(int x, int y) {
  gotoxy(x, y);
  pisz_pole(godz_a);
  konsola::pisz(" : ");
  gotoxy(x + 5, y);
  pisz_pole(min_a);
  konsola::pisz(" : ");
  gotoxy(x + 10, y);
  pisz_pole(sek_a);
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
