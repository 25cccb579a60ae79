/*
 * Converts text between UTF-8 bytes and 32-bit characters, and judges characters for display on a
 * terminal. All decoding goes through nastepny: z_utf8 and dlugosc_utf8 call it in a loop and drop
 * the bytes it reports, so both find the same number of characters in a text. All encoding goes
 * through dopisz_utf8. nazwa_poprawna joins both directions with the control and width tests. No
 * state is kept between calls.
 */
#include "console/znaki.h"

namespace {

constexpr char32_t zastepczy = U'\uFFFD';

// One character from the front of `tekst`, its bytes counted in `dlugosc`.
char32_t nastepny(std::string_view tekst, std::size_t& dlugosc) {
  // The text must not be empty, since byte 0 is read unchecked; the callers loop only while bytes
  // remain.
  const auto bajt = [&](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
  const unsigned char b = bajt(0);
  // Set before any check, so a refused sequence uses up one byte: the callers' loops always
  // advance, and the bytes after a bad lead are tried afresh. E2 82 41 gives U+FFFD, U+FFFD, 'A'.
  dlugosc = 1;
  if (b < 0x80) return b;
  std::size_t dalsze = 0;
  char32_t znak = 0;
  char32_t najmniejszy = 0;
  // C0 and C1 are left out because they could begin only overlong forms.
  if (b >= 0xc2 && b <= 0xdf) {
    dalsze = 1, znak = b & 0x1fu, najmniejszy = 0x80;
  } else if (b >= 0xe0 && b <= 0xef) {
    dalsze = 2, znak = b & 0x0fu, najmniejszy = 0x800;
  } else if (b >= 0xf0 && b <= 0xf4) {
    dalsze = 3, znak = b & 0x07u, najmniejszy = 0x10000;
  } else {
    return zastepczy;
  }
  // Tested before the loop, so bajt(i) never reads past the end of a cut sequence.
  if (tekst.size() <= dalsze) return zastepczy;
  for (std::size_t i = 1; i <= dalsze; ++i) {
    if ((bajt(i) & 0xc0u) != 0x80u) return zastepczy;
    // Six bits from each further byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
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
  // A character takes at least one byte, so this is room enough.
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
    // U+0119 becomes C4 99: 0x119 >> 6 is 4, and the low six bits are 0x19.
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
  // substr throws when the start is past the end; a count that is too large it cuts short itself.
  if (od >= znaki.size()) return {};
  return do_utf8(std::u32string_view(znaki).substr(od, ile));
}

bool sterujacy(char32_t znak) { return znak < 0x20 || (znak >= 0x7f && znak < 0xa0); }

int szerokosc_znaku(char32_t z) {
  // Combining marks and zero-width characters (Unicode's Mn ranges in common use).
  const bool zerowy = (z >= 0x0300 && z <= 0x036f) || (z >= 0x0483 && z <= 0x0489) || (z >= 0x0591 && z <= 0x05bd) ||
                      (z >= 0x0610 && z <= 0x061a) || (z >= 0x064b && z <= 0x065f) || (z >= 0x0e31 && z <= 0x0e3a) ||
                      (z >= 0x1ab0 && z <= 0x1aff) || (z >= 0x1dc0 && z <= 0x1dff) || (z >= 0x200b && z <= 0x200f) ||
                      (z >= 0x20d0 && z <= 0x20ff) || (z >= 0xfe00 && z <= 0xfe0f) || (z >= 0xfe20 && z <= 0xfe2f) ||
                      z == 0xfeff || (z >= 0xe0100 && z <= 0xe01ef);
  if (zerowy) return 0;
  // East Asian Wide and Fullwidth, and the emoji terminals draw two cells wide.
  const bool szeroki = (z >= 0x1100 && z <= 0x115f) || (z >= 0x2e80 && z <= 0x303e) || (z >= 0x3041 && z <= 0x33ff) ||
                       (z >= 0x3400 && z <= 0x4dbf) || (z >= 0x4e00 && z <= 0x9fff) || (z >= 0xa000 && z <= 0xa4cf) ||
                       (z >= 0xac00 && z <= 0xd7a3) || (z >= 0xf900 && z <= 0xfaff) || (z >= 0xfe30 && z <= 0xfe4f) ||
                       (z >= 0xff00 && z <= 0xff60) || (z >= 0xffe0 && z <= 0xffe6) || (z >= 0x1f300 && z <= 0x1f64f) ||
                       (z >= 0x1f900 && z <= 0x1f9ff) || (z >= 0x20000 && z <= 0x3fffd);
  // Control characters also come out as 1, so width alone does not reveal them.
  return szeroki ? 2 : 1;
}

bool nazwa_poprawna(std::string_view nazwa) {
  const std::u32string znaki = z_utf8(nazwa);
  // Emptiness is tested first, as front and back need a character.
  if (znaki.empty() || znaki.front() == U' ' || znaki.back() == U' ') return false;
  // Decoded and encoded again the same: no byte was anything but a whole character.
  if (do_utf8(znaki) != nazwa) return false;
  std::size_t komorek = 0;
  for (const char32_t z : znaki) {
    // A U+FFFD properly encoded in the name survives the round trip above, so it is refused here
    // by value.
    if (sterujacy(z) || z == U'\uFFFD' || z == U'\u2028' || z == U'\u2029' || szerokosc_znaku(z) == 0) return false;
    komorek += static_cast<std::size_t>(szerokosc_znaku(z));
  }
  // Fifteen wide characters make 30 cells and pass; sixteen make 32 and fail.
  return komorek <= najdluzsza_nazwa;
}
