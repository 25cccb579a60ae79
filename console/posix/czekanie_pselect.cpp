// The wait on any POSIX system: pselect takes its timeout in nanoseconds, so the wake
// comes at the second, not a millisecond or two after it. (ppoll would too, but macOS
// has no ppoll; pselect is in POSIX itself.)
#include <sys/select.h>

#include <algorithm>

#include "console/posix/wspolne.h"

namespace konsola_posix {

int czekaj(pollfd* deskryptory, int ile, std::int64_t ns, int limit_ms) {
  if (limit_ms >= 0) ns = std::min<std::int64_t>(ns, std::int64_t{limit_ms} * 1'000'000);
  fd_set czytelne;
  FD_ZERO(&czytelne);
  int najwiekszy = -1;
  for (int i = 0; i < ile; ++i) {
    deskryptory[i].revents = 0;
    if (deskryptory[i].fd < 0) continue;
    FD_SET(deskryptory[i].fd, &czytelne);
    najwiekszy = std::max(najwiekszy, deskryptory[i].fd);
  }
  const timespec limit{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  const int r = pselect(najwiekszy + 1, &czytelne, nullptr, nullptr, &limit, nullptr);
  if (r <= 0) return r;
  for (int i = 0; i < ile; ++i)
    if (deskryptory[i].fd >= 0 && FD_ISSET(deskryptory[i].fd, &czytelne)) deskryptory[i].revents = POLLIN;
  return r;
}

}  // namespace konsola_posix
