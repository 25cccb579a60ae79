// The local zone on Windows: the C runtime's, from TZ or the system's time zone; where
// neither names one, UTC. The runtime reads TZ only as a rule written out ("CET-1",
// "PST8PDT"): a zone name ("Europe/Warsaw") it would take for UTC in silence, so such a
// TZ is set aside for the system's own zone, and the program says so.
#include <windows.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "console/platforma.h"

namespace {

bool litera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool cyfra(char c) { return c >= '0' && c <= '9'; }

// What the runtime reads: three letters, an offset of hours (and minutes, seconds), and
// the three letters of summer time; or UTC and GMT alone, which need no offset.
bool regula(const std::string& tz) {
  if (tz == "UTC" || tz == "GMT") return true;
  if (tz.size() < 4 || !litera(tz[0]) || !litera(tz[1]) || !litera(tz[2])) return false;
  std::size_t i = 3;
  if (tz[i] == '+' || tz[i] == '-') ++i;
  if (i >= tz.size() || !cyfra(tz[i])) return false;
  while (i < tz.size() && (cyfra(tz[i]) || tz[i] == ':')) ++i;
  const std::size_t lato = tz.size() - i;
  return lato == 0 || (lato == 3 && litera(tz[i]) && litera(tz[i + 1]) && litera(tz[i + 2]));
}

const std::string& nieczytelna() {
  static const std::string odlozona = [] {
    const char* wartosc = std::getenv("TZ");
    if (wartosc == nullptr || *wartosc == '\0' || regula(wartosc)) return std::string();
    const std::string tz(wartosc);
    _putenv("TZ=");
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
