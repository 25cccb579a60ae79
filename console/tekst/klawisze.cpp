#include "console/tekst/klawisze.h"

namespace klawisze {

int Dekoder::wez() {
  const int kod = kody_.front();
  kody_.pop_front();
  return kod;
}

void Dekoder::dwa(int pierwszy, int drugi) {
  kody_.push_back(pierwszy);
  kody_.push_back(drugi);
}

void Dekoder::nieznana() {
  dwa(prefiks_0, nieznany);
  stan_ = Stan::zwykly;
}

void Dekoder::uplyw(std::int64_t teraz_ms) {
  if (stan_ == Stan::zwykly || teraz_ms < termin_ms()) return;
  switch (stan_) {
    case Stan::escape:
      kody_.push_back(27);
      stan_ = Stan::zwykly;
      break;
    case Stan::utf8:
      kody_.push_back(znak_spoza_ascii);
      stan_ = Stan::zwykly;
      break;
    case Stan::napis:
    case Stan::napis_escape:
      stan_ = Stan::zwykly;  // a reply cut short: dropped, nothing typed
      break;
    case Stan::csi:
      if (odpowiedz_) {
        stan_ = Stan::zwykly;
        break;
      }
      nieznana();
      break;
    default:
      nieznana();  // a sequence cut short is still swallowed whole
      break;
  }
}

void Dekoder::zwykly(unsigned char bajt, std::int64_t teraz_ms) {
  ostatni_ms_ = teraz_ms;
  if (bajt == 0x1b) {
    stan_ = Stan::escape;
  } else if (bajt == 0x00) {
    dwa(prefiks_0, 3);  // Ctrl+@, as the Windows console gives it
  } else if (bajt == 0x7f) {
    kody_.push_back(8);  // most terminals send DEL for Backspace
  } else if (bajt < 0x80) {
    kody_.push_back(bajt);
  } else if (z_bajtu_ != nullptr) {
    const char32_t znak = z_bajtu_(bajt);
    kody_.push_back(znak != 0 ? znak_unicode + static_cast<int>(znak) : znak_spoza_ascii);
  } else if (bajt >= 0xc2 && bajt <= 0xf4) {
    utf8_brakuje_ = bajt >= 0xf0 ? 3 : bajt >= 0xe0 ? 2 : 1;
    utf8_znak_ = bajt & (bajt >= 0xf0 ? 0x07u : bajt >= 0xe0 ? 0x0fu : 0x1fu);
    utf8_najmniejszy_ = bajt >= 0xf0 ? 0x10000 : bajt >= 0xe0 ? 0x800 : 0x80;
    stan_ = Stan::utf8;
  } else {
    kody_.push_back(znak_spoza_ascii);
  }
}

void Dekoder::podaj(unsigned char bajt, std::int64_t teraz_ms) {
  uplyw(teraz_ms);
  switch (stan_) {
    case Stan::zwykly:
      zwykly(bajt, teraz_ms);
      return;

    case Stan::escape:
      ostatni_ms_ = teraz_ms;
      if (bajt == '[') {
        stan_ = Stan::csi;
        parametr_ = 0;
        separator_ = dziwny_ = linux_ = odpowiedz_ = false;
        pierwszy_ = true;
      } else if (bajt == ']' || bajt == 'P' || bajt == '_' || bajt == '^' || bajt == 'X') {
        // A string the terminal sends (OSC, DCS, APC, PM, SOS): a reply to a query,
        // however late, never a key.
        stan_ = Stan::napis;
        napis_rodzaj_ = static_cast<char>(bajt);
        napis_.clear();
      } else if (bajt == 'O') {
        stan_ = Stan::ss3;
        separator_ = false;
      } else if (bajt == 0x1b) {
        kody_.push_back(27);  // the first Escape stood alone; the second may start a key
      } else if (bajt >= 0x20 && bajt < 0x7f) {
        nieznana();  // Alt with a key: its letter must not arrive on its own
      } else {
        // A control byte or a non-ASCII one: the Escape was alone after all.
        kody_.push_back(27);
        stan_ = Stan::zwykly;
        zwykly(bajt, teraz_ms);
      }
      return;

    case Stan::csi: {
      ostatni_ms_ = teraz_ms;
      const bool pierwszy = pierwszy_;
      pierwszy_ = false;
      if (bajt == '[' && pierwszy) {
        linux_ = true;
      } else if (linux_) {
        if (bajt >= 'A' && bajt <= 'E') {
          dwa(prefiks_0, f1 + (bajt - 'A'));
          stan_ = Stan::zwykly;
        } else {
          nieznana();
        }
      } else if (bajt >= '0' && bajt <= '9') {
        if (!separator_ && parametr_ < 1000) parametr_ = parametr_ * 10 + (bajt - '0');
      } else if (bajt == ';') {
        separator_ = true;  // modifiers after the first number are ignored
      } else if (bajt >= 0x3c && bajt <= 0x3f && pierwszy) {
        // A private marker first: a terminal's report (device attributes, a mode, the
        // mouse), which no key sends.
        dziwny_ = odpowiedz_ = true;
      } else if (bajt >= 0x20 && bajt <= 0x3f) {
        dziwny_ = true;  // intermediates: not a key we know
      } else if (bajt >= 0x40 && bajt <= 0x7e) {
        zakoncz_csi(bajt);
      } else {
        // Not part of any sequence: the broken one is dropped, the byte is kept.
        if (odpowiedz_) {
          stan_ = Stan::zwykly;
        } else {
          nieznana();
        }
        zwykly(bajt, teraz_ms);
      }
      return;
    }

    case Stan::ss3:
      ostatni_ms_ = teraz_ms;
      if (bajt >= 0x20 && bajt <= 0x3f) {
        separator_ = true;
      } else if (bajt >= 0x40 && bajt <= 0x7e) {
        zakoncz_ss3(bajt);
      } else {
        nieznana();
        zwykly(bajt, teraz_ms);
      }
      return;

    case Stan::napis:
    case Stan::napis_escape:
      ostatni_ms_ = teraz_ms;
      // Ended by BEL (OSC), by ST (ESC \), or by 8-bit ST; an Escape that starts no ST
      // starts whatever follows instead.
      if (bajt == 0x07 || bajt == 0x9c || (stan_ == Stan::napis_escape && bajt == '\\')) {
        stan_ = Stan::zwykly;
        koniec_napisu();
      } else if (stan_ == Stan::napis_escape) {
        stan_ = Stan::escape;
        podaj(bajt, teraz_ms);
      } else if (bajt == 0x1b) {
        stan_ = Stan::napis_escape;
      } else if (bajt == 0x18 || bajt == 0x1a) {
        stan_ = Stan::zwykly;  // CAN and SUB cancel it
      } else if (napis_.size() < 256) {
        napis_ += static_cast<char>(bajt);
      }
      return;

    case Stan::utf8:
      if (bajt >= 0x80 && bajt <= 0xbf) {
        ostatni_ms_ = teraz_ms;
        utf8_znak_ = (utf8_znak_ << 6) | (bajt & 0x3fu);
        if (--utf8_brakuje_ == 0) {
          // Overlong forms, surrogates and what lies past U+10FFFF are no characters.
          const bool znak = utf8_znak_ >= utf8_najmniejszy_ && utf8_znak_ <= 0x10ffff &&
                            (utf8_znak_ < 0xd800 || utf8_znak_ > 0xdfff);
          kody_.push_back(znak ? znak_unicode + static_cast<int>(utf8_znak_) : znak_spoza_ascii);
          stan_ = Stan::zwykly;
        }
      } else {
        kody_.push_back(znak_spoza_ascii);
        stan_ = Stan::zwykly;
        zwykly(bajt, teraz_ms);
      }
      return;
  }
}

void Dekoder::koniec_napisu() {
  if (napis_rodzaj_ == 'P' && napis_.rfind(">|", 0) == 0) {
    wersja_ = napis_.substr(2);
    ++przedstawienia_;
  } else if (napis_rodzaj_ == ']' && napis_.rfind("99;", 0) == 0 && napis_.find("p=?") != std::string::npos) {
    osc99_ = true;  // kitty's answer to the query: which parts of a notification it takes
    ++przedstawienia_;
  }
}

namespace {

// "ESC [ n ~" keys, by n, and the two codes a Windows console gives each.
struct KlawiszTyldy {
  int n;
  int prefiks;
  int kod;
};
constexpr KlawiszTyldy klawisze_tyldy[] = {
    {1, prefiks_224, home},   {7, prefiks_224, home},  // Home: VT220 / xterm, rxvt
    {4, prefiks_224, end},    {8, prefiks_224, end},   // End: VT220 / xterm, rxvt
    {2, prefiks_224, ins},    {3, prefiks_224, del},
    {5, prefiks_224, pgup},   {6, prefiks_224, pgdn},
    {11, prefiks_0, f1},      {12, prefiks_0, f1 + 1},  // F1-F4: rxvt (xterm sends SS3 P-S)
    {13, prefiks_0, f1 + 2},  {14, prefiks_0, f1 + 3},
    {15, prefiks_0, f1 + 4},                            // F5: every family from here on
    {17, prefiks_0, f1 + 5},  {18, prefiks_0, f1 + 6},  // (16 and 22 are gaps of the VT220)
    {19, prefiks_0, f1 + 7},  {20, prefiks_0, f1 + 8},
    {21, prefiks_0, f1 + 9},
    {23, prefiks_224, f11},   {24, prefiks_224, f12},
};

// Keys that xterm and the Linux console end with a letter.
int po_literze(unsigned char koncowy, bool& funkcyjny) {
  funkcyjny = false;
  switch (koncowy) {
    case 'A': return gora;
    case 'B': return dol;
    case 'C': return prawo;
    case 'D': return lewo;
    case 'H': return home;
    case 'F': return end;
    case 'P': case 'Q': case 'R': case 'S':
      funkcyjny = true;
      return f1 + (koncowy - 'P');
    default: return -1;
  }
}
}  // namespace

void Dekoder::zakoncz_csi(unsigned char koncowy) {
  stan_ = Stan::zwykly;
  if (odpowiedz_) return;  // a report: dropped whole, nothing typed
  if (dziwny_) return nieznana();
  if (koncowy == '~') {
    for (const auto& k : klawisze_tyldy)
      if (k.n == parametr_) return dwa(k.prefiks, k.kod);
    return nieznana();
  }
  if (koncowy == 'Z') return dwa(prefiks_0, shift_tab);
  bool funkcyjny = false;
  const int kod = po_literze(koncowy, funkcyjny);
  if (kod < 0) return nieznana();
  dwa(funkcyjny ? prefiks_0 : prefiks_224, kod);
}

void Dekoder::zakoncz_ss3(unsigned char koncowy) {
  stan_ = Stan::zwykly;
  if (koncowy == 'M') {
    kody_.push_back(13);  // Enter on the keypad
    return;
  }
  bool funkcyjny = false;
  const int kod = po_literze(koncowy, funkcyjny);
  if (kod < 0) return nieznana();
  dwa(funkcyjny ? prefiks_0 : prefiks_224, kod);
}

}  // namespace klawisze
