// The local zone on POSIX: the C library's, from TZ or the system's zone file; where
// neither names one, UTC, as `date` shows it.
#include <ctime>

#include "console/platforma.h"

namespace platforma {

bool strefa(std::int64_t utc, std::int32_t& przesuniecie) {
  static const bool gotowa = [] {
    tzset();
    return true;
  }();
  (void)gotowa;
  const std::time_t t = static_cast<std::time_t>(utc);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return false;
  przesuniecie = static_cast<std::int32_t>(tm.tm_gmtoff);
  return true;
}

}  // namespace platforma
