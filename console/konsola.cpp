// The half of the seam every platform shares: its rules, written once over what each
// platform gives (console/platforma.h).
#include <algorithm>

#include "console/konsola.h"
#include "console/liczby.h"
#include "console/platforma.h"
#include "console/plik_platformy.h"
#include "console/pole.h"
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
  int podejrzyj() override {
    while (poz_ >= linia_.size()) wpisz_linie();
    return static_cast<unsigned char>(linia_[poz_]);
  }
  void pomin() override { ++poz_; }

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
    PoleEdycji edycja(szerokosc());
    do {
      rysuj(edycja.tekst());
    } while (!edycja.klawisz(konsola::_getch()));
    rysuj(edycja.tekst());
    linia_ = edycja.tekst() + "\n";
    poz_ = 0;
  }
  int kolumna_ = 0;
  int wiersz_ = 0;
  std::size_t narysowane_ = 0;
  std::string linia_;
  std::size_t poz_ = 0;
};

WpisNaEkranie wpis;

}  // namespace

namespace konsola {

Odczyt czytaj_liczbe(std::int32_t& wynik, int kolumna, int wiersz, bool z_minutami) {
  const bool w_polu = platforma::wejscie_z_terminala();
  if (w_polu) {
    wpis.ustaw(kolumna, wiersz);
    wpis.pokaz_reszte();
  }
  // Line mode first (where the terminal edits the line), then the prompt: whatever is
  // typed once the prompt shows belongs to it.
  platforma::zacznij_wpisywanie(w_polu);
  Odczyt odczyt = Odczyt::koniec;
  if (w_polu) {
    odczyt = ::liczba_z_wejscia(wpis, wynik, z_minutami);
  } else {
    odczyt = ::liczba_z_wejscia(platforma::wejscie(), wynik, z_minutami);
  }
  platforma::skoncz_wpisywanie(w_polu);
  return odczyt;
}

bool Beep(unsigned czestotliwosc_hz, unsigned czas_ms) {
  // A tone takes its length whatever the device does: one that takes the samples at
  // once, a Beep that returns early, or no device at all would otherwise hurry the
  // alarm's rhythm. A key ends it at once: silence is what the key asks for.
  const std::int64_t koniec = platforma::monotoniczny_ms() + czas_ms;
  if (!platforma::zagraj(czestotliwosc_hz, czas_ms)) return false;
  for (std::int64_t teraz = platforma::monotoniczny_ms(); teraz < koniec; teraz = platforma::monotoniczny_ms()) {
    if (platforma::klawisz_w_ciagu_ms(koniec - teraz)) {
      if (platforma::monotoniczny_ms() < koniec) platforma::ucisz();  // not when it just ended
      return false;
    }
  }
  return true;
}

// The rule every wait between seconds keeps: never past the next whole second of a
// fresh reading of the wall clock, and not past the end of a write either. After the
// clock is set back, the caller looks at it again within a second instead of sleeping
// through the step; the sleep itself runs on a clock no step moves, so a step forward
// cannot strand it either.
void czekaj_do(std::int64_t sekunda) {
  constexpr std::int64_t sekunda_ns = 1'000'000'000;
  for (;;) {
    // A write that ended is the caller's to tell of, as a key is.
    if (plik_platformy::czeka_wynik()) return;
    const std::int64_t teraz = platforma::zegar_ns();
    const std::int64_t cala = teraz >= 0 ? teraz / sekunda_ns : -((-teraz + sekunda_ns - 1) / sekunda_ns);
    if (cala >= sekunda) return;
    if (platforma::czekaj_ns((cala + 1) * sekunda_ns - teraz)) return;  // the second came, or a key
  }
}

}  // namespace konsola

namespace platforma {

bool klawisz_w_ciagu_ms(std::int64_t ms) {
  const std::int64_t koniec = monotoniczny_ms() + ms;
  for (;;) {
    if (konsola::_kbhit() != 0) return true;
    const std::int64_t zostalo = koniec - monotoniczny_ms();
    if (zostalo <= 0) return false;
    czekaj_ns(zostalo * 1'000'000);
  }
}

}  // namespace platforma

std::string nazwa_tymczasowa(const std::string& cel, std::string_view koncowka) {
  const std::size_t ukosnik = cel.find_last_of("/\\");
  const std::size_t od = ukosnik == std::string::npos ? 0 : ukosnik + 1;
  std::string nazwa = cel.substr(0, od) + "." + cel.substr(od) + ".";
  nazwa += koncowka;
  return nazwa;
}
