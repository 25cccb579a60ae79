#include "core/liczba_zbioru.h"

#include "console/tekst/liczby.h"
#include "console/tekst/zakres32.h"
#include "console/tekst/znaki.h"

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

std::string nazwa_z_zbioru(ZrodloZnakow& we) {
  // The rest of the number's line, then the next line, read no further than the
  // longest name the check takes and one byte more: a longer line is no name.
  for (int c = we.podejrzyj(); c != -1 && c != '\n'; c = we.podejrzyj()) we.pomin();
  if (we.podejrzyj() != '\n') return {};
  we.pomin();
  std::string nazwa;
  for (int c = we.podejrzyj(); c != -1 && c != '\n' && nazwa.size() <= najdluzsza_nazwa_bajtow; c = we.podejrzyj()) {
    nazwa += static_cast<char>(c);
    we.pomin();
  }
  if (!nazwa.empty() && nazwa.back() == '\r') nazwa.pop_back();  // a line from Windows
  return nazwa_poprawna(nazwa) ? nazwa : std::string();
}
