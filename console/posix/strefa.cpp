// The local zone on POSIX: the C library's, from TZ or the system's zone file.
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "console/platforma.h"

namespace {

// Whether anyone chose a zone: TZ set (even to UTC), or a system zone other than plain
// UTC. No zone file at all reads as UTC too.
bool skonfigurowana() {
  static const bool tak = [] {
    tzset();
    if (std::getenv("TZ") != nullptr) return true;
    const std::time_t teraz = std::time(nullptr);
    // Now and half a year on: a zone with summer time shows it in one of them.
    for (const std::time_t t : {teraz, teraz + 182 * 86400}) {
      std::tm tm{};
      if (localtime_r(&t, &tm) == nullptr) return false;
      if (tm.tm_gmtoff != 0 || tm.tm_zone == nullptr || std::strcmp(tm.tm_zone, "UTC") != 0) return true;
    }
    return false;
  }();
  return tak;
}

}  // namespace

namespace platforma {

bool strefa(std::int64_t utc, std::int32_t& przesuniecie) {
  if (!skonfigurowana()) return false;
  const std::time_t t = static_cast<std::time_t>(utc);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return false;
  przesuniecie = static_cast<std::int32_t>(tm.tm_gmtoff);
  return true;
}

}  // namespace platforma
