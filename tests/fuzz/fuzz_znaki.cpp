// Any bytes as text for the screen: every cell holds one character (never a surrogate,
// never past U+10FFFF, never a control character), a write takes as many cells as the
// text has characters, and text that is already whole UTF-8 comes out as it went in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/siatka.h"
#include "console/znaki.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
  const std::u32string znaki = z_utf8(tekst);
  if (znaki.size() != dlugosc_utf8(tekst)) std::abort();
  bool zastepcze = false;
  for (const char32_t z : znaki) {
    if (z > 0x10ffff || (z >= 0xd800 && z <= 0xdfff)) std::abort();
    zastepcze = zastepcze || z == U'\uFFFD';
  }
  const std::string znowu = do_utf8(znaki);
  if (z_utf8(znowu) != znaki) std::abort();
  if (!zastepcze && znowu != tekst) std::abort();

  Siatka s;
  std::size_t komorek = 0;
  for (const auto& o : s.pisz(tekst)) komorek += static_cast<std::size_t>(o.do_ - o.od);
  std::size_t nowych = 0;
  for (const char32_t z : znaki) nowych += z == U'\n' ? 1 : 0;
  if (komorek != znaki.size() - nowych) std::abort();
  for (int w = 0; w < Siatka::wiersze; ++w) {
    for (const char32_t z : s.komorki(w)) {
      if (sterujacy(z)) std::abort();
    }
  }
  return 0;
}
