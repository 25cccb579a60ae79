#include "core/zegar.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "console/konsola.h"

std::int64_t czas_teraz() { return konsola::time() + dolicz; }

std::int64_t dzien(std::int64_t sekundy) { return sekundy >= 0 ? sekundy / 86400 : -((-sekundy + 86399) / 86400); }
std::int64_t sekunda_dnia(std::int64_t sekundy) { return sekundy - dzien(sekundy) * 86400; }

std::string zegarowo(std::int64_t godziny, std::int64_t minuty, std::int64_t sekundy) {
  char tekst[64];
  std::snprintf(tekst, sizeof tekst, "%02lld:%02lld:%02lld", static_cast<long long>(godziny),
                static_cast<long long>(minuty), static_cast<long long>(sekundy));
  return tekst;
}

std::string zegarowo(std::int64_t sekunda) { return zegarowo(sekunda / 3600, sekunda / 60 % 60, sekunda % 60); }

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
