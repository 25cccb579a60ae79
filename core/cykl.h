// The transitions of the main cycle, each named once. The cycle is steered by flags of
// the alarm state (prawda, wlacz_alarm, roznica, sterownik, sterownik2, sterownik3);
// the stages reach a new step of the cycle only through these.
#pragma once

// P in the start menu: the cycle stops; nothing is armed.
void zakoncz_program();
// P in the interruption menu: the countdown ends (roznica 0), no alarm sounds, the
// cycle stops; the file keeps the moment, so the next start resumes it.
void zakoncz_zachowujac_alarm();
// Standard input gave out for good during the entry: the program ends as P would, and
// says why on the way out.
void wejscie_zakonczone();
// S after A in the interruption menu: the countdown ends silently, the file holds 0,
// and the next pass skips the start menu (sterownik) for the alarm entry.
void skasuj_i_ustaw_nowy();
// A continuation decided: armed again for the moment in force, which is stored.
void kontynuuj_alarm();
// A countdown ended armed: the file is set back to 0 as the alarm starts to sound,
// beside it, so a slow disk never makes the alarm late.
void alarm_nadszedl();
// The alarm silenced: the next pass is a fresh one, with the start menu.
void alarm_przebrzmial();
