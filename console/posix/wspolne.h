// What the POSIX sound code needs from the POSIX terminal code.
#pragma once

namespace konsola_posix {
// The terminal's descriptor, for the bell when no sound device opens.
int terminal();
// Sends what has been drawn, so the screen is current before a tone holds the program.
void wyslij_ekran();
}  // namespace konsola_posix
