// Start-up and the main cycle, the program's only loop of control:
//
//   start-up (start_cyklu): the file read; a moment still ahead resumes at once
//             (sterownik2), anything else is reset to 0 (a real moment gone by is
//             told of); an alarm from the command line is stored and resumes so too,
//             over a pending one only on the user's word (co_zrobic_7):
//        T -> zastap_oczekujacy: stored, the pending one told of as replaced
//        N -> zostaw_oczekujacy: the pending one counted down, the file untouched
//   each pass, while prawda:
//     start menu (co_zrobic_1)      unless resumed, or skipped once (pomin_menu_startowe)
//        P -> zakoncz_program: the cycle stops
//     alarm entry (ustaw_alarm)     unless resumed
//        taken -> alarm_ustawiony: armed and stored
//        Escape at the mode menu -> the next pass's start menu
//        input ended -> wejscie_zakonczone: the cycle stops
//     countdown (odliczanie)        until no time is left; a key opens
//     interruption (co_zrobic_2)    returns its decision, which the countdown carries out:
//        P -> zakoncz_zachowujac_alarm: the countdown and the cycle stop
//        A, S -> skasuj_i_ustaw_nowy: the countdown stops; next pass to the entry
//        K D, A K D -> kontynuuj_do_momentu, K C, A K C -> kontynuuj_o_pozostaly_czas:
//                  back to the countdown (or straight to the alarm)
//     alarm (alarm_alarm)           when armed: alarm_nadszedl, the tones until a
//                                   key, then
//        D -> drzemka: armed again minutes later; next pass to its countdown
//        any other -> alarm_przebrzmial: next pass to the start menu, which reads the key
//                     (with --raz the cycle stops there: kod_wyjscia)
//
// The transitions live in core/cykl.*; the stages in screens/.
#include "program/petla.h"

#include <optional>

#include "console/konsola.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

int budzik(std::optional<std::int32_t> z_wiersza_polecen) {
  start_cyklu(z_wiersza_polecen);
  if (czeka_na_zastapienie()) {
    if (co_zrobic_7()) {
      zastap_oczekujacy();
    } else {
      zostaw_oczekujacy();
    }
  }
  while (prawda) {
    konsola::cls();
    if (sterownik2 == 0) {
      if (!pomin_menu_startowe()) co_zrobic_1();
      if (!prawda) break;
      if (!ustaw_alarm()) continue;  // Escape: the start menu again
      if (!prawda) break;            // standard input gave out during the entry
    }
    poczatek_pokazu_czasu();
    pokaz_blok_konca();
    oblicz_czas();
    odliczanie();
    if (wlacz_alarm == 1) {
      const std::int32_t moment = czas_alarmu;
      alarm_nadszedl();
      const auto drzemka_od = alarm_alarm(moment);
      if (!drzemka_od || !drzemka(*drzemka_od)) alarm_przebrzmial();
    }
  }
  return kod_wyjscia();
}
