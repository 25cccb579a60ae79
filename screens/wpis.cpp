// Start menu and alarm entry.
#include <cstdint>
#include <cstdio>
#include <string>

#include "console/ekran.h"
#include "console/konsola.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "screens/ekrany.h"
#include "screens/wspolne.h"


void co_zrobic_1() {
  konsola::cls();
  pisz_xy(10, 10, "A - ALARM  P - PRZERWANIE PROGRAMU");
  if (przegapiony_alarm != 0) {
    // Told once, on a row the menu leaves free; the next clear takes it away.
    pisz_xy(10, 7, "Alarm na " + chwila_alarmu(przegapiony_alarm) + " minal, gdy program nie dzialal");
    przegapiony_alarm = 0;
  }
  // The alarm that just rang is being set back to 0 in the file: if that fails, the
  // menu says so as soon as it is known, unless a key comes first.
  while (zapis_w_toku() && konsola::_kbhit() == 0) konsola::czekaj_do(konsola::time() + 1);
  zapis_w_toku();
  pokaz_stary_alarm();
  czekaj_na_klawisz("AaPp");
  if (znak == 'P' || znak == 'p') zakoncz_program();
  konsola::cls();
}

void co_zrobic_6() {
  konsola::cls();
  pisz_xy(10, 9, "ALARM");
  pisz_xy(10, 10, "D - DO DANEJ GODZINY  O - O DANY CZAS");
  pokaz_stary_alarm();
  czekaj_na_klawisz("dDoO");
  sterownik_czas = (znak == 'D' || znak == 'd') ? 1 : 2;
  konsola::cls();
}

namespace {

// One field of the entry. A refused number (too large for the field) gives `zly`, which
// the caller's loop asks again for; a read with no number gives 0.
bool wczytaj_pole(std::int32_t& pole, std::int32_t zly) {
  std::int32_t liczba = 0;
  switch (konsola::czytaj_liczbe(liczba)) {
    case konsola::Odczyt::liczba: pole = liczba; return true;
    case konsola::Odczyt::brak_liczby: pole = 0; return true;
    case konsola::Odczyt::za_duza: pole = zly; return true;
    case konsola::Odczyt::koniec: break;
  }
  wejscie_zakonczone();
  return false;
}

bool wczytaj_godziny() {
  godz_alarm = -1;
  while (godz_alarm < 0) {
    wyczysc_xy(10, 4, 52);
    pisz_xy(10, 4, "godz ");
    if (!wczytaj_pole(godz_alarm, -1)) return false;
  }
  return true;
}

bool wczytaj_minuty() {
  min_alarm = 60;
  while (min_alarm < 0 || min_alarm > 59) {
    wyczysc_xy(10, 5, 52);
    pisz_xy(10, 5, "min ");
    if (!wczytaj_pole(min_alarm, 60)) return false;
  }
  return true;
}

}  // namespace

void ustaw_alarm() {
  co_zrobic_6();
  bool za_daleko = false;
  for (;;) {
    konsola::cls();
    pisz_xy(10, 10, sterownik_czas == 1 ? "DO DANEJ GODZINY" : "O DANY CZAS");
    pisz_xy(10, 3, "Podaj czas alarmu ");
    if (za_daleko) pisz_xy(10, 7, "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika");
    pokaz_stary_alarm();
    if (!wczytaj_godziny() || !wczytaj_minuty()) return;

    // The clock is read once for the time of day, and in mode D once more for the
    // moment: when a second ticks between the two, the moment falls a second after the
    // typed time.
    const std::int64_t zegar_32 = dolne_32(konsola::time());
    const std::int64_t wpisane = std::int64_t{godz_alarm} * 3600 + std::int64_t{min_alarm} * 60;
    std::int64_t moment = 0;
    std::int64_t do_godziny = 0;  // seconds from now to the typed hour of today
    if (sterownik_czas == 2) {
      moment = wpisane + zegar_32 + dolicz;
    } else {
      // The corrected second of the day, not reduced again: in the last dolicz seconds
      // of a UTC day it passes 86400, and today's hours are typed with 24 added.
      const std::int64_t sekunda_dnia = zegar_32 % 86400 + dolicz;
      do_godziny = wpisane - sekunda_dnia;
      moment = std::int64_t{dolne_32(konsola::time())} + do_godziny + dolicz;
    }
    // Hours so large that the moment would not fit the alarm state are refused, with
    // the reason, and the whole entry is asked again.
    za_daleko = !miesci_sie_w_32(moment);
    if (za_daleko) continue;
    czas_alarmu = dolne_32(moment);
    if (do_godziny >= 0) break;  // an hour already gone today is asked again
  }
  wlacz_alarm = 1;
}
