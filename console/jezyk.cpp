// What every platform's catalogs share.
#include "console/jezyk.h"

#include <cstdarg>
#include <cstdio>

namespace jezyk {

const char* jezyki() { return BUDZIK_JEZYKI; }

}  // namespace jezyk

std::string wstaw(const char* wzor, ...) {
  // Most texts (the title, every second) fit the buffer: formatted once.
  char bufor[256];
  std::va_list a;
  va_start(a, wzor);
  std::va_list b;
  va_copy(b, a);
  const int n = std::vsnprintf(bufor, sizeof bufor, wzor, a);
  va_end(a);
  std::string wynik;
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof bufor) {
    wynik.assign(bufor, static_cast<std::size_t>(n));
  } else if (n > 0) {
    wynik.resize(static_cast<std::size_t>(n));
    std::vsnprintf(wynik.data(), wynik.size() + 1, wzor, b);
  }
  va_end(b);
  return wynik;
}
