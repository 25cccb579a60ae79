// The wait on Linux: ppoll on the descriptors alone, its timeout asked for early by as
// much as the kernel lets a poll's timeout run late, so that it ends on time. Linux
// gives a poll's timer a slack of a thousandth of the timeout (two with a positive nice,
// 100 ms at most, never less than the thread's own timer slack: fs/select.c) and fires
// it at the end of that range unless something else wakes the machine sooner; asked
// for t less its slack, it ends at t. So a second of the countdown costs this one call
// and the screen's write: no timer of its own to arm. Woken early (another timer ended
// the range sooner), the caller finds the second not yet turned and waits the little
// left, whose slack is the thread's own, tens of microseconds.
#include <poll.h>
#include <sys/resource.h>

#include <cerrno>
#include <ctime>

#include "console/posix/terminal.h"

namespace {

// The part of a timeout the kernel may add to it: a thousandth, or two for a thread
// that runs niced (read once: the program does not renice itself).
std::int64_t zapas_ns(std::int64_t ns) {
  static const std::int64_t dzielnik = [] {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    return errno == 0 && nice > 0 ? 500 : 1000;
  }();
  constexpr std::int64_t najwiecej = 100'000'000;
  const std::int64_t zapas = ns / (dzielnik + 1);  // t' + t' / dzielnik = ns
  return zapas < najwiecej ? zapas : najwiecej;
}

}  // namespace

namespace konsola_posix {

int czekaj(pollfd* deskryptory, int ile, std::int64_t ns, int limit_ms) {
  std::int64_t czekaj_ns = ns - zapas_ns(ns);
  if (limit_ms >= 0 && std::int64_t{limit_ms} * 1'000'000 < czekaj_ns) {
    czekaj_ns = std::int64_t{limit_ms} * 1'000'000;
  }
  if (czekaj_ns < 0) czekaj_ns = 0;
  timespec t{};
  t.tv_sec = static_cast<time_t>(czekaj_ns / 1'000'000'000);
  t.tv_nsec = static_cast<long>(czekaj_ns % 1'000'000'000);
  return ppoll(deskryptory, static_cast<nfds_t>(ile), &t, nullptr);
}

}  // namespace konsola_posix
