// Interruption menu and resumption: quit keeping the alarm, delete it, or continue
// to the same moment or by the time left frozen on the screen.
#include "console/ekran.h"
#include "console/konsola.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

void co_zrobic_2() {
  pisz_xy(10, 10, "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY");
  czekaj_na_klawisz("AapPKk");
  if (znak == 'P' || znak == 'p') {
    zakoncz_zachowujac_alarm();
  } else if (znak == 'K' || znak == 'k') {
    kontynuowanie_alarmu();
  } else {
    co_zrobic_3();
  }
}

void co_zrobic_3() {
  wyczysc_xy(10, 10, 67);
  pisz_xy(10, 10, "S - SKASOWAC I NOWY ALARM  K - KONTYNUOWANIE ALARMU");
  czekaj_na_klawisz("sSKk");
  if (znak == 'S' || znak == 's') {
    skasuj_i_ustaw_nowy();
  } else {
    kontynuowanie_alarmu();
  }
}

void kontynuowanie_alarmu() {
  czas_alarmu_0 = czas_alarmu;
  koniec_czasu_alarmu();
  // The offers are chosen against the clock without dolicz: "to the moment" is offered
  // only while the moment is ahead of it. One reading decides both what is offered and
  // which keys are then taken.
  const bool do_momentu = std::int64_t{czas_alarmu} > konsola::time();
  if (do_momentu) {
    wyczysc_xy(10, 10, 67);
    pisz_xy(10, 10, "D - do danego czasu    ");
    pokaz_koniec_czasu_alarmu(33, 10);
  }
  wyczysc_xy(50, 3, 32);
  wyczysc_xy(50, 4, 32);
  pisz_xy(10, 12, "C - o czas pozostaly widoczny na ekranie");
  if (do_momentu) {
    co_zrobic_4();
  } else {
    co_zrobic_5();
  }
  // A fresh countdown screen at 00 : 00 : 00, with the late-key notice if due; the
  // countdown loop draws the real time left on its next pass.
  poczatek_pokazu_czasu();
  pokaz_blok_konca();
  kontynuuj_alarm();
}

void co_zrobic_4() {
  czekaj_na_klawisz("DdCc");
  if (znak == 'D' || znak == 'd') {
    if (std::int64_t{czas_alarmu} <= czas_teraz()) {
      // The moment passed while the menu waited: keep the time that was left instead.
      moment_minal_w_menu();
    }
  } else {
    przesun_alarm();
  }
}

void co_zrobic_5() {
  czekaj_na_klawisz("Cc");
  przesun_alarm();
}
