// The thread beside the flow on POSIX (the file's writer): every signal blocked there
// from its first instruction, so handlers, and the terminal's restore they make, run on
// the flow's thread alone.
#include <pthread.h>
#include <signal.h>

#include <thread>

#include "console/platforma.h"

namespace platforma {

// The new thread inherits the mask it is started under, so no signal can reach it even
// before its first instruction; the flow's own mask is put back at once.
void watek_obok(void (*praca)()) {
  sigset_t wszystkie;
  sigset_t byla;
  sigfillset(&wszystkie);
  pthread_sigmask(SIG_SETMASK, &wszystkie, &byla);
  std::thread(praca).detach();
  pthread_sigmask(SIG_SETMASK, &byla, nullptr);
}

}  // namespace platforma
