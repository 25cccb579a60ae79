#include "console/znaki.h"

namespace {

constexpr char32_t zastepczy = U'\uFFFD';

// One character from the front of `tekst`, its bytes counted in `dlugosc`.
char32_t nastepny(std::string_view tekst, std::size_t& dlugosc) {
  const auto bajt = [&](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
  const unsigned char b = bajt(0);
  dlugosc = 1;
  if (b < 0x80) return b;
  std::size_t dalsze = 0;
  char32_t znak = 0;
  char32_t najmniejszy = 0;
  if (b >= 0xc2 && b <= 0xdf) {
    dalsze = 1, znak = b & 0x1fu, najmniejszy = 0x80;
  } else if (b >= 0xe0 && b <= 0xef) {
    dalsze = 2, znak = b & 0x0fu, najmniejszy = 0x800;
  } else if (b >= 0xf0 && b <= 0xf4) {
    dalsze = 3, znak = b & 0x07u, najmniejszy = 0x10000;
  } else {
    return zastepczy;
  }
  if (tekst.size() <= dalsze) return zastepczy;
  for (std::size_t i = 1; i <= dalsze; ++i) {
    if ((bajt(i) & 0xc0u) != 0x80u) return zastepczy;
    znak = (znak << 6) | (bajt(i) & 0x3fu);
  }
  // Overlong forms, surrogates and what lies past U+10FFFF are no characters.
  if (znak < najmniejszy || (znak >= 0xd800 && znak <= 0xdfff) || znak > 0x10ffff) return zastepczy;
  dlugosc = dalsze + 1;
  return znak;
}

}  // namespace

std::u32string z_utf8(std::string_view tekst) {
  std::u32string znaki;
  znaki.reserve(tekst.size());
  while (!tekst.empty()) {
    std::size_t dlugosc = 0;
    znaki += nastepny(tekst, dlugosc);
    tekst.remove_prefix(dlugosc);
  }
  return znaki;
}

void dopisz_utf8(std::string& do_, char32_t znak) {
  if (znak > 0x10ffff || (znak >= 0xd800 && znak <= 0xdfff)) znak = zastepczy;
  if (znak < 0x80) {
    do_ += static_cast<char>(znak);
  } else if (znak < 0x800) {
    do_ += static_cast<char>(0xc0 | (znak >> 6));
    do_ += static_cast<char>(0x80 | (znak & 0x3f));
  } else if (znak < 0x10000) {
    do_ += static_cast<char>(0xe0 | (znak >> 12));
    do_ += static_cast<char>(0x80 | ((znak >> 6) & 0x3f));
    do_ += static_cast<char>(0x80 | (znak & 0x3f));
  } else {
    do_ += static_cast<char>(0xf0 | (znak >> 18));
    do_ += static_cast<char>(0x80 | ((znak >> 12) & 0x3f));
    do_ += static_cast<char>(0x80 | ((znak >> 6) & 0x3f));
    do_ += static_cast<char>(0x80 | (znak & 0x3f));
  }
}

std::string do_utf8(std::u32string_view znaki) {
  std::string tekst;
  tekst.reserve(znaki.size());
  for (const char32_t z : znaki) dopisz_utf8(tekst, z);
  return tekst;
}

std::size_t dlugosc_utf8(std::string_view tekst) {
  std::size_t ile = 0;
  while (!tekst.empty()) {
    std::size_t dlugosc = 0;
    nastepny(tekst, dlugosc);
    tekst.remove_prefix(dlugosc);
    ++ile;
  }
  return ile;
}

std::string wycinek_utf8(std::string_view tekst, std::size_t od, std::size_t ile) {
  const std::u32string znaki = z_utf8(tekst);
  if (od >= znaki.size()) return {};
  return do_utf8(std::u32string_view(znaki).substr(od, ile));
}

bool sterujacy(char32_t znak) { return znak < 0x20 || (znak >= 0x7f && znak < 0xa0); }

bool nazwa_poprawna(std::string_view nazwa) {
  const std::u32string znaki = z_utf8(nazwa);
  if (znaki.empty() || znaki.size() > najdluzsza_nazwa || znaki.front() == U' ' || znaki.back() == U' ') return false;
  // Decoded and encoded again the same: no byte was anything but a whole character.
  if (do_utf8(znaki) != nazwa) return false;
  for (const char32_t z : znaki) {
    if (sterujacy(z) || z == U'\uFFFD' || z == U'\u2028' || z == U'\u2029') return false;
  }
  return true;
}
