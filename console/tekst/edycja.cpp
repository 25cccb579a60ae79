#include "console/tekst/edycja.h"

#include "console/tekst/klawisze.h"
#include "console/tekst/znaki.h"

namespace {

// The last character of UTF-8 text: where it begins.
std::size_t poczatek_ostatniego(const std::string& tekst) {
  std::size_t i = tekst.size();
  while (i > 0 && (static_cast<unsigned char>(tekst[i - 1]) & 0xc0u) == 0x80u) --i;
  return i > 0 ? i - 1 : 0;
}

char32_t ostatni(const std::string& tekst) {
  const std::u32string z = z_utf8(std::string_view(tekst).substr(poczatek_ostatniego(tekst)));
  return z.empty() ? 0 : z.front();
}

}  // namespace

void EdycjaWiersza::usun_znak() {
  // The marks first, then the character they are drawn on: it goes whole.
  while (!tekst_.empty() && laczacy(ostatni(tekst_))) tekst_.erase(poczatek_ostatniego(tekst_));
  if (tekst_.empty()) return;
  komorki_ -= szerokosc_znaku(ostatni(tekst_));
  tekst_.erase(poczatek_ostatniego(tekst_));
}

void EdycjaWiersza::usun_slowo() {
  while (!tekst_.empty() && tekst_.back() == ' ') usun_znak();
  while (!tekst_.empty() && tekst_.back() != ' ') usun_znak();
}

bool EdycjaWiersza::klawisz(int kod) {
  if (drugi_kod_) {
    drugi_kod_ = false;  // arrows, function keys: nothing to edit with here
    return false;
  }
  switch (kod) {
    case 0:
    case 224:
      drugi_kod_ = true;
      return false;
    case '\r':
    case '\n':
      return !tekst_.empty();
    case 27:  // Escape, alone (the key decoder tells it from a sequence)
      tekst_.clear();
      komorki_ = 0;
      wstecz_ = true;
      return true;
    case 8:    // Backspace on a Windows console
    case 127:  // and on most terminals
      usun_znak();
      return false;
    case 21:  // Ctrl+U: the whole field, as a terminal's line editing has it
      tekst_.clear();
      komorki_ = 0;
      return false;
    case 23:  // Ctrl+W: the last word
      usun_slowo();
      return false;
    default:
      break;
  }
  // Characters as typed, of any script; control and format characters do nothing, nor
  // a mark with nothing to go on. What would pass the screen's edge is dropped.
  char32_t znak = 0;
  if (kod >= 32 && kod < 127) {
    znak = static_cast<char32_t>(kod);
  } else if (kod > klawisze::znak_unicode && kod <= klawisze::znak_unicode + 0x10ffff) {
    znak = static_cast<char32_t>(kod - klawisze::znak_unicode);
    if (znak >= 0xd800 && znak <= 0xdfff) znak = 0;  // half of a UTF-16 pair: no character
  }
  if (znak == 0 || sterujacy(znak) || formatujacy(znak) || !przypisany(znak) || znak == U'\uFFFD') return false;
  if (laczacy(znak) && (tekst_.empty() || tekst_.back() == ' ')) return false;
  const int szerokosc = szerokosc_znaku(znak);
  if (komorki_ + szerokosc > szerokosc_) return false;
  dopisz_utf8(tekst_, znak);
  komorki_ += szerokosc;
  return false;
}
