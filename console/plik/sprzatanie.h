// What a sudden end of the process (a signal on POSIX, a console event on Windows)
// cleans up before it goes. Each owner of something to clean registers its own step
// here when it has one, as git's tempfile registers with its signal code; the ending's
// handler runs them and knows none of their owners. A fixed table of atomics, so both
// the registering and the running are async-signal-safe.
#pragma once

#include <atomic>

namespace sprzatanie {

using Krok = void (*)();
inline constexpr int najwiecej_krokow = 4;
inline std::atomic<Krok> kroki[najwiecej_krokow] = {};

// Adds `krok` once: registered again, it stays one step.
inline void zarejestruj(Krok krok) {
  for (std::atomic<Krok>& miejsce : kroki) {
    Krok byl = nullptr;
    if (miejsce.compare_exchange_strong(byl, krok) || byl == krok) return;
  }
}

// Runs every registered step, in the order they were registered.
inline void wykonaj() {
  for (std::atomic<Krok>& miejsce : kroki) {
    if (const Krok krok = miejsce.load()) krok();
  }
}

}  // namespace sprzatanie
