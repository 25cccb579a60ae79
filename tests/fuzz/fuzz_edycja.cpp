// Any keys into the field a line is typed into: it never takes more cells than its
// width, holds whole UTF-8 of drawn characters only, and a line ends only with something
// in it, or empty on an Escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/tekst/edycja.h"
#include "console/tekst/klawisze.h"
#include "console/tekst/znaki.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  if (rozmiar == 0) return 0;
  const int szerokosc = dane[0] % 90;
  EdycjaWiersza pole(szerokosc);
  for (std::size_t i = 1; i < rozmiar; ++i) {
    // 0xFF then three bytes: a character past ASCII (any code point, valid or not, as a
    // decoder could be wrong); 0xFE then one: a code above 255, as a console's keys can be.
    int kod = dane[i];
    if (dane[i] == 0xFF && i + 3 < rozmiar) {
      kod = klawisze::znak_unicode + ((dane[i + 1] << 16 | dane[i + 2] << 8 | dane[i + 3]) & 0x1fffff);
      i += 3;
    } else if (dane[i] == 0xFE && i + 1 < rozmiar) {
      kod = 256 + dane[++i];
    }
    const bool linia = pole.klawisz(kod);
    const std::string& t = pole.tekst();
    if (do_utf8(z_utf8(t)) != t) std::abort();  // whole characters
    int komorek = 0;
    bool pierwszy = true;
    for (const char32_t z : z_utf8(t)) {
      if (sterujacy(z) || formatujacy(z) || !przypisany(z) || z == U'\uFFFD') std::abort();
      if (pierwszy && laczacy(z)) std::abort();
      pierwszy = false;
      komorek += szerokosc_znaku(z);
    }
    if (komorek != pole.komorki() || komorek > szerokosc) std::abort();
    if (linia && t.empty() && !pole.wstecz()) std::abort();
    if (kod == 27 && linia && (!pole.wstecz() || !t.empty())) std::abort();
  }
  return 0;
}
