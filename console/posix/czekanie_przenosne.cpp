// The wait on any POSIX system. A poll or select timeout will not do for the second:
// Linux lets such a timeout run late by a thousandth of its length (a millisecond for a
// second), and other systems coalesce timers too. An interval timer fires on time: its
// SIGALRM signals a wake of its own that the poll watches beside the caller's
// descriptors, so the wake comes at the second and there is still one wake a second.
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include "console/posix/pobudka.h"
#include "console/posix/terminal.h"

namespace {

// The timer's own wake: the same object as the flow's, signalled by SIGALRM alone.
constinit konsola_posix::Pobudka pobudka_zegara;
struct sigaction poprzednia {};  // what SIGALRM meant before: a kill from outside still means it

void po_alarmie(int nr, siginfo_t* info, void* kontekst) {
  if (info != nullptr && (info->si_code == SI_USER || info->si_code == SI_QUEUE)) {
    if ((poprzednia.sa_flags & SA_SIGINFO) != 0) return poprzednia.sa_sigaction(nr, info, kontekst);
    if (poprzednia.sa_handler == SIG_IGN) return;
    if (poprzednia.sa_handler != SIG_DFL) return poprzednia.sa_handler(nr);
    signal(nr, SIG_DFL);
    raise(nr);
    return;
  }
  pobudka_zegara.zasygnalizuj();
}

bool przygotowany() {
  static const bool gotowy = [] {
    if (!pobudka_zegara.przygotuj()) return false;
    sigaction(SIGALRM, nullptr, &poprzednia);
    struct sigaction sa {};
    sa.sa_sigaction = po_alarmie;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    return sigaction(SIGALRM, &sa, nullptr) == 0;
  }();
  return gotowy;
}

// The timer may still fire after a wait that a key ended: its byte is taken before the
// next wait, or it would end that one at once.
bool moze_zostac = false;

// Arms the timer for `ns` (rounded up to its microseconds), or disarms it with 0.
bool nastaw(std::int64_t ns) {
  itimerval it{};
  const std::int64_t us = (ns + 999) / 1000;
  it.it_value.tv_sec = static_cast<time_t>(us / 1'000'000);
  it.it_value.tv_usec = static_cast<suseconds_t>(us % 1'000'000);
  return setitimer(ITIMER_REAL, &it, nullptr) == 0;
}

}  // namespace

namespace konsola_posix {

int czekaj(pollfd* deskryptory, int ile, std::int64_t ns, int limit_ms) {
  pollfd p[8];
  if (ile > 7) {
    errno = EINVAL;
    return -1;
  }
  for (int i = 0; i < ile; ++i) p[i] = deskryptory[i];
  // A limit shorter than the time asked (an Escape waiting for the rest of its key) is
  // kept in whole milliseconds, as poll takes it; so is the time where no timer can be had.
  const bool limit_pierwszy = limit_ms >= 0 && std::int64_t{limit_ms} * 1'000'000 < ns;
  int n = ile;
  if (!limit_pierwszy) {
    if (moze_zostac && przygotowany()) pobudka_zegara.potwierdz();
    if (przygotowany() && nastaw(ns)) {
      p[n++] = {pobudka_zegara.fd(), POLLIN, 0};
      limit_ms = -1;
    } else {
      limit_ms = static_cast<int>(ns / 1'000'000) + 1;
    }
  }
  const int r = poll(p, static_cast<nfds_t>(n), limit_ms);
  const int blad = errno;
  for (int i = 0; i < ile; ++i) deskryptory[i].revents = p[i].revents;
  if (n > ile) {
    // The timer's own signal interrupts the poll as often as it wakes it through the
    // pipe: either way, the byte it wrote says the time has come, and the timer is spent.
    moze_zostac = false;
    if ((r > 0 && p[ile].revents != 0) || (r < 0 && blad == EINTR)) {
      if (pobudka_zegara.potwierdz()) return 0;
    }
    nastaw(0);  // woken by something else: the timer is stopped
    moze_zostac = true;
  }
  errno = blad;
  return r;
}

}  // namespace konsola_posix
