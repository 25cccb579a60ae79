// Start-up and the main cycle, the program's only loop of control:
//
//   start-up: the file read; a moment still ahead resumes at once (sterownik2),
//             anything else is reset to 0 (a real moment gone by is told of)
//   each pass, while prawda:
//     start menu (co_zrobic_1)      unless resumed, or skipped once (sterownik)
//        P -> zakoncz_program: the cycle stops
//     alarm entry (ustaw_alarm)     unless resumed; the moment is stored
//        input ended -> wejscie_zakonczone: the cycle stops
//     countdown (odliczanie)        until no time is left; a key opens
//     interruption (co_zrobic_2)
//        P -> zakoncz_zachowujac_alarm: the countdown and the cycle stop
//        A, S -> skasuj_i_ustaw_nowy: the countdown stops; next pass to the entry
//        K, A K -> kontynuuj_alarm: back to the countdown (or straight to the alarm)
//     alarm (alarm_alarm)           when armed: alarm_nadszedl, the tones until a
//                                   key, alarm_przebrzmial; next pass to the start menu
//
// The transitions live in core/cykl.*; the stages in screens/.
#include "program/petla.h"

#include <optional>

#include "console/konsola.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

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

int budzik(std::optional<std::int32_t> z_wiersza_polecen) {
  prawda = true;
  sterownik2 = 0;
  sterownik3 = 0;
  odczyt_zbioru_czasu();
  const bool oczekuje = czas_alarmu != 0 && std::int64_t{czas_alarmu} > czas_teraz();
  if (oczekuje) {
    sterownik2 = 1;
    wlacz_alarm = 1;
  } else if (czas_alarmu > 0) {
    // It fell due while the program was not running: still dropped, but the start
    // menu tells the user it went by.
    przegapiony_alarm = czas_alarmu;
  }
  if (z_wiersza_polecen) {
    // An alarm from the command line replaces a pending one, and goes straight to its
    // countdown as a resumed alarm does; the countdown tells what it replaced.
    if (oczekuje) zastapiony_alarm = czas_alarmu;
    czas_alarmu = *z_wiersza_polecen;
    sterownik2 = 1;
    wlacz_alarm = 1;
    zapis_zbioru_czasu();
  } else if (sterownik2 == 0) {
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
      alarm_nadszedl();
      alarm_alarm();
      alarm_przebrzmial();
    }
  }
  return 0;
}
