// A line of text over the seam, every platform alike: at a terminal the prompt's own
// field on the program's screen, elsewhere the platform's standard input, a line at a
// time. What the line means is core's to judge (core/wpis_czasu.h).
#include <algorithm>
#include <string>

#include "console/tekst/edycja.h"
#include "console/konsola.h"
#include "console/tekst/liczby.h"
#include "console/platforma.h"
#include "console/tekst/siatka.h"
#include "console/tekst/znaki.h"

namespace {

// The field a line is typed into at a terminal, drawn on the program's own screen, so
// Enters and pastes never scroll or garble it and a repaint shows what was typed.
class Pole {
 public:
  Pole(int kolumna, int wiersz) : kolumna_(kolumna), wiersz_(wiersz) {}
  int szerokosc() const { return Siatka::kolumny - kolumna_; }
  // The text at the field, as much as fits, blanks over what was drawn before it.
  void rysuj(std::string_view tekst) {
    std::string widac;
    int komorek = 0;
    for (const char32_t z : z_utf8(tekst)) {
      const int s = szerokosc_znaku(z);
      if (komorek + s > szerokosc()) break;
      komorek += s;
      dopisz_utf8(widac, z);
    }
    if (narysowane_ > komorek) widac.append(static_cast<std::size_t>(narysowane_ - komorek), ' ');
    narysowane_ = komorek;
    konsola::ustaw_kursor(kolumna_, wiersz_);
    konsola::pisz(widac);
    // The cursor after the text, or on its last cell when the field is full: the screen
    // has no column past its edge.
    konsola::ustaw_kursor(kolumna_ + std::min(komorek, szerokosc() - 1), wiersz_);
  }
  konsola::Wiersz wpisz() {
    EdycjaWiersza edycja(szerokosc());
    // Drawn only when no key waits: a paste, read in one go, costs one draw, not one
    // draw a character.
    do {
      if (konsola::_kbhit() == 0) rysuj(edycja.tekst());
    } while (!edycja.klawisz(konsola::klawisz_ze_znakiem()));
    rysuj(edycja.tekst());
    if (edycja.wstecz()) return {konsola::Wiersz::Stan::wstecz, {}};
    return {konsola::Wiersz::Stan::jest, edycja.tekst()};
  }

 private:
  int kolumna_;
  int wiersz_;
  int narysowane_ = 0;
};

// The next line of standard input that holds more than blanks. A line past what any
// time takes is read to its end and given cut, with a DEL after it, which no time
// holds: it is refused whole, never read as its beginning.
konsola::Wiersz wiersz_wejscia(ZrodloZnakow& we) {
  constexpr std::size_t najdluzszy = 4096;
  for (;;) {
    std::string linia;
    bool za_dlugi = false;
    int c = we.podejrzyj();
    if (c == -1) return {konsola::Wiersz::Stan::koniec, {}};
    for (; c != -1 && c != '\n'; c = we.podejrzyj()) {
      if (linia.size() < najdluzszy) {
        linia += static_cast<char>(c);
      } else {
        za_dlugi = true;
      }
      we.pomin();
    }
    if (c == '\n') we.pomin();
    if (za_dlugi) linia += '\x7f';
    if (linia.find_first_not_of(" \t\r\v\f") != std::string::npos) return {konsola::Wiersz::Stan::jest, linia};
  }
}

}  // namespace

namespace konsola {

Wiersz czytaj_wiersz(int kolumna, int wiersz, std::optional<std::string_view> gotowy) {
  const bool w_polu = platforma::wejscie_z_terminala();
  Pole pole(kolumna - 1, wiersz - 1);
  if (w_polu && gotowy) pole.rysuj(*gotowy);
  // Line mode first (where the terminal edits the line), then the prompt: whatever is
  // typed once the prompt shows belongs to it.
  platforma::zacznij_wpisywanie(w_polu);
  Wiersz w;
  if (gotowy) {
    w = {Wiersz::Stan::jest, std::string(*gotowy)};
  } else if (w_polu) {
    w = pole.wpisz();
  } else {
    w = wiersz_wejscia(platforma::wejscie());
  }
  platforma::skoncz_wpisywanie(w_polu);
  return w;
}

}  // namespace konsola
