// Interruption menu and resumption: quit keeping the alarm, delete it, or continue
// to the same moment or by the time left frozen on the screen.
#include "console/ekran.h"
#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/tekst/znaki.h"
#include "core/stan.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

Decyzja co_zrobic_2() {
  // Translators: the interruption menu, row 10 from column 10: at most 71 cells; the keys stay P, K, A.
  pisz_xy(10, 10, jezyk::tlumacz("P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY"));
  wybor_z_menu("AapPKk");
  if (znak == 'P' || znak == 'p') return Decyzja::wyjscie;
  if (znak == 'K' || znak == 'k') return kontynuowanie_alarmu();
  return co_zrobic_3();
}

Decyzja co_zrobic_3() {
  wyczysc_xy(10, 10, 67);
  // Translators: row 10 from column 10: at most 71 cells; the keys stay S and K.
  pisz_xy(10, 10, jezyk::tlumacz("S - SKASOWAC I NOWY ALARM  K - KONTYNUOWANIE ALARMU"));
  wybor_z_menu("sSKk");
  if (znak == 'S' || znak == 's') return Decyzja::kasowanie;
  return kontynuowanie_alarmu();
}

Decyzja kontynuowanie_alarmu() {
  czas_alarmu_0 = czas_alarmu;
  koniec_czasu_alarmu();
  // The offers are chosen against the clock without dolicz: "to the moment" is offered
  // only while the moment is ahead of it. One reading decides both what is offered and
  // which keys are then taken.
  const bool do_momentu = std::int64_t{czas_alarmu} > konsola::time();
  if (do_momentu) {
    wyczysc_xy(10, 10, 67);
    // The alarm's time of day right after the offer, whatever its language.
    // Translators: row 11 from column 10, the alarm's time of day after it: at most 59
    // cells, trailing blanks included; the key stays D.
    const char* oferta = jezyk::tlumacz("D - do danego czasu    ");
    pisz_xy(10, 10, oferta);
    const int kolumna = 10 + static_cast<int>(dlugosc_utf8(oferta));
    pokaz_koniec_czasu_alarmu(kolumna, 10);
    // Its day too, when not today: an offer to go on to a moment days away says so.
    const std::string dzien = dzien_alarmu(czas_alarmu);
    if (!dzien.empty()) pisz_xy(kolumna + 13, 10, dzien);
  }
  wyczysc_xy(50, 3, 32);
  wyczysc_xy(50, 4, 32);
  wyczysc_xy(50, 5, 32);  // the alarm's name
  // Translators: row 12 from column 10: at most 71 cells; the key stays C.
  pisz_xy(10, 12, jezyk::tlumacz("C - o czas pozostaly widoczny na ekranie"));
  return do_momentu ? co_zrobic_4() : co_zrobic_5();
}

Decyzja co_zrobic_4() {
  wybor_z_menu("DdCc");
  return znak == 'D' || znak == 'd' ? Decyzja::do_momentu : Decyzja::o_pozostaly_czas;
}

Decyzja co_zrobic_5() {
  wybor_z_menu("Cc");
  return Decyzja::o_pozostaly_czas;
}
