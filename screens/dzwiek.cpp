// Alarm sound: two tones in turn until a key is pressed, the screen flashing with them.
#include "console/konsola.h"
#include "screens/ekrany.h"

void alarm_alarm() {
  // The key is only looked for, never read: the start menu that follows takes it. It
  // silences at once: the tone playing is cut, and no further tone, bell or flash
  // starts.
  konsola::tytul("ALARM budzik");
  while (konsola::_kbhit() == 0) {
    // The bell with every pair: tones play on this machine's speaker, which may be
    // nowhere near the user. Reverse video for the first tone of a pair and back for
    // the second: one flash a second, for a user who cannot hear it.
    konsola::dzwonek();
    konsola::blysk(konsola::Blysk::jasno);
    if (!konsola::Beep(1396, 200)) break;
    konsola::blysk(konsola::Blysk::zwykle);
    if (!konsola::Beep(1174, 1000)) break;
  }
  konsola::blysk(konsola::Blysk::koniec);
}
