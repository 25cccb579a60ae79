// Countdown screen: the time left beside the alarm's time of day.
#include <string>

#include "console/ekran.h"
#include "console/konsola.h"
#include "core/stan.h"
#include "screens/ekrany.h"

namespace {

constexpr const char* spozniony_klawisz =
    "Klawisz zostal wcisniety za pozno. Czas alarmu zostal przesuniety. Mozna zatrzymac alarm.";

// On a row no layout uses, while the pending moment is not in the file.
constexpr int wiersz_ostrzezenia = 7;
constexpr std::string_view niezapisany =
    "Nie mozna zapisac czas_alarmu.txt - alarm nie przetrwa wyjscia (P)";
int ostrzezenie_pokazane = 0;

// Writes a field over the one drawn before. A value narrower than the last one blanks
// the columns the wider one took; if those reached the frame, the frame and the later
// fields are put back, so the row reads right again.
void odswiez_pole(int x, std::int32_t nowa, std::int32_t& stara) {
  const int szer_nowa = szerokosc_pola(nowa);
  const int szer_stara = szerokosc_pola(stara);
  stara = nowa;
  gotoxy(x, 4);
  pisz_pole(nowa);
  if (szer_nowa >= szer_stara) return;
  konsola::pisz(std::string(static_cast<std::size_t>(szer_stara - szer_nowa), ' '));
  if (x + szer_stara > 13 && x < 13) pisz_xy(13, 4, ":");
  if (x + szer_stara > 18 && x < 18) pisz_xy(18, 4, ":");
  if (x + szer_stara > 15 && x < 15) min_s = -1;
  if (x + szer_stara > 20 && x < 20) sek_s = -1;
}

}  // namespace

void pokaz_czas() {
  if (poczatek == 0) {
    konsola::cls();
    pisz_xy(10, 3, "Czas do konca alarmu");
    pisz_xy(13, 4, ":");
    pisz_xy(18, 4, ":");
    poczatek = 1;
    ostrzezenie_pokazane = 0;
  }
  // A quit would lose an alarm the file does not hold: the user is told, and the line
  // goes once a write succeeds.
  const int ostrzezenie = blad_zapisu == 1 && czas_alarmu != 0 ? 1 : 0;
  if (ostrzezenie != ostrzezenie_pokazane) {
    ostrzezenie_pokazane = ostrzezenie;
    if (ostrzezenie == 1) {
      pisz_xy(10, wiersz_ostrzezenia, niezapisany);
    } else {
      wyczysc_xy(10, wiersz_ostrzezenia, static_cast<int>(niezapisany.size()));
    }
  }
  if (sterownik3 == 1) {
    pisz_xy(1, 1, spozniony_klawisz);
    sterownik3 = 0;
  }
  if (godz_0 != godz_s) odswiez_pole(10, godz_0, godz_s);
  if (min_0 != min_s) odswiez_pole(15, min_0, min_s);
  if (sek_0 != sek_s) odswiez_pole(20, sek_0, sek_s);
}

void poczatek_pokazu_czasu() {
  godz_0 = min_0 = sek_0 = 0;
  godz_s = min_s = sek_s = 1;
  poczatek = 0;
  pokaz_czas();
  godz_s = min_s = sek_s = 0;
}
