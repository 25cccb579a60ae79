// The hand-off of results from a thread beside the flow to the flow, the whole of it
// here, in the order it runs:
//   1. the thread puts a result in (oddaj), under the lock;
//   2. then, the lock let go, it signals the flow's wake, so a wait that returns because
//      of it and looks finds the result;
//   3. the flow's wait returns and takes the wake where it found it (the wake's own
//      potwierdz);
//   4. the flow asks whether a result waits for it (czeka) and takes them all (odbierz),
//      each under the lock.
// A wake with nothing behind it (its result taken at an earlier look) costs the flow one
// more look, never a result.
#pragma once

#include <deque>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

template <class T>
class Oddanie {
 public:
  using Sygnal = void (*)();
  explicit Oddanie(Sygnal sygnal) : sygnal_(sygnal) {}
  Oddanie(const Oddanie&) = delete;
  Oddanie& operator=(const Oddanie&) = delete;

  // From the thread. A result that does not `budzi` wakes no one: the flow takes it
  // with the others at its next look.
  void oddaj(T wynik, bool budzi) {
    {
      std::lock_guard blokada(m_);
      wyniki_.push_back(std::move(wynik));
      budzi_ = budzi_ || budzi;
    }
    if (budzi) sygnal_();
  }
  // From the flow: whether a result that wakes it is waiting.
  bool czeka() const {
    std::lock_guard blokada(m_);
    return budzi_;
  }
  // From the flow: every result handed over since the last call, oldest first.
  std::vector<T> odbierz() {
    std::lock_guard blokada(m_);
    std::vector<T> wyniki(std::make_move_iterator(wyniki_.begin()), std::make_move_iterator(wyniki_.end()));
    wyniki_.clear();
    budzi_ = false;
    return wyniki;
  }

 private:
  mutable std::mutex m_;
  std::deque<T> wyniki_;
  bool budzi_ = false;
  Sygnal sygnal_;
};
