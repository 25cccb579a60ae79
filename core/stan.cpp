#include "core/stan.h"

#include <algorithm>
#include <utility>

#include "console/konsola.h"

std::int32_t czas_alarmu, czas_alarmu_0, roznica, roznica_2;
std::int32_t godz_0, min_0, sek_0, godz_s, min_s, sek_s, godz_a, min_a, sek_a;
std::int32_t godz_alarm, min_alarm;
int szerokosc_godzin_s = 2;
std::string ostrzezenie_s;
std::string dzien_konca_s;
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
  dzien_konca_s.clear();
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

namespace {
// The local wall-clock reading of a UTC instant.
std::int64_t na_zegarze(std::int64_t utc) { return utc + konsola::przesuniecie(utc); }
}  // namespace

ZLokalnego z_lokalnego(std::int64_t lokalna) {
  // The instant is the local time less the offset in force then, which lies within a
  // day of it either way; a zone changes its offset a few times a year at most, so the
  // offsets seen hour by hour two days either side are every one that can apply. A
  // reading that offset confirms is an instant.
  constexpr std::int64_t zakres = 48 * 3600;
  std::int64_t chwile[2];
  int ile = 0;
  for (std::int64_t t = lokalna - zakres; t <= lokalna + zakres; t += 3600) {
    const std::int64_t utc = lokalna - konsola::przesuniecie(t);
    if (na_zegarze(utc) != lokalna) continue;
    if (std::find(chwile, chwile + ile, utc) != chwile + ile) continue;
    if (ile < 2) chwile[ile++] = utc;
  }
  if (ile == 2 && chwile[1] < chwile[0]) std::swap(chwile[0], chwile[1]);
  if (ile == 1) return {ZLokalnego::Rodzaj::jeden, chwile[0] + dolicz};
  if (ile == 2) return {ZLokalnego::Rodzaj::dwa, chwile[0] + dolicz, chwile[1] + dolicz};
  // Jumped over: the hour in which the clock passes it, then its very second.
  std::int64_t przed = lokalna - zakres;  // shows an earlier time: the offset is under a day
  std::int64_t po = przed + 3600;
  while (na_zegarze(po) <= lokalna) {
    przed = po;
    po += 3600;
  }
  while (po - przed > 1) {
    const std::int64_t srodek = przed + (po - przed) / 2;
    (na_zegarze(srodek) > lokalna ? po : przed) = srodek;
  }
  const bool cala_doba = dzien(na_zegarze(po - 1)) < dzien(lokalna) && dzien(na_zegarze(po)) > dzien(lokalna);
  return {ZLokalnego::Rodzaj::luka, po + dolicz, 0, cala_doba};
}

Wyliczony wylicz_moment(std::int32_t tryb, std::int64_t godziny, std::int64_t minuty, std::int64_t sekundy) {
  // The whole clock, not its low 32 bits: past January 2038 those wrap, and a moment
  // reckoned from them would pass for one in 1901 instead of being refused.
  const std::int64_t zegar = konsola::time();
  const std::int64_t wpisane = godziny * 3600 + minuty * 60;
  if (tryb == 2) return {wpisane + sekundy + zegar + dolicz, 0};
  // The typed time of the user's day that is running, on the user's clock (24 and more:
  // the days after it).
  const std::int64_t teraz = zegar + dolicz;
  const std::int64_t dzis = lokalnie(teraz);
  ZLokalnego cel = z_lokalnego(dzis - sekunda_dnia(dzis) + wpisane);
  // Gone by when its last instant is behind the clock, or its jump is: the clock has
  // passed it. Then tomorrow's is the next such time (hours below 24 only: the others
  // are always ahead).
  const auto minal = [&](const ZLokalnego& c) {
    switch (c.rodzaj) {
      case ZLokalnego::Rodzaj::jeden: return c.moment < teraz;
      case ZLokalnego::Rodzaj::dwa: return c.drugi < teraz;
      case ZLokalnego::Rodzaj::luka: return c.moment <= teraz;
    }
    return false;
  };
  if (godziny < 24 && minal(cel)) cel = z_lokalnego(dzis - sekunda_dnia(dzis) + 86400 + wpisane);
  // Of two, the first still ahead: once the first has gone, the time is only once more.
  if (cel.rodzaj == ZLokalnego::Rodzaj::dwa && cel.moment < teraz) cel = {ZLokalnego::Rodzaj::jeden, cel.drugi};
  const std::int64_t do_godziny = cel.moment - teraz;
  return {konsola::time() + do_godziny + dolicz, do_godziny, cel.rodzaj, cel.cala_doba};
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
