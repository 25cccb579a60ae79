// The local zone on Windows: the C runtime's, from TZ or the system's time zone.
#include <windows.h>

#include <cstdlib>
#include <ctime>
#include <cwchar>

#include "console/platforma.h"

namespace {

// Whether anyone chose a zone: TZ set, or a system zone other than plain UTC.
bool skonfigurowana() {
  static const bool tak = [] {
    _tzset();
    if (std::getenv("TZ") != nullptr) return true;
    DYNAMIC_TIME_ZONE_INFORMATION d{};
    if (GetDynamicTimeZoneInformation(&d) == TIME_ZONE_ID_INVALID) return false;
    const bool utc = d.Bias == 0 && d.DaylightBias == 0 && d.DaylightDate.wMonth == 0 &&
                     (d.TimeZoneKeyName[0] == L'\0' || std::wcscmp(d.TimeZoneKeyName, L"UTC") == 0);
    return !utc;
  }();
  return tak;
}

}  // namespace

namespace platforma {

bool strefa(std::int64_t utc, std::int32_t& przesuniecie) {
  if (!skonfigurowana()) return false;
  const __time64_t t = utc;
  std::tm tm{};
  if (_localtime64_s(&tm, &t) != 0) return false;
  const __time64_t jako_utc = _mkgmtime64(&tm);
  if (jako_utc == -1) return false;
  przesuniecie = static_cast<std::int32_t>(jako_utc - t);
  return true;
}

}  // namespace platforma
