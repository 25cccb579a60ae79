// Alarm sound: two tones in turn until a key is pressed.
#include "console/konsola.h"
#include "screens/ekrany.h"

void alarm_alarm() {
  // The key is only looked for, never read: the start menu that follows takes it.
  bool dzwoni = true;
  while (dzwoni) {
    if (konsola::_kbhit()) dzwoni = false;
    // The bell with every pair: tones play on this machine's speaker, which may be
    // nowhere near the user.
    konsola::dzwonek();
    konsola::Beep(1396, 200);
    konsola::Beep(1174, 1000);
  }
}
