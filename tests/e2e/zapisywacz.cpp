// Writes the alarm-time file over and over through the program's own write (the
// protocol its writer runs, called here in the flow): with no
// arguments growing numbers until it is killed; with "zabij" and a number of
// microseconds, the same, and the kernel kills it with SIGKILL that long after its first
// write, wherever in a write that finds it; with a number and a count, that number the
// given number of times (exit status 3 as soon as another writer holds the file).
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <string>

#include "console/plik/pisarz.h"
#include "console/plik/plik.h"
#include "core/zbior.h"

namespace {

konsola::WynikZapisu zapisz(long liczba) { return konsola::zapisz_plik(nazwa_zbioru, std::to_string(liczba)); }

[[noreturn]] void pisz_bez_konca() {
  for (long i = 1;; i = i == 2'000'000'000 ? 1 : i + 1) zapisz(i);
}

// A timer that delivers SIGKILL: the end comes from outside the write loop's own
// flow, at a point no line of it chose.
bool zabij_za(long mikrosekundy) {
  sigevent zdarzenie{};
  zdarzenie.sigev_notify = SIGEV_SIGNAL;
  zdarzenie.sigev_signo = SIGKILL;
  timer_t minutnik{};
  if (timer_create(CLOCK_MONOTONIC, &zdarzenie, &minutnik) != 0) return false;
  itimerspec kiedy{};
  kiedy.it_value.tv_sec = mikrosekundy / 1'000'000;
  kiedy.it_value.tv_nsec = mikrosekundy % 1'000'000 * 1000 + 1;
  return timer_settime(minutnik, 0, &kiedy, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "zabij") == 0) {
    zapisz(1);
    if (!zabij_za(std::strtol(argv[2], nullptr, 10))) return 1;
    pisz_bez_konca();
  }
  if (argc == 3) {
    const long liczba = std::strtol(argv[1], nullptr, 10);
    for (long n = std::strtol(argv[2], nullptr, 10); n > 0; --n) {
      const konsola::Zapis stan = zapisz(liczba).stan;
      if (stan != konsola::Zapis::udany) return stan == konsola::Zapis::zajety ? 3 : 1;
    }
    return 0;
  }
  pisz_bez_konca();
}
