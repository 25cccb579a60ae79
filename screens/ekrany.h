// The stages of a run, each drawing its own screen over the alarm state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Start menu: A (alarm) or P (quit).
void co_zrobic_1();
// Alarm mode: D (to an hour of the day) or O (after a length of time); false for
// Escape, which steps back to the start menu.
bool co_zrobic_6();
// An alarm from the command line over a pending one: the pending alarm named (its name,
// time of day and day), then T (tak: the new one replaces it) or N (nie, or Escape: the
// pending one stays and is counted down). True for T.
bool co_zrobic_7();
// The whole alarm entry: the mode, then hours and minutes, until a moment is accepted,
// armed and stored (or standard input gives out). Escape at a prompt goes back to the
// mode menu; false when Escape there went back to the start menu.
bool ustaw_alarm();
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
