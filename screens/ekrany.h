// The stages of a run, each drawing its own screen over the alarm state.
#pragma once

// Start menu: A (alarm) or P (quit).
void co_zrobic_1();
// Alarm mode: D (to an hour of the day) or O (after a length of time).
void co_zrobic_6();
// The whole alarm entry: the mode, then hours and minutes, until a moment is accepted.
void ustaw_alarm();

// Countdown screen: what changed since the last draw.
void pokaz_czas();
// A fresh countdown screen at 00 : 00 : 00.
void poczatek_pokazu_czasu();

// Interruption menu: P (quit keeping the alarm), K (continue) or A (new alarm).
void co_zrobic_2();
// After A: S (delete and set a new alarm) or K (continue).
void co_zrobic_3();
// Continuation: offers D and C, or C alone, and redraws the countdown.
void kontynuowanie_alarmu();
// D (to the same moment) or C (by the time left on the screen).
void co_zrobic_4();
// C alone: the moment has passed the clock.
void co_zrobic_5();

// Alarm sound: two tones in turn until a key is pressed.
void alarm_alarm();
