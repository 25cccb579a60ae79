#include "core/cykl.h"

#include "core/stan.h"
#include "core/zbior.h"

void zakoncz_program() {
  prawda = false;
  wlacz_alarm = 0;
}

void zakoncz_zachowujac_alarm() {
  zakoncz_program();
  roznica = 0;
}

void wejscie_zakonczone() {
  zakoncz_program();
  koniec_wejscia = 1;
}

void skasuj_i_ustaw_nowy() {
  roznica = 0;
  wlacz_alarm = 0;
  sterownik = 1;
  czas_alarmu = 0;
  zapis_zbioru_czasu();
  sterownik3 = 0;
  sterownik2 = 0;
}

void kontynuuj_alarm() {
  wlacz_alarm = 1;
  sterownik = 0;
  zapis_zbioru_czasu();
}

void alarm_nadszedl() {
  czas_alarmu = 0;
  zapis_zbioru_czasu_w_tle();
}

void alarm_przebrzmial() {
  sterownik3 = 0;
  sterownik2 = 0;
}
