// Any alarm-time file reads as a number in range, 0, or nothing, as the rules say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/tekst/liczby.h"
#include "core/liczba_zbioru.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string tresc(reinterpret_cast<const char*>(dane), rozmiar);
  ZrodloTekstu we(tresc);
  const auto wynik = liczba_zbioru(we);

  const std::size_t start = tresc.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string::npos) {
    if (wynik) std::abort();  // nothing there
    return 0;
  }
  if (!wynik) std::abort();
  std::size_t p = start;
  if (tresc[p] == '+' || tresc[p] == '-') ++p;
  const bool liczba = p < tresc.size() && tresc[p] >= '0' && tresc[p] <= '9';
  if (!liczba && *wynik != 0) std::abort();
  if (liczba) {
    // Agrees with strtoll held to 32 bits, for the numbers strtoll can read.
    // Leading zeros dropped, so a cut to 30 characters keeps the number's magnitude.
    const std::size_t znaczace = tresc.find_first_not_of('0', p);
    const bool same_zera = znaczace == std::string::npos || tresc[znaczace] < '0' || tresc[znaczace] > '9';
    const std::string cyfry = tresc.substr(start, p - start) + (same_zera ? "0" : tresc.substr(znaczace, 30));
    const long long oczekiwana = std::strtoll(cyfry.c_str(), nullptr, 10);
    long long w = oczekiwana;
    if (w > INT32_MAX) w = INT32_MAX;
    if (w < INT32_MIN) w = INT32_MIN;
    if (*wynik != w) std::abort();
  }
  return 0;
}
