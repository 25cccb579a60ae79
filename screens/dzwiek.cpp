// Alarm sound: two tones in turn until a key is pressed, the screen flashing with them.
#include <string>

#include "console/ekran.h"
#include "console/jezyk.h"
#include "console/konsola.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

namespace {

// Row 10: the snooze, only while one can be set; in the last minutes before what the
// file holds (19.01.2038) any key just ends the alarm, and the row says why.
bool pokaz_oferte(bool mozliwa) {
  wyczysc_xy(10, 10, 71);
  // Translators: the ringing screen's row 10 from column 10: at most 71 cells, %d up to 60.
  pisz_xy(10, 10, mozliwa ? wstaw(jezyk::tlumacz("D - DRZEMKA %d MIN    INNY KLAWISZ - KONIEC ALARMU"),
                                  static_cast<int>(minuty_drzemki))
                          // Translators: the ringing screen's row 10 when no snooze can be stored: at most 71 cells.
                          : std::string(jezyk::tlumacz("KLAWISZ - KONIEC ALARMU   (drzemka wypadlaby po 19.01.2038)")));
  return mozliwa;
}

}  // namespace

std::optional<std::int64_t> alarm_alarm(std::int32_t moment) {
  // Translators: the window's title while the alarm rings; %s is the alarm's name or "budzik".
  konsola::tytul(wstaw(jezyk::tlumacz("ALARM %s"), nazwa_lub_budzik().c_str()));
  konsola::postep(konsola::Postep::alarm, 100);
  // Beyond the window: a notification the terminal raises, sent with the first tone's
  // screen, so it never holds the tone up.
  // Translators: the desktop notification's text; %s is a time of day, with its date when not today.
  konsola::powiadom(tytul_powiadomienia(nazwa_alarmu), wstaw(jezyk::tlumacz("Alarm na %s"), chwila_alarmu(moment).c_str()));
  bool drzemka_oferowana = pokaz_oferte(drzemka_mozliwa(czas_teraz()));
  // The key silences at once: the tone playing is cut, and no further tone, bell or
  // flash starts.
  while (konsola::_kbhit() == 0) {
    if (drzemka_mozliwa(czas_teraz()) != drzemka_oferowana) drzemka_oferowana = pokaz_oferte(!drzemka_oferowana);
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
  konsola::cisza();
  konsola::postep(konsola::Postep::brak);
  konsola::zakoncz_powiadomienie();
  // The snooze counts from the key's own second.
  const std::int64_t sekunda = czas_teraz();
  const int klawisz = konsola::_getch();
  if ((klawisz == 'D' || klawisz == 'd') && drzemka_oferowana && drzemka_mozliwa(sekunda)) return sekunda;
  // Any other key ends the alarm, and the start menu reads it: A or P chooses there.
  konsola::_ungetch(klawisz);
  return std::nullopt;
}
