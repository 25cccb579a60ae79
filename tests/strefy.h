// Zones from the system's tz database, for the double and as the tests' oracle: what a
// time of day means is read off the C library's own zone data at test time, never from
// a table typed here, so a wrong rule in the program cannot pass its own test.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// While it lives, the process's zone is `tz` (as TZ names it; none: TZ unset, the
// system's zone); the one before after.
class WStrefie {
 public:
  explicit WStrefie(const std::optional<std::string>& tz) {
    if (const char* byla = std::getenv("TZ")) poprzednia_ = byla;
    if (tz) {
      ::setenv("TZ", tz->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  ~WStrefie() {
    if (poprzednia_) {
      ::setenv("TZ", poprzednia_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  WStrefie(const WStrefie&) = delete;
  WStrefie& operator=(const WStrefie&) = delete;

 private:
  std::optional<std::string> poprzednia_;
};

// The zone in force's offset from UTC at an instant: what the double's strefa gives.
inline std::optional<std::int32_t> przesuniecie_z_bazy(std::int64_t utc) {
  const std::time_t t = static_cast<std::time_t>(utc);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return std::nullopt;
  return static_cast<std::int32_t>(tm.tm_gmtoff);
}

// The wall clock at an instant, as seconds since 1970 on that clock read as UTC.
inline std::int64_t zegar_scienny(std::int64_t utc) {
  const std::time_t t = static_cast<std::time_t>(utc);
  std::tm tm{};
  localtime_r(&t, &tm);
  return static_cast<std::int64_t>(timegm(&tm));
}

// Every instant, minute by minute within two days, at which the zone's clock shows the
// local time `sciana` (whole minutes: every offset of these zones is); and where it
// jumps over it instead, the first instant after the jump (0 for none). Found by walking
// the clock, not by any arithmetic of offsets.
struct NaScianie {
  std::vector<std::int64_t> chwile;
  std::int64_t skok = 0;
  bool dzien_istnieje = false;  // the clock shows some time of that local day
};
inline NaScianie kiedy_zegar_pokazuje(std::int64_t sciana) {
  NaScianie w;
  const std::int64_t dzien = sciana / 86400;
  std::int64_t poprzednia = zegar_scienny(sciana - 2 * 86400 - 60);
  for (std::int64_t t = sciana - 2 * 86400; t <= sciana + 2 * 86400; t += 60) {
    const std::int64_t teraz = zegar_scienny(t);
    if (teraz == sciana) w.chwile.push_back(t);
    if (poprzednia < sciana && teraz > sciana && w.skok == 0) w.skok = t;
    if (teraz / 86400 == dzien) w.dzien_istnieje = true;
    poprzednia = teraz;
  }
  return w;
}

// What an alarm clock must make of "h:mm" typed at the instant `teraz` (UTC), h below
// 24: the next time the clock shows it, today's while it is ahead (this very second
// too), tomorrow's after; refused where that one is jumped over, or its whole day is.
struct Oczekiwany {
  enum class Wynik { moment, luka, doba } wynik;
  std::int64_t utc = 0;      // moment: the instant
  bool dwa_przed = false;    // moment: the clock shows it twice, both still ahead
};
inline Oczekiwany nastepna_godzina(std::int64_t teraz, int godziny, int minuty) {
  const std::int64_t dzis = zegar_scienny(teraz) / 86400;
  for (std::int64_t dzien = dzis; dzien <= dzis + 1; ++dzien) {
    const NaScianie w = kiedy_zegar_pokazuje(dzien * 86400 + godziny * 3600 + minuty * 60);
    std::vector<std::int64_t> przed;
    for (const std::int64_t t : w.chwile)
      if (t >= teraz) przed.push_back(t);
    if (!przed.empty()) return {Oczekiwany::Wynik::moment, przed.front(), przed.size() == 2};
    const bool minela = !w.chwile.empty() || (w.skok != 0 && w.skok <= teraz);
    if (minela && dzien == dzis) continue;
    return {w.dzien_istnieje ? Oczekiwany::Wynik::luka : Oczekiwany::Wynik::doba};
  }
  return {Oczekiwany::Wynik::luka};
}

// The instants within [od, do_) at which the zone in force changes its offset, each the
// first second of the new one.
inline std::vector<std::int64_t> zmiany_strefy(std::int64_t od, std::int64_t do_) {
  std::vector<std::int64_t> zmiany;
  for (std::int64_t t = od; t + 3600 <= do_; t += 3600) {
    std::int64_t przed = t;
    std::int64_t po = t + 3600;
    if (*przesuniecie_z_bazy(przed) == *przesuniecie_z_bazy(po)) continue;
    while (po - przed > 1) {
      const std::int64_t srodek = przed + (po - przed) / 2;
      (*przesuniecie_z_bazy(srodek) == *przesuniecie_z_bazy(t) ? przed : po) = srodek;
    }
    zmiany.push_back(po);
  }
  return zmiany;
}
