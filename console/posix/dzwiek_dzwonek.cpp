// Tones where there is no ALSA: nothing plays; the terminal bell rung with every pair of
// tones is the sound, and each tone still takes its length.
#include "console/platforma.h"
#include "console/posix/terminal.h"

namespace platforma {

bool zagraj(unsigned, unsigned) {
  konsola_posix::wyslij_ekran();
  return true;
}
void ucisz() {}
void zwolnij_dzwiek() {}

}  // namespace platforma
