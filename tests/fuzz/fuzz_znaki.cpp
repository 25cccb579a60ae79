// Any bytes as text for the screen: every cell holds one character (never a surrogate,
// never past U+10FFFF, never a control or format character), and at most a few
// combining marks after it, a write takes at least as many cells as its characters are
// wide, a wide character's two cells stay together (as the terminal keeps them), and
// text that is already whole UTF-8 comes out as it went in. Text for a terminal outside
// the grid holds no control or format character. Whatever a name check takes is whole,
// printable and fits its room.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/tekst/siatka.h"
#include "console/tekst/znaki.h"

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

  // Written twice, the second write over the first half-way, so halves get written over.
  Siatka s;
  std::size_t komorek = 0;
  for (const auto& o : s.pisz(tekst)) komorek += static_cast<std::size_t>(o.do_ - o.od);
  std::size_t szerokosc = 0;
  for (const char32_t z : znaki) szerokosc += z == U'\n' ? 0 : static_cast<std::size_t>(szerokosc_znaku(sterujacy(z) ? U'?' : z));
  if (komorek < szerokosc) std::abort();
  s.ustaw_kursor(static_cast<int>(rozmiar % 7), 0);
  s.pisz(tekst);
  for (int w = 0; w < Siatka::wiersze; ++w) {
    const std::u32string& r = s.komorki(w);
    for (std::size_t k = 0; k < r.size(); ++k) {
      if (r[k] == Siatka::prawa_polowa) {
        if (k == 0 || szerokosc_znaku(r[k - 1]) != 2) std::abort();
        continue;
      }
      if (sterujacy(r[k]) || szerokosc_znaku(r[k]) == 0) std::abort();
      if (szerokosc_znaku(r[k]) == 2 && (k + 1 == r.size() || r[k + 1] != Siatka::prawa_polowa)) std::abort();
    }
    for (int k = 0; k < Siatka::kolumny; ++k) {
      const std::u32string& znaczki = s.laczace(w, k);
      if (znaczki.size() > najwiecej_laczacych) std::abort();
      if (!znaczki.empty() && r[static_cast<std::size_t>(k)] == Siatka::prawa_polowa) std::abort();
      for (const char32_t z : znaczki) {
        if (!laczacy(z)) std::abort();
      }
    }
  }
  for (const char32_t z : z_utf8(do_pokazania(tekst))) {
    if (sterujacy(z) || formatujacy(z)) std::abort();
  }
  if (nazwa_poprawna(tekst)) {
    std::size_t komorek_nazwy = 0;
    if (laczacy(znaki.front())) std::abort();
    for (const char32_t z : znaki) {
      if (sterujacy(z) || formatujacy(z) || !przypisany(z)) std::abort();
      komorek_nazwy += static_cast<std::size_t>(szerokosc_znaku(z));
    }
    if (komorek_nazwy == 0 || komorek_nazwy > najdluzsza_nazwa || zastepcze) std::abort();
  }
  return 0;
}
