// A wake on POSIX, as an object: a pipe whose read end a wait watches beside its other
// descriptors. It is signalled by a byte written, from a signal handler or another
// thread, and stays signalled until the wait that found it readable takes it there
// (potwierdz), emptying the pipe. Both ends are set once, by przygotuj, before anything
// can signal it, and never change after: a handler reads them without a lock.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace konsola_posix {

class Pobudka {
 public:
  constexpr Pobudka() = default;
  Pobudka(const Pobudka&) = delete;
  Pobudka& operator=(const Pobudka&) = delete;

  // Makes the pipe, non-blocking and closed on exec; true when it is there. A second
  // call only says whether the first made it.
  bool przygotuj() {
    if (rura_[0] >= 0) return true;
    int r[2];
    if (pipe(r) != 0) return false;
    for (const int k : r) {
      fcntl(k, F_SETFL, fcntl(k, F_GETFL) | O_NONBLOCK);
      fcntl(k, F_SETFD, FD_CLOEXEC);
    }
    rura_[1] = r[1];
    rura_[0] = r[0];
    return true;
  }
  // What a wait polls for POLLIN; -1 before przygotuj.
  int fd() const { return rura_[0]; }
  // Async-signal-safe, from any thread; keeps errno. Harmless before przygotuj. A pipe
  // too full for the byte is signalled already.
  void zasygnalizuj() const {
    if (rura_[1] < 0) return;
    const int zachowany = errno;
    [[maybe_unused]] const ssize_t w = write(rura_[1], "x", 1);
    errno = zachowany;
  }
  // Takes the wake: whether it was signalled. Never blocks; keeps errno.
  bool potwierdz() const {
    if (rura_[0] < 0) return false;
    const int zachowany = errno;
    char smieci[64];
    bool byla = false;
    for (ssize_t n = sizeof smieci; n == static_cast<ssize_t>(sizeof smieci);) {
      n = read(rura_[0], smieci, sizeof smieci);
      byla = byla || n > 0;
    }
    errno = zachowany;
    return byla;
  }

 private:
  int rura_[2] = {-1, -1};
};

}  // namespace konsola_posix
