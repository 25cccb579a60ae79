#include "core/petla.h"

#include "console/ekran.h"
#include "console/konsola.h"
#include "core/stan.h"
#include "screens/ekrany.h"

void odliczanie() {
  // Ends at zero or below: a second missed while the process was held (or the machine
  // slept) still rings, late, instead of never.
  while (roznica > 0) {
    const std::int64_t sekunda = konsola::time();
    oblicz_czas();
    if (roznica <= 0) godz_0 = min_0 = sek_0 = 0;  // time below zero is never shown
    pokaz_czas();
    if (konsola::_kbhit()) {
      znak = static_cast<std::uint16_t>(konsola::_getch());
      oblicz_czas();
      zatrzymany_alarm = dolne_32(czas_teraz());
      co_zrobic_2();
    } else if (roznica > 0) {
      // Nothing can change before the next second or a key: sleep until one of them.
      konsola::czekaj_do(sekunda + 1);
    }
  }
}

int budzik() {
  prawda = true;
  sterownik2 = 0;
  sterownik3 = 0;
  odczyt_zbioru_czasu();
  if (czas_alarmu != 0 && std::int64_t{czas_alarmu} > czas_teraz()) {
    sterownik2 = 1;
    wlacz_alarm = 1;
  } else if (czas_alarmu > 0) {
    // It fell due while the program was not running: still dropped, but the start
    // menu tells the user it went by.
    przegapiony_alarm = czas_alarmu;
  }
  if (sterownik2 == 0) {
    czas_alarmu = 0;
    zapis_zbioru_czasu();
  }

  while (prawda) {
    konsola::cls();
    if (sterownik2 == 0) {
      if (sterownik != 1) co_zrobic_1();
      sterownik = 0;
    }
    if (!prawda) break;

    if (sterownik2 == 0) {
      ustaw_alarm();
      if (!prawda) break;  // standard input gave out during the entry
      zapis_zbioru_czasu();
    }
    poczatek_pokazu_czasu();
    pokaz_blok_konca();
    oblicz_czas();
    odliczanie();
    if (wlacz_alarm == 1) {
      czas_alarmu = 0;
      zapis_zbioru_czasu();
      alarm_alarm();
      sterownik3 = 0;
      sterownik2 = 0;
    }
  }
  return 0;
}
