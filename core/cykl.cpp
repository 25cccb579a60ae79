#include "core/cykl.h"

#include "core/stan.h"
#include "core/zbior.h"

void start_cyklu(std::optional<std::int32_t> z_wiersza_polecen) {
  prawda = true;
  sterownik2 = 0;
  sterownik3 = 0;
  odczyt_zbioru_czasu();
  const bool oczekuje = czas_alarmu != 0 && std::int64_t{czas_alarmu} > czas_teraz();
  if (oczekuje) {
    sterownik2 = 1;
    wlacz_alarm = 1;
  } else if (czas_alarmu > 0) {
    // It fell due while the program was not running: still dropped, but the user is
    // told it went by.
    przegapiony_alarm = czas_alarmu;
    nazwa_przegapionego = nazwa_alarmu;
  }
  if (!oczekuje) nazwa_alarmu.clear();
  if (z_wiersza_polecen) {
    proponowany_alarm = *z_wiersza_polecen;
    sterownik2 = 1;
    wlacz_alarm = 1;
    // Nothing replaced unasked: the pending alarm stays in force until the user's word.
    if (!oczekuje || zastap_bez_pytania != 0) zastap_oczekujacy();
  } else if (sterownik2 == 0) {
    czas_alarmu = 0;
    zapis_zbioru_czasu();
  }
}

bool czeka_na_zastapienie() { return proponowany_alarm != 0; }

void zastap_oczekujacy() {
  if (czas_alarmu != 0 && std::int64_t{czas_alarmu} > czas_teraz()) {
    zastapiony_alarm = czas_alarmu;
    nazwa_zastapionego = nazwa_alarmu;
  }
  czas_alarmu = proponowany_alarm;
  nazwa_alarmu = nazwa_nowych;
  proponowany_alarm = 0;
  zapis_zbioru_czasu();
}

void zostaw_oczekujacy() { proponowany_alarm = 0; }

bool pomin_menu_startowe() {
  const bool pomin = sterownik == 1;
  sterownik = 0;
  return pomin;
}

void zakoncz_program() {
  prawda = false;
  wlacz_alarm = 0;
}

void alarm_ustawiony(std::int32_t moment) {
  czas_alarmu = moment;
  nazwa_alarmu = nazwa_nowych;
  wlacz_alarm = 1;
  zapis_zbioru_czasu();
}

void wejscie_zakonczone() {
  zakoncz_program();
  koniec_wejscia = 1;
}

void zakoncz_zachowujac_alarm() {
  zakoncz_program();
  roznica = 0;
}

void skasuj_i_ustaw_nowy() {
  roznica = 0;
  wlacz_alarm = 0;
  sterownik = 1;
  czas_alarmu = 0;
  nazwa_alarmu.clear();
  zapis_zbioru_czasu();
  sterownik3 = 0;
  sterownik2 = 0;
  zastapiony_alarm = 0;
}

namespace {
// A continuation decided: armed again for the moment in force, which is stored.
void kontynuuj_alarm() {
  wlacz_alarm = 1;
  sterownik = 0;
  zapis_zbioru_czasu();
}
}  // namespace

void kontynuuj_do_momentu() {
  if (std::int64_t{czas_alarmu} <= czas_teraz()) {
    przesun_alarm();
    sterownik3 = 1;
  }
  kontynuuj_alarm();
}

void kontynuuj_o_pozostaly_czas() {
  przesun_alarm();
  kontynuuj_alarm();
}

void alarm_nadszedl() {
  czas_alarmu = 0;
  zapis_zbioru_czasu();
  // What its countdown had to tell goes with it, told or not: a snooze's countdown is
  // another.
  zastapiony_alarm = 0;
}

bool drzemka_mozliwa(std::int64_t sekunda_klawisza) {
  return miesci_sie_w_32(sekunda_klawisza + std::int64_t{minuty_drzemki} * 60);
}

bool drzemka(std::int64_t sekunda_klawisza) {
  const std::int64_t moment = sekunda_klawisza + std::int64_t{minuty_drzemki} * 60;
  if (!drzemka_mozliwa(sekunda_klawisza)) return false;
  czas_alarmu = static_cast<std::int32_t>(moment);
  wlacz_alarm = 1;
  sterownik2 = 1;
  sterownik3 = 0;
  zapis_zbioru_czasu();
  return true;
}

void alarm_przebrzmial() {
  sterownik3 = 0;
  sterownik2 = 0;
  przebrzmial = 1;
  nazwa_alarmu.clear();
  if (jeden_alarm != 0) zakoncz_program();
}

int kod_wyjscia() { return jeden_alarm != 0 && przebrzmial == 0 ? kod_bez_alarmu : 0; }
