#include "console/poza/powiadomienia.h"

#include <cstdio>

#include "console/poza/srodowisko.h"
#include "console/tekst/znaki.h"

namespace powiadomienia {

namespace {

constexpr std::size_t najdluzszy_tekst = 200;  // bytes: well within every protocol's limit

bool zaczyna(std::string_view s, std::string_view od) { return s.substr(0, od.size()) == od; }

// "3.6.6" against "3.6.6": versions compared number by number.
bool wersja_co_najmniej(std::string_view wersja, int a, int b, int c) {
  int czesci[3] = {0, 0, 0};
  std::size_t i = 0;
  for (int k = 0; k < 3 && i < wersja.size(); ++k) {
    while (i < wersja.size() && wersja[i] >= '0' && wersja[i] <= '9' && czesci[k] < 100000) {
      czesci[k] = czesci[k] * 10 + (wersja[i++] - '0');
    }
    if (i < wersja.size() && wersja[i] != '.') break;
    ++i;
  }
  if (czesci[0] != a) return czesci[0] > a;
  if (czesci[1] != b) return czesci[1] > b;
  return czesci[2] >= c;
}

bool liczba_co_najmniej(std::string_view s, long prog) {
  if (s.empty() || s.size() > 9) return false;
  long n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n >= prog;
}

// Character by character, not byte by byte: in UTF-8 every byte of a letter past ASCII
// is 0x80 or more, so a byte rule for C1 controls would cut ł or ą in half. A byte that
// begins no whole character is left out, as the controls and the format characters
// are, and the cut to the length falls between characters.
std::string oczyszczony(std::string_view tekst, bool bez_srednika) {
  std::string wynik;
  for (const char32_t z : z_utf8(do_pokazania(tekst, 0))) {
    if (z == U'\uFFFD') continue;
    std::string znak;
    dopisz_utf8(znak, bez_srednika && z == U';' ? U',' : z);
    if (wynik.size() + znak.size() > najdluzszy_tekst) break;
    wynik += znak;
  }
  return wynik;
}

}  // namespace

std::string czysty(std::string_view tekst) { return oczyszczony(tekst, false); }

Otoczenie z_srodowiska() {
  using srodowisko::jest;
  using srodowisko::zmienna;
  Otoczenie o;
  o.term = zmienna("TERM");
  o.term_program = zmienna("TERM_PROGRAM");
  o.term_program_version = zmienna("TERM_PROGRAM_VERSION");
  o.konsole_version = zmienna("KONSOLE_VERSION");
  o.kitty = jest("KITTY_WINDOW_ID");
  o.wezterm = jest("WEZTERM_PANE");
  o.iterm = jest("ITERM_SESSION_ID");
  o.windows_terminal = jest("WT_SESSION");
  o.conemu = zmienna("ConEmuANSI") == "ON";
  o.tmux = jest("TMUX");
  o.screen = jest("STY");
  return o;
}

Protokol protokol(const Otoczenie& o) {
  // Inside tmux or screen, TERM and TERM_PROGRAM name the multiplexer; the variables the
  // outer terminal set still name it.
  const bool przez_multiplekser = o.tmux || o.screen;
  if (o.kitty || (!przez_multiplekser && o.term == "xterm-kitty")) return Protokol::osc99;
  if (o.wezterm || (!przez_multiplekser && o.term_program == "WezTerm")) return Protokol::osc777;
  if (!przez_multiplekser && (zaczyna(o.term, "foot") || o.term == "xterm-ghostty" || o.term_program == "ghostty")) {
    return Protokol::osc777;
  }
  if (liczba_co_najmniej(o.konsole_version, 230400)) return Protokol::osc777;
  if (o.iterm || (!przez_multiplekser && o.term_program == "iTerm.app")) return Protokol::osc9;
  return Protokol::brak;
}

Protokol protokol_z_odpowiedzi(std::string_view wersja, bool zna_osc99) {
  if (zna_osc99 || zaczyna(wersja, "kitty")) return Protokol::osc99;
  for (const char* nazwa : {"WezTerm", "foot", "ghostty", "Konsole"}) {
    if (zaczyna(wersja, nazwa)) return Protokol::osc777;
  }
  if (zaczyna(wersja, "iTerm2")) return Protokol::osc9;
  return Protokol::brak;
}

bool warto_pytac(const Otoczenie& o) {
  return !o.tmux && !o.screen && zaczyna(o.term, "xterm") && protokol(o) == Protokol::brak;
}

Protokol protokol(const Otoczenie& o, std::string_view wersja, bool zna_osc99) {
  const Protokol z_otoczenia = protokol(o);
  if (z_otoczenia != Protokol::brak || !warto_pytac(o)) return z_otoczenia;
  return protokol_z_odpowiedzi(wersja, zna_osc99);
}

bool pokazuje_postep(const Otoczenie& o) {
  if (o.windows_terminal || o.conemu) return true;
  if (o.tmux || o.screen) return false;
  if (o.term == "xterm-ghostty" || o.term_program == "ghostty") return true;
  return o.term_program == "iTerm.app" && wersja_co_najmniej(o.term_program_version, 3, 6, 6);
}

std::string powiadomienie(Protokol p, std::string_view tytul, std::string_view tresc) {
  const std::string st = "\x1b\\";
  switch (p) {
    case Protokol::brak: return {};
    case Protokol::osc99:
      // The title, then the body under the same id: one notification.
      return "\x1b]99;i=budzik:d=0;" + oczyszczony(tytul, false) + st + "\x1b]99;i=budzik:p=body;" +
             oczyszczony(tresc, false) + st;
    case Protokol::osc777: return "\x1b]777;notify;" + oczyszczony(tytul, true) + ";" + oczyszczony(tresc, true) + st;
    case Protokol::osc9: {
      // One text only; never one that starts with a number, which is a command there.
      std::string tekst = oczyszczony(tytul, false) + ": " + oczyszczony(tresc, false);
      return "\x1b]9;" + tekst + "\a";
    }
  }
  return {};
}

std::string sekwencja_postepu(konsola::Postep stan, int procent) {
  char tekst[32];
  if (stan == konsola::Postep::brak) return "\x1b]9;4;0\x1b\\";
  std::snprintf(tekst, sizeof tekst, "\x1b]9;4;%d;%d\x1b\\", stan == konsola::Postep::trwa ? 1 : 2,
                procent < 0 ? 0 : procent > 100 ? 100 : procent);
  return tekst;
}

std::string do_terminala(const Otoczenie& o, const std::string& sekwencja) {
  if (sekwencja.empty()) return sekwencja;
  if (o.tmux) {
    // tmux passes a DCS on to the outer terminal (set -g allow-passthrough on), every
    // Escape inside doubled.
    std::string wynik = "\x1bPtmux;";
    for (const char c : sekwencja) {
      if (c == '\x1b') wynik += '\x1b';
      wynik += c;
    }
    return wynik + "\x1b\\";
  }
  if (o.screen) {
    // GNU screen passes a DCS on whole, ended by the first ST: each sequence in it goes
    // in a DCS of its own, ended with BEL instead of ST.
    std::string wynik;
    std::size_t od = 0;
    while (od < sekwencja.size()) {
      std::size_t koniec = sekwencja.find("\x1b\\", od);
      std::size_t dlugosc = koniec == std::string::npos ? std::string::npos : koniec - od;
      wynik += "\x1bP" + sekwencja.substr(od, dlugosc);
      if (koniec != std::string::npos) wynik += '\a';
      wynik += "\x1b\\";
      od = koniec == std::string::npos ? sekwencja.size() : koniec + 2;
    }
    return wynik;
  }
  return sekwencja;
}

}  // namespace powiadomienia
