#include "core/liczba_zbioru.h"

#include "console/liczby.h"
#include "console/zakres32.h"

std::optional<std::int32_t> liczba_zbioru(ZrodloZnakow& we) {
  const Skan skan = skanuj_liczbe(we);
  switch (skan.rodzaj) {
    case Skan::Rodzaj::koniec: return std::nullopt;
    case Skan::Rodzaj::brak_liczby: return 0;
    case Skan::Rodzaj::liczba: break;
  }
  // A number beyond 32 bits is held to the nearest bound.
  return do_zakresu_32(skan.wartosc);
}
