#include "console/tekst/znaki.h"

#include <algorithm>
#include <iterator>

#include "console/tekst/znaki_tablica.h"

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

namespace {

constexpr unsigned char klasa_laczacy = 0;
constexpr unsigned char klasa_szeroki = 2;
constexpr unsigned char klasa_formatujacy = 3;
constexpr unsigned char klasa_sporny = 4;
constexpr unsigned char klasa_zwykly = 1;

template <typename Przedzialy>
const auto* przedzial(const Przedzialy& przedzialy, char32_t znak) {
  // The first range ending at or past it; it holds it if it begins there or before.
  const auto* p = std::partition_point(std::begin(przedzialy), std::end(przedzialy),
                                       [znak](const auto& r) { return r.do_ < znak; });
  return p != std::end(przedzialy) && p->od <= znak ? p : nullptr;
}

unsigned char klasa(char32_t znak) {
  const auto* p = przedzial(przedzialy_szerokosci, znak);
  return p != nullptr ? p->klasa : klasa_zwykly;
}

}  // namespace

bool formatujacy(char32_t znak) { return klasa(znak) == klasa_formatujacy; }
bool pusty(char32_t znak) {
  // U+2800 BRAILLE PATTERN BLANK: a pattern of no dots, drawn as nothing, though no
  // property of the Unicode data says so.
  return znak == U'\u2800' || przedzial(przedzialy_puste, znak) != nullptr;
}
bool laczacy(char32_t znak) { return klasa(znak) == klasa_laczacy; }
bool przypisany(char32_t znak) {
  return znak <= 0x10ffff && przedzial(przedzialy_nieprzypisane, znak) == nullptr;
}
const char* wersja_unicode() { return unicode_wersja; }

int szerokosc_znaku(char32_t z) {
  switch (klasa(z)) {
    case klasa_szeroki:
    case klasa_sporny: return 2;
    case klasa_laczacy:
    case klasa_formatujacy: return 0;
    default: return 1;
  }
}

std::string do_pokazania(std::string_view tekst, char32_t zamiast) {
  std::string wynik;
  wynik.reserve(tekst.size());
  for (const char32_t z : z_utf8(tekst)) {
    if (sterujacy(z)) {
      if (zamiast != 0) dopisz_utf8(wynik, zamiast);
    } else if (!formatujacy(z)) {
      dopisz_utf8(wynik, z);
    }
  }
  return wynik;
}

std::string wiersze_do_pokazania(std::string_view tekst) {
  std::string wynik;
  for (std::size_t od = 0; od <= tekst.size();) {
    const std::size_t koniec = std::min(tekst.find('\n', od), tekst.size());
    wynik += do_pokazania(tekst.substr(od, koniec - od));
    if (koniec < tekst.size()) wynik += '\n';
    od = koniec + 1;
  }
  return wynik;
}

namespace {
int (*szerokosc_systemu)(char32_t) = nullptr;
}  // namespace

void ustaw_szerokosc_systemu(int (*szerokosc)(char32_t)) { szerokosc_systemu = szerokosc; }

// Whether terminals draw it as the Unicode data has it: a flag's half is drawn one way by
// some and another by others, and a character the system's own count (which tmux and the
// terminals that ask the C library follow) gives other cells, or none, than the data.
bool rysowany_zgodnie(char32_t z) {
  if (klasa(z) == klasa_sporny) return false;
  return szerokosc_systemu == nullptr || szerokosc_systemu(z) == szerokosc_znaku(z);
}

OcenaNazwy ocen_nazwe(std::string_view nazwa) {
  const std::u32string znaki = z_utf8(nazwa);
  // Decoded and encoded again the same: no byte was anything but a whole character.
  if (do_utf8(znaki) != nazwa) return {WadaNazwy::nie_utf8, 0};
  std::size_t komorek = 0;
  std::size_t laczacych = 0;
  for (std::size_t i = 0; i < znaki.size(); ++i) {
    const char32_t z = znaki[i];
    if (sterujacy(z)) return {WadaNazwy::sterujacy, z};
    if (formatujacy(z)) return {WadaNazwy::formatujacy, z};
    // A mark goes on the character before it: not on none, not on a blank at the
    // start, and not heaped up past what a terminal keeps in one cell.
    const bool znak_laczacy = laczacy(z);
    laczacych = znak_laczacy ? laczacych + 1 : 0;
    if (!przypisany(z) || z == U'\uFFFD' || (znak_laczacy && (i == 0 || laczacych > najwiecej_laczacych)) ||
        !rysowany_zgodnie(z)) {
      return {WadaNazwy::nierysowany, z};
    }
    komorek += static_cast<std::size_t>(szerokosc_znaku(z));
  }
  // Blank at either end, or all blank: the name would show less than it holds.
  if (znaki.empty() || pusty(znaki.front()) || pusty(znaki.back()) || komorek > najdluzsza_nazwa) {
    return {WadaNazwy::dlugosc, 0};
  }
  return {WadaNazwy::brak, 0};
}
