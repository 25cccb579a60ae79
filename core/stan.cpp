#include "core/stan.h"

#include <algorithm>

#include "console/konsola.h"

std::int32_t czas_alarmu, czas_alarmu_0, roznica, roznica_2;
std::int32_t godz_0, min_0, sek_0, godz_s, min_s, sek_s, godz_a, min_a, sek_a;
std::int32_t godz_alarm, min_alarm;
int szerokosc_godzin_s = 2;
std::string ostrzezenie_s;
int poczatek, wlacz_alarm;
std::int32_t zatrzymany_alarm;
int sterownik, sterownik2, sterownik3;
std::int32_t sterownik_czas;
bool prawda;
std::uint16_t znak;
int koniec_wejscia;
int blad_zapisu;
std::int32_t ostatni_zapis;
konsola::WynikZapisu wynik_zapisu;
std::int32_t w_pliku;
std::int32_t stary_alarm;
std::int32_t przegapiony_alarm;
std::int32_t zastapiony_alarm;
std::int32_t podwojna_godzina;
long obcy_zbior = -1;
std::string nazwa_alarmu;
std::string nazwa_nowych;
std::string nazwa_przegapionego;
int duze_cyfry;
std::string duze_s;
int jeden_alarm;
int przebrzmial;
std::int32_t minuty_drzemki = drzemka_domyslna;

void zeruj_stan() {
  czas_alarmu = czas_alarmu_0 = roznica = roznica_2 = 0;
  godz_0 = min_0 = sek_0 = godz_s = min_s = sek_s = godz_a = min_a = sek_a = 0;
  godz_alarm = min_alarm = 0;
  szerokosc_godzin_s = 2;
  ostrzezenie_s.clear();
  poczatek = wlacz_alarm = 0;
  zatrzymany_alarm = 0;
  sterownik = sterownik2 = sterownik3 = 0;
  sterownik_czas = 0;
  prawda = false;
  znak = 0;
  koniec_wejscia = 0;
  blad_zapisu = 0;
  ostatni_zapis = 0;
  wynik_zapisu = {};
  w_pliku = 0;
  stary_alarm = 0;
  przegapiony_alarm = 0;
  zastapiony_alarm = 0;
  podwojna_godzina = 0;
  obcy_zbior = -1;
  minuty_drzemki = drzemka_domyslna;
  jeden_alarm = 0;
  duze_cyfry = 0;
  duze_s.clear();
  nazwa_alarmu.clear();
  nazwa_nowych.clear();
  nazwa_przegapionego.clear();
  przebrzmial = 0;
}

std::int64_t czas_teraz() { return konsola::time() + dolicz; }

std::int64_t dzien(std::int64_t sekundy) { return sekundy >= 0 ? sekundy / 86400 : -((-sekundy + 86399) / 86400); }
std::int64_t sekunda_dnia(std::int64_t sekundy) { return sekundy - dzien(sekundy) * 86400; }

std::int64_t lokalnie(std::int64_t moment) {
  const std::int64_t utc = moment - dolicz;
  return utc + konsola::przesuniecie(utc);
}

ZLokalnego z_lokalnego(std::int64_t lokalna) {
  // The offsets a day either side: a zone changes its offset at most once within them,
  // so the instant is one of the two readings, both (repeated), or neither (skipped).
  std::int64_t moment[2];
  int ile = 0;
  for (const std::int64_t obok : {lokalna - 86400, lokalna + 86400}) {
    const std::int64_t utc = lokalna - konsola::przesuniecie(obok);
    if (utc + konsola::przesuniecie(utc) != lokalna) continue;
    if (ile == 1 && moment[0] == utc + dolicz) continue;
    moment[ile++] = utc + dolicz;
  }
  if (ile == 0) return {ZLokalnego::Rodzaj::luka, lokalna - konsola::przesuniecie(lokalna) + dolicz};
  if (ile == 1) return {ZLokalnego::Rodzaj::jeden, moment[0]};
  return {ZLokalnego::Rodzaj::dwa, std::min(moment[0], moment[1])};
}

Wyliczony wylicz_moment(std::int32_t tryb, std::int64_t godziny, std::int64_t minuty, std::int64_t sekundy) {
  // The whole clock, not its low 32 bits: past January 2038 those wrap, and a moment
  // reckoned from them would pass for one in 1901 instead of being refused.
  const std::int64_t zegar = konsola::time();
  const std::int64_t wpisane = godziny * 3600 + minuty * 60;
  if (tryb == 2) return {wpisane + sekundy + zegar + dolicz, 0};
  // The typed hour of the user's day that is running (24 and more: the days after it),
  // on the user's clock; where no zone is configured that clock is UTC+1, whose day
  // begins in the last hour of a UTC day.
  const std::int64_t teraz = lokalnie(zegar + dolicz);
  const ZLokalnego cel = z_lokalnego(teraz - sekunda_dnia(teraz) + wpisane);
  const std::int64_t do_godziny = cel.moment - (zegar + dolicz);
  return {konsola::time() + do_godziny + dolicz, do_godziny, cel.rodzaj};
}

void oblicz_czas() {
  // 32-bit modular difference: the clock enters with its low 32 bits only.
  const std::uint32_t teraz = static_cast<std::uint32_t>(dolne_32(konsola::time())) +
                              static_cast<std::uint32_t>(dolicz);
  roznica = static_cast<std::int32_t>(static_cast<std::uint32_t>(czas_alarmu) - teraz);
  roznica_2 = roznica;
  godz_0 = roznica_2 / 3600;
  roznica_2 = roznica_2 - godz_0 * 3600;
  min_0 = roznica_2 / 60;
  sek_0 = roznica_2 - min_0 * 60;
}

void koniec_czasu_alarmu() {
  // The time of day on the user's clock; the remainder keeps the sign of a moment before
  // 1970, as the division it stands for does.
  czas_alarmu_0 = static_cast<std::int32_t>(lokalnie(czas_alarmu_0) % 86400);
  godz_a = czas_alarmu_0 / 3600;
  czas_alarmu_0 = czas_alarmu_0 - godz_a * 3600;
  min_a = czas_alarmu_0 / 60;
  sek_a = czas_alarmu_0 - min_a * 60;
  konsola::pisz("\n");
}

void przesun_alarm() {
  const std::int64_t nowy =
      std::int64_t{czas_alarmu} + (czas_teraz() - std::int64_t{zatrzymany_alarm});
  // A moment past what 32 bits hold would wrap into the past and be dropped at the
  // next start; keep it at the last second the file can hold instead.
  czas_alarmu = do_zakresu_32(nowy);
}
