// Tones where there is no ALSA: the terminal bell rung with every pair of tones is the
// sound, and each tone still takes its length, so the alarm keeps its rhythm.
#include "console/konsola.h"
#include "console/posix/wspolne.h"

namespace konsola {

void Beep(unsigned, unsigned czas_ms) { konsola_posix::Ton ton_trwa(czas_ms); }

}  // namespace konsola
