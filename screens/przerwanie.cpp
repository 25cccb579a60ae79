// Interruption menu and resumption: quit keeping the alarm, delete it, or continue
// to the same moment or by the time left frozen on the screen.
#include "console/ekran.h"
#include "console/konsola.h"
#include "core/stan.h"
#include "screens/ekrany.h"

void co_zrobic_2() {
  pisz_xy(10, 10, "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY");
  czekaj_na_klawisz("AapPKk");
  if (znak == 'P' || znak == 'p') {
    // The file keeps the moment, so the next start resumes the countdown.
    prawda = false;
    wlacz_alarm = 0;
    roznica = 0;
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
    roznica = 0;
    wlacz_alarm = 0;
    sterownik = 1;
    czas_alarmu = 0;
    zapis_zbioru_czasu();
    sterownik3 = 0;
    sterownik2 = 0;
  } else {
    kontynuowanie_alarmu();
  }
}

void kontynuowanie_alarmu() {
  czas_alarmu_0 = czas_alarmu;
  koniec_czasu_alarmu();
  // The offers are chosen against the clock without dolicz: "to the moment" is offered
  // only while the moment is ahead of it.
  if (std::int64_t{czas_alarmu} > konsola::time()) {
    wyczysc_xy(10, 10, 67);
    pisz_xy(10, 10, "D - do danego czasu    ");
    pokaz_koniec_czasu_alarmu(33, 10);
  }
  wyczysc_xy(50, 3, 32);
  wyczysc_xy(50, 4, 32);
  pisz_xy(10, 12, "C - o czas pozostaly widoczny na ekranie");
  if (std::int64_t{czas_alarmu} > konsola::time()) {
    co_zrobic_4();
  } else {
    co_zrobic_5();
  }
  poczatek_pokazu_czasu();
  pokaz_czas();
  pokaz_blok_konca();
  wlacz_alarm = 1;
  sterownik = 0;
  zapis_zbioru_czasu();
}

void co_zrobic_4() {
  czekaj_na_klawisz("DdCc");
  if (znak == 'D' || znak == 'd') {
    if (std::int64_t{czas_alarmu} <= czas_teraz()) {
      // The moment passed while the menu waited: keep the time that was left instead.
      przesun_alarm();
      sterownik3 = 1;
    }
  } else {
    przesun_alarm();
  }
}

void co_zrobic_5() {
  czekaj_na_klawisz("Cc");
  przesun_alarm();
}
