// Number entry over the seam, every platform alike: at a terminal the prompt's own
// field on the program's screen, elsewhere the platform's standard input, both read by
// the one reader of typed times (console/liczby.h).
#include <algorithm>
#include <string>
#include <utility>

#include "console/edycja.h"
#include "console/konsola.h"
#include "console/liczby.h"
#include "console/platforma.h"
#include "console/siatka.h"

namespace {

// Standard input at a terminal: each line is typed into the field of the prompt that
// asks for it, drawn on the program's own screen, so Enters and pastes never scroll or
// garble it and a repaint shows what was typed. A line holding more than one number
// answers the next prompt too, as a line of standard input does.
class WpisNaEkranie final : public ZrodloZnakow {
 public:
  void ustaw(int kolumna, int wiersz) {
    kolumna_ = kolumna;
    wiersz_ = wiersz;
    narysowane_ = 0;
  }
  // What is left of the line shows in the field it now answers.
  void pokaz_reszte() {
    std::size_t od = poz_;
    while (od < linia_.size() && (linia_[od] == ' ' || linia_[od] == '\t')) ++od;
    if (od + 1 < linia_.size()) rysuj(linia_.substr(od, linia_.size() - od - 1));
  }
  // After an Escape, no more characters until the read that met it has ended.
  int podejrzyj() override {
    while (!wstecz_ && poz_ >= linia_.size()) wpisz_linie();
    return wstecz_ ? -1 : static_cast<unsigned char>(linia_[poz_]);
  }
  void pomin() override { ++poz_; }
  void porzuc_reszte() { poz_ = linia_.size(); }
  // Whether the read just made met an Escape; the next one starts afresh.
  bool wez_wstecz() { return std::exchange(wstecz_, false); }

 private:
  int szerokosc() const { return Siatka::kolumny - kolumna_; }
  void rysuj(const std::string& tekst) {
    const std::size_t szerokosc_pola = static_cast<std::size_t>(szerokosc());
    std::string widac = tekst.substr(0, szerokosc_pola);
    const std::size_t dlugosc = widac.size();
    if (narysowane_ > dlugosc) widac.append(narysowane_ - dlugosc, ' ');  // what Backspace took
    narysowane_ = dlugosc;
    konsola::ustaw_kursor(kolumna_, wiersz_);
    konsola::pisz(widac);
    // The cursor after the text, or on its last character when the field is full: the
    // screen has no column past its edge.
    konsola::ustaw_kursor(kolumna_ + static_cast<int>(std::min(dlugosc, szerokosc_pola - 1)), wiersz_);
  }
  void wpisz_linie() {
    EdycjaWiersza edycja(szerokosc());
    // Drawn only when no key waits: a paste, read in one go, costs one draw, not one
    // draw a character.
    do {
      if (konsola::_kbhit() == 0) rysuj(edycja.tekst());
    } while (!edycja.klawisz(konsola::_getch()));
    rysuj(edycja.tekst());
    wstecz_ = edycja.wstecz();
    linia_ = wstecz_ ? std::string() : edycja.tekst() + "\n";
    poz_ = 0;
  }
  int kolumna_ = 0;
  int wiersz_ = 0;
  std::size_t narysowane_ = 0;
  std::string linia_;
  std::size_t poz_ = 0;
  bool wstecz_ = false;
};

WpisNaEkranie wpis;
CzytanyCzas czas;

}  // namespace

namespace konsola {

namespace {
Odczyt czytaj(std::int32_t& wynik, int kolumna, int wiersz, bool godziny) {
  const bool w_polu = platforma::wejscie_z_terminala();
  if (w_polu) {
    wpis.ustaw(kolumna - 1, wiersz - 1);
    wpis.pokaz_reszte();
  }
  // Line mode first (where the terminal edits the line), then the prompt: whatever is
  // typed once the prompt shows belongs to it.
  platforma::zacznij_wpisywanie(w_polu);
  ZrodloZnakow& zrodlo = w_polu ? static_cast<ZrodloZnakow&>(wpis) : platforma::wejscie();
  Odczyt odczyt = Odczyt::koniec;
  if (godziny) {
    odczyt = ::godziny_z_wejscia(zrodlo, wynik, czas);
  } else {
    odczyt = ::minuty_z_wejscia(zrodlo, wynik, czas);
    // The entry needs nothing after its minutes: at a terminal the line ends with them,
    // never answering the next alarm's prompt.
    if (w_polu) wpis.porzuc_reszte();
  }
  platforma::skoncz_wpisywanie(w_polu);
  return w_polu && wpis.wez_wstecz() ? Odczyt::wstecz : odczyt;
}
}  // namespace

Odczyt czytaj_godziny(std::int32_t& wynik, int kolumna, int wiersz) { return czytaj(wynik, kolumna, wiersz, true); }
Odczyt czytaj_minuty(std::int32_t& wynik, int kolumna, int wiersz) { return czytaj(wynik, kolumna, wiersz, false); }
const CzytanyCzas& czytany_czas() { return czas; }

}  // namespace konsola
