// The half of the seam every platform shares for time: the clock read in whole seconds,
// the rule every wait between seconds keeps, and a tone's length and its end at a key,
// written once over what each platform gives (console/platforma.h). A line typed is in
// console/wpisywanie.cpp, what is laid over the terminal in console/poza/zmiany.cpp.
#include <cstdint>

#include "console/tekst/klawisze.h"
#include "console/konsola.h"
#include "console/platforma.h"
#include "console/plik/plik_platformy.h"

namespace {

constexpr std::int64_t sekunda_ns = 1'000'000'000;

// Whole seconds, rounded down also before 1970.
std::int64_t cala_sekunda(std::int64_t ns) {
  return ns >= 0 ? ns / sekunda_ns : -((-ns + sekunda_ns - 1) / sekunda_ns);
}

}  // namespace

namespace konsola {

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

std::int64_t time() { return cala_sekunda(platforma::zegar_ns()); }

void cisza() { platforma::zwolnij_dzwiek(); }

int _getch() {
  const int kod = klawisz_ze_znakiem();
  return kod >= klawisze::znak_unicode ? klawisze::znak_spoza_ascii : kod;
}

std::string strefa_nieodczytana() { return platforma::strefa_nieczytelna(); }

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
