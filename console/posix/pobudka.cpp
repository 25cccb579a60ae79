// The flow's wake on POSIX: a pipe the waits watch beside the terminal. Signalled by a
// byte written (from a handler or the writer's thread), taken by the wait that found
// it readable, which empties it there.
#include "console/pobudka.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/posix/terminal.h"

namespace {

int rura[2] = {-1, -1};  // set once, before any handler or thread can signal

}  // namespace

namespace pobudka {

void zasygnalizuj() {
  if (rura[1] < 0) return;
  const int zachowany = errno;
  // A full pipe is signalled already: the byte that did not fit is not needed.
  [[maybe_unused]] const ssize_t w = write(rura[1], "x", 1);
  errno = zachowany;
}

void potwierdz() {
  if (rura[0] < 0) return;
  char smieci[64];
  while (read(rura[0], smieci, sizeof smieci) == static_cast<ssize_t>(sizeof smieci)) {
  }
}

}  // namespace pobudka

namespace konsola_posix {

bool przygotuj_pobudke() {
  if (rura[0] >= 0) return true;
  int r[2];
  if (pipe(r) != 0) return false;
  for (const int k : r) {
    fcntl(k, F_SETFL, fcntl(k, F_GETFL) | O_NONBLOCK);
    fcntl(k, F_SETFD, FD_CLOEXEC);
  }
  rura[0] = r[0];
  rura[1] = r[1];
  return true;
}

int pobudka() { return rura[0]; }

}  // namespace konsola_posix
