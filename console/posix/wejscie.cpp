// Standard input on POSIX, which the number entry reads when it is not the terminal the
// program types into its own field: a pipe, a file, or a terminal in line mode.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "console/tekst/liczby.h"
#include "console/platforma.h"
#include "console/pobudka.h"
#include "console/posix/pobudka.h"
#include "console/posix/terminal.h"

namespace {

// Standard input, read by the number entry. On a terminal an end of input (Ctrl+D) is
// dropped and the read waits again; a pipe or file at its end is finished for good.
class Wejscie final : public ZrodloZnakow {
 public:
  int podejrzyj() override {
    while (poz_ >= dlugosc_) {
      if (koniec_) return -1;
      // A resize or a continue while the user types: the screen is drawn anew; what
      // was typed so far stays in the terminal's line and is read with the rest of it.
      pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {konsola_posix::pobudka().fd(), POLLIN, 0}};
      const int r = poll(p, 2, -1);
      if (p[1].revents != 0) pobudka::potwierdz();
      if (r < 0 || p[1].revents != 0) {
        konsola_posix::wyslij_ekran();
        if (p[0].revents == 0) continue;
      }
      const ssize_t n = read(STDIN_FILENO, dane_, sizeof dane_);
      if (n > 0) {
        poz_ = 0;
        dlugosc_ = static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n == 0 && isatty(STDIN_FILENO) && !rozlaczony()) {
        continue;
      } else {
        koniec_ = true;
      }
    }
    return dane_[poz_];
  }
  void pomin() override { ++poz_; }

 private:
  static bool rozlaczony() {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  }
  unsigned char dane_[4096];
  std::size_t poz_ = 0;
  std::size_t dlugosc_ = 0;
  bool koniec_ = false;
};

Wejscie wejscie;

}  // namespace

namespace platforma {

bool wejscie_z_terminala() { return isatty(STDIN_FILENO) == 1; }

ZrodloZnakow& wejscie() { return ::wejscie; }

}  // namespace platforma
