// The stages of a run, each drawing its own screen over the alarm state.
#pragma once

// Start menu and alarm entry.
void co_zrobic_1();
void co_zrobic_6();
void ustaw_alarm();

// Countdown screen.
void pokaz_czas();
void poczatek_pokazu_czasu();

// Interruption menu and resumption.
void co_zrobic_2();
void co_zrobic_3();
void kontynuowanie_alarmu();
void co_zrobic_4();
void co_zrobic_5();

// Alarm sound.
void alarm_alarm();
