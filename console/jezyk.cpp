// What every platform's catalogs share.
#include "console/jezyk.h"

#include <cstdarg>
#include <cstdio>

namespace jezyk {

const char* jezyki() { return BUDZIK_JEZYKI; }

}  // namespace jezyk

std::string wstaw(const char* wzor, ...) {
  std::va_list a;
  va_start(a, wzor);
  std::va_list b;
  va_copy(b, a);
  const int n = std::vsnprintf(nullptr, 0, wzor, a);
  va_end(a);
  std::string wynik(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(wynik.data(), wynik.size() + 1, wzor, b);
  va_end(b);
  return wynik;
}
