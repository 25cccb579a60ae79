// The half of the seam every platform shares: its rules, written once over what each
// platform gives (console/platforma.h).
#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

#include "console/konsola.h"
#include "console/liczby.h"
#include "console/platforma.h"
#include "console/plik_platformy.h"
#include "console/edycja.h"
#include "console/siatka.h"
#include "console/znaki.h"
#include "console/zmiany.h"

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

// What is laid over the terminal now. Atomics, not the flow's plain variables: the
// undo reads them from a signal handler or the Windows control handler's thread.
std::atomic<int> tytul_nasz{0};   // our title over the terminal's own, kept aside
std::atomic<int> wyroznienie{0};  // the alarm's highlight on
std::atomic<int> postep_nasz{0};  // progress shown in the tab
std::atomic<int> powiadomienie_nasze{0};  // a notification the platform shows
std::atomic<unsigned> cofniec{0};  // undos made, for what was queued before them
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<unsigned>::is_always_lock_free);

// The flow's own view of the title: whether the terminal has one (asked at the first)
// and the text last shown, which stays asked for across a stop.
struct Tytul {
  bool sprawdzony = false;
  bool jest = false;
  std::string tekst;
};
Tytul tytul_flow;

// Notifications and progress: whether they are wanted, and the progress last shown.
struct Powiadamianie {
  bool wlaczone = true;
  konsola::Postep stan = konsola::Postep::brak;
  int procent = -1;
};
Powiadamianie powiadamianie;

// A notification asked for before the terminal said what it is: sent when it does,
// unless its occasion is over by then (zakoncz_powiadomienie).
struct Odlozone {
  bool czeka = false;
  std::string tytul;
  std::string tresc;
};
Odlozone odlozone;

constexpr std::int64_t sekunda_ns = 1'000'000'000;

// Whole seconds, rounded down also before 1970.
std::int64_t cala_sekunda(std::int64_t ns) {
  return ns >= 0 ? ns / sekunda_ns : -((-ns + sekunda_ns - 1) / sekunda_ns);
}

}  // namespace

namespace zmiany {

void cofnij() {
  cofniec.fetch_add(1);
  if (wyroznienie.exchange(0) != 0) platforma::zgas_wyroznienie();
  if (postep_nasz.exchange(0) != 0) platforma::zgas_postep();
  if (powiadomienie_nasze.exchange(0) != 0) platforma::zgas_powiadomienie();
  if (tytul_nasz.exchange(0) != 0) platforma::oddaj_tytul();
}

void odnow() {
  if (tytul_flow.jest && !tytul_flow.tekst.empty() && tytul_nasz.exchange(1) == 0) {
    platforma::zachowaj_tytul();
    platforma::pokaz_tytul(tytul_flow.tekst);
  }
  // The tab's progress too: a menu or the ringing asks for it once, not every second.
  if (powiadamianie.wlaczone && powiadamianie.stan != konsola::Postep::brak && postep_nasz.exchange(1) == 0) {
    platforma::pokaz_postep(powiadamianie.stan, powiadamianie.procent);
  }
}

unsigned cofniecia() { return cofniec.load(); }

void zapomnij() {
  tytul_nasz = 0;
  wyroznienie = 0;
  postep_nasz = 0;
  powiadomienie_nasze = 0;
  tytul_flow = Tytul{};
  powiadamianie = Powiadamianie{};
  odlozone = Odlozone{};
}

}  // namespace zmiany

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

void tytul(std::string_view surowy) {
  // What the title may hold: no control character to end the terminal's string early,
  // no format character to reorder or hide what it shows.
  const std::string tekst = do_pokazania(surowy);
  if (!tytul_flow.sprawdzony) {
    tytul_flow.sprawdzony = true;
    tytul_flow.jest = platforma::ma_tytul();
  }
  if (!tytul_flow.jest) return;
  // The terminal's own title is kept aside before ours first covers it, and again after
  // a stop gave it back.
  const bool zachowany = tytul_nasz.exchange(1) != 0;
  if (!zachowany) platforma::zachowaj_tytul();
  if (zachowany && tekst == tytul_flow.tekst) return;
  tytul_flow.tekst = tekst;
  platforma::pokaz_tytul(tekst);
}

void blysk(Blysk b) {
  if (b == Blysk::jasno) {
    if (wyroznienie.exchange(1) == 0) platforma::wyroznij(true);
    return;
  }
  // Flashing lasts until the key; reverse video goes with every second tone.
  if (b == Blysk::zwykle && !platforma::wyroznienie_z_tonami()) return;
  if (wyroznienie.exchange(0) != 0) platforma::wyroznij(false);
}

void powiadom(std::string_view tytul, std::string_view tresc) {
  if (!powiadamianie.wlaczone) return;
  powiadomienie_nasze = 1;
  if (platforma::powiadom(tytul, tresc)) {
    odlozone.czeka = false;
  } else {
    odlozone = {true, std::string(tytul), std::string(tresc)};
  }
}

void zakoncz_powiadomienie() {
  odlozone.czeka = false;
  if (powiadomienie_nasze.exchange(0) != 0) platforma::zgas_powiadomienie();
}

void postep(Postep stan, int procent) {
  if (!powiadamianie.wlaczone) return;
  if (stan == Postep::brak) {
    powiadamianie.stan = stan;
    if (postep_nasz.exchange(0) != 0) platforma::pokaz_postep(Postep::brak, 0);
    return;
  }
  // Shown again after a stop's restore cleared it, as the title is.
  if (stan == powiadamianie.stan && procent == powiadamianie.procent && postep_nasz.load() != 0) return;
  powiadamianie.stan = stan;
  powiadamianie.procent = procent;
  postep_nasz = 1;
  platforma::pokaz_postep(stan, procent);
}

void bez_powiadomien() { powiadamianie.wlaczone = false; }

std::int64_t time() { return cala_sekunda(platforma::zegar_ns()); }

std::int32_t przesuniecie(std::int64_t utc) {
  std::int32_t s = 0;
  return platforma::strefa(utc, s) ? s : przesuniecie_bez_strefy;
}

// The rule every wait between seconds keeps: never past the next whole second of a
// fresh reading of the wall clock, and not past the end of a write either. After the
// clock is set back, the caller looks at it again within a second instead of sleeping
// through the step; the sleep itself runs on a clock no step moves, so a step forward
// cannot strand it either.
void czekaj_do(std::int64_t sekunda) {
  for (;;) {
    // A write that ended is the caller's to tell of, as a key is.
    if (plik_platformy::czeka_wynik()) return;
    const std::int64_t teraz = platforma::zegar_ns();
    const std::int64_t cala = cala_sekunda(teraz);
    if (cala >= sekunda) return;
    if (platforma::czekaj_ns((cala + 1) * sekunda_ns - teraz)) return;  // the second came, or a key
  }
}

}  // namespace konsola

namespace platforma {

bool powiadomienia_wlaczone() { return powiadamianie.wlaczone; }

void terminal_sie_przedstawil() {
  if (odlozone.czeka) odlozone.czeka = !powiadom(odlozone.tytul, odlozone.tresc);
}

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
