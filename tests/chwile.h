// The fixed moments the tests set the clock to, and a time written as the screens and
// the file's messages write it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The program's clock runs this many seconds ahead of UTC: written here, never taken
// from the program, so a wrong correction there cannot pass for a right one.
inline constexpr std::int64_t korekta_zegara = 3600;

// 2026-12-15 00:00:00 UTC, the start of a UTC day (01:00 on the program's clock).
inline constexpr std::int64_t polnoc_utc = 1797292800;
// 2026-12-15 10:00:00 UTC, so 11:00:00 on the program's clock.
inline constexpr std::int64_t dziesiata_utc = polnoc_utc + 10 * 3600;

// "HH<d>MM<d>SS" of `sekundy` (hours past 99 as they come): " : " between them as on the
// countdown, ":" as in the notices.
inline std::string hh_mm_ss(std::int64_t sekundy, const char* dwukropek = " : ") {
  char tekst[64];
  std::snprintf(tekst, sizeof tekst, "%02lld%s%02lld%s%02lld", static_cast<long long>(sekundy / 3600), dwukropek,
                static_cast<long long>(sekundy / 60 % 60), dwukropek, static_cast<long long>(sekundy % 60));
  return tekst;
}
