// The half of the seam every platform shares: its rules, written once over what each
// platform gives (console/platforma.h).
#include "console/konsola.h"
#include "console/liczby.h"
#include "console/platforma.h"

namespace konsola {

Odczyt czytaj_liczbe(std::int32_t& wynik) {
  // Line mode first, then the prompt: whatever is typed once the prompt shows is
  // edited and echoed as a line.
  platforma::zacznij_wpisywanie();
  const Odczyt odczyt = ::czytaj_liczbe(platforma::wejscie(), wynik);
  platforma::skoncz_wpisywanie();
  return odczyt;
}

void Beep(unsigned czestotliwosc_hz, unsigned czas_ms) {
  // A tone takes its length whatever the device does: one that takes the samples at
  // once, a Beep that returns early, or no device at all would otherwise hurry the
  // alarm's rhythm.
  const std::int64_t koniec = platforma::monotoniczny_ms() + czas_ms;
  platforma::zagraj(czestotliwosc_hz, czas_ms);
  for (std::int64_t teraz = platforma::monotoniczny_ms(); teraz < koniec; teraz = platforma::monotoniczny_ms()) {
    platforma::spij_ms(koniec - teraz);
  }
}

}  // namespace konsola

std::string nazwa_tymczasowa(const std::string& cel, std::string_view koncowka) {
  const std::size_t ukosnik = cel.find_last_of("/\\");
  const std::size_t od = ukosnik == std::string::npos ? 0 : ukosnik + 1;
  std::string nazwa = cel.substr(0, od) + "." + cel.substr(od) + ".";
  nazwa += koncowka;
  return nazwa;
}
