// The local zone on Windows: the C runtime's, from TZ or the system's time zone; where
// neither names one, UTC.
#include <windows.h>

#include <ctime>

#include "console/platforma.h"

namespace platforma {

bool strefa(std::int64_t utc, std::int32_t& przesuniecie) {
  static const bool gotowa = [] {
    _tzset();
    return true;
  }();
  (void)gotowa;
  const __time64_t t = utc;
  std::tm tm{};
  if (_localtime64_s(&tm, &t) != 0) return false;
  const __time64_t jako_utc = _mkgmtime64(&tm);
  if (jako_utc == -1) return false;
  przesuniecie = static_cast<std::int32_t>(jako_utc - t);
  return true;
}

}  // namespace platforma
