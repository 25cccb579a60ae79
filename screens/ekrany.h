// The stages of a run, each drawing its own screen over the alarm state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/liczby.h"

// Start menu: A (alarm) or P (quit).
void co_zrobic_1();
// Alarm mode: D (to an hour of the day) or O (after a length of time); false for
// Escape, which steps back to the start menu.
bool co_zrobic_6();
// The whole alarm entry: the mode, then hours and minutes, until a moment is accepted,
// armed and stored (or standard input gives out). Escape at a prompt goes back to the
// mode menu; false when Escape there went back to the start menu.
bool ustaw_alarm();
// Why an entry is refused: hours below 0, minutes outside 0-59, minutes in one digit
// after a separator, a moment past what the alarm holds (19.01.2038) or a clock already
// past it, a line that is no time (nie_czas) or, at the minutes' own prompt, no minutes
// (nie_minuty).
enum class Odmowa {
  brak, ujemne_godziny, zle_minuty, jedna_cyfra, za_daleko, zegar_po_2038, nie_czas, nie_minuty,
  ujemna_dlugosc,  // mode O: ujemne_godziny, told as the length it is
  nie_dlugosc,     // mode O: nie_czas, told with the forms a length takes
  luka,  // mode D: an hour the clock skips that day (summer time begins)
  doba,  // mode D: an hour of a day the zone skips whole (it moves across the date line)
  trwanie_o_godzinie,  // mode D: a length of time in units ("25m")
  pora_za_czas,        // mode O: an hour on a 12-hour clock ("7pm")
  zla_pora,            // hours outside 1-12 before am or pm
};
// A refusal as its mode tells it: a length's hours and forms are a length's.
Odmowa w_trybie(std::int32_t tryb, Odmowa odmowa);
// Whether the entry takes these hours and minutes in this mode, and the moment they
// name, read off the clock as the entry reads it.
Odmowa ocen_wpis(std::int32_t tryb, std::int64_t godziny, std::int64_t minuty, std::int64_t& moment,
                 std::int64_t sekundy = 0);
// The same for a time as it was read: a length of time in units and an hour on a
// 12-hour clock made hours, minutes and seconds first (godziny and minuty then hold the
// hours and minutes they name), each refused in the mode it does not fit.
Odmowa ocen_czas(std::int32_t tryb, std::int64_t& godziny, std::int64_t& minuty, const CzytanyCzas& czas,
                 std::int64_t& moment);
// A time given whole in one text (the command line's -o and -d), read as the entry's
// prompts read a line: the same forms taken (blanks around them too), the same refused
// for the same reasons; only the minutes are due in it as well, there being no prompt
// to ask for them. The moment when it is taken (powod brak).
struct CzasZTekstu {
  Odmowa powod = Odmowa::brak;
  std::int32_t godziny = 0;
  std::int32_t minuty = 0;
  CzytanyCzas czas;
};
CzasZTekstu czas_z_tekstu(std::int32_t tryb, const char* tekst, std::int64_t& moment);
// The refusal in one line (at most 71 columns), Polish as the screens are. One digit of
// minutes is told with the separator it was typed after, a line that is no time by
// what it held (czas.wiersz).
std::string powod_odmowy(Odmowa odmowa, std::int64_t godziny, std::int64_t minuty, const CzytanyCzas& czas = {});

// The countdown: every second the time left, until none is left; a key opens the
// interruption menu.
void odliczanie();
// Countdown screen: what changed since the last draw.
void pokaz_czas();
// A fresh countdown screen at 00 : 00 : 00.
void poczatek_pokazu_czasu();

// What the interruption menu decided; the countdown acts on it.
enum class Decyzja {
  wyjscie,           // P: quit, the alarm kept in the file
  kasowanie,         // A S: the alarm deleted, a new one asked for
  do_momentu,        // K D: on to the same moment
  o_pozostaly_czas,  // K C: on by the time left on the frozen screen
};
// Interruption menu: P (quit keeping the alarm), K (continue) or A (new alarm).
Decyzja co_zrobic_2();
// After A: S (delete and set a new alarm) or K (continue).
Decyzja co_zrobic_3();
// Continuation: offers D and C, or C alone.
Decyzja kontynuowanie_alarmu();
// D (to the same moment) or C (by the time left on the screen).
Decyzja co_zrobic_4();
// C alone: the moment has passed the clock.
Decyzja co_zrobic_5();

// Alarm sound for `moment`: two tones in turn until a key is pressed, row 10 offering a
// snooze, a desktop notification and the tab's progress where the terminal shows them. D (or
// d) asks for one: that key is taken, and the corrected second it came in returned. Any
// other key stays unread, for the start menu.
std::optional<std::int64_t> alarm_alarm(std::int32_t moment);
