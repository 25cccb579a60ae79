// What the terminal can do, from its terminfo entry (ncurses' libtinfo, which every
// Debian has): kept apart, since term.h defines a macro for every capability's name.
#include <term.h>

#include "console/posix/terminal.h"

namespace konsola_posix {

bool terminal_ma_tytul(int fd) {
  int blad = 0;
  // With somewhere to put the error, an unknown or missing TERM is no message on the
  // screen, only a terminal without a title.
  if (setupterm(nullptr, fd, &blad) != 0) return false;
  const char* tsl = tigetstr(const_cast<char*>("tsl"));
  const bool ma = (tsl != nullptr && tsl != reinterpret_cast<char*>(-1)) || tigetflag(const_cast<char*>("XT")) > 0;
  del_curterm(cur_term);
  return ma;
}

}  // namespace konsola_posix
