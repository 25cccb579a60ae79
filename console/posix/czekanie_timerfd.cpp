// The wait on Linux: a timerfd beside the descriptors, armed for exactly the nanoseconds
// asked. A poll timeout in whole milliseconds would land a millisecond or two late.
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>

#include "console/posix/terminal.h"

namespace konsola_posix {

int czekaj(pollfd* deskryptory, int ile, std::int64_t ns, int limit_ms) {
  static const int zegar = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
  pollfd p[8];
  if (ile > 7) {
    errno = EINVAL;
    return -1;
  }
  for (int i = 0; i < ile; ++i) p[i] = deskryptory[i];
  // Relative, so a stepped wall clock cannot strand it; setting it also clears an
  // expiry left from before.
  itimerspec it{};
  it.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
  it.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  int n = ile;
  if (zegar >= 0 && timerfd_settime(zegar, 0, &it, nullptr) == 0) {
    p[n++] = {zegar, POLLIN, 0};
  } else {
    const int ms = static_cast<int>(ns / 1'000'000) + 1;
    limit_ms = limit_ms < 0 || ms < limit_ms ? ms : limit_ms;
  }
  const int r = poll(p, static_cast<nfds_t>(n), limit_ms);
  for (int i = 0; i < ile; ++i) deskryptory[i].revents = p[i].revents;
  if (r <= 0) return r;
  if (n > ile && p[ile].revents != 0) return 0;  // the time asked for has passed
  return r;
}

}  // namespace konsola_posix
