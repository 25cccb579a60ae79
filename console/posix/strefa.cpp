// The local zone on POSIX: the C library's, from TZ or the system's zone file; where
// neither names one, UTC, as `date` shows it. A TZ the C library cannot read (a zone
// name with no such file, and no rule written out either) it would take for UTC in
// silence: it is set aside for the system's zone, and the program says so.
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "console/platforma.h"

namespace {

// A rule written out, as POSIX has it: a name of three letters or more (or <...>),
// then its offset ("CET-1", "EST5EDT", "<+0330>-3:30").
bool regula(const std::string& tz) {
  std::size_t i = 0;
  if (!tz.empty() && tz[0] == '<') {
    i = tz.find('>');
    if (i == std::string::npos) return false;
    ++i;
  } else {
    while (i < tz.size() && ((tz[i] >= 'A' && tz[i] <= 'Z') || (tz[i] >= 'a' && tz[i] <= 'z'))) ++i;
    if (i < 3) return false;
  }
  if (i < tz.size() && (tz[i] == '+' || tz[i] == '-')) ++i;
  return i < tz.size() && tz[i] >= '0' && tz[i] <= '9';
}

// The zone's file, as the C library looks for it: a path as it stands, a name under
// TZDIR or the tz database's folder.
bool plik_strefy(std::string nazwa) {
  if (!nazwa.empty() && nazwa[0] == ':') nazwa.erase(0, 1);
  if (nazwa.empty()) return true;  // ":" alone: the system's zone
  if (nazwa[0] != '/') {
    const char* katalog = std::getenv("TZDIR");
    nazwa = std::string(katalog != nullptr && *katalog != '\0' ? katalog : "/usr/share/zoneinfo") + "/" + nazwa;
  }
  struct stat s {};
  return stat(nazwa.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

// TZ as it was found, when it could not be read.
const std::string& nieczytelna() {
  static const std::string odlozona = [] {
    const char* wartosc = std::getenv("TZ");
    // Unset: the system's zone; empty: UTC, as POSIX has it.
    if (wartosc == nullptr || *wartosc == '\0') return std::string();
    const std::string tz(wartosc);
    if (plik_strefy(tz) || (tz[0] != ':' && regula(tz))) return std::string();
    ::unsetenv("TZ");
    return tz;
  }();
  return odlozona;
}

}  // namespace

namespace platforma {

std::string strefa_nieczytelna() { return nieczytelna(); }

bool strefa(std::int64_t utc, std::int32_t& przesuniecie) {
  static const bool gotowa = [] {
    nieczytelna();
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
