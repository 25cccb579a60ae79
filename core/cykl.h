// The transitions of the main cycle, each named once. The cycle is steered by flags of
// the alarm state (prawda, wlacz_alarm, roznica, sterownik, sterownik2, sterownik3);
// the stages and the loop reach a new step of the cycle only through these. Elsewhere
// the flags are only read, with two exceptions that are no step: roznica is the time
// left, which oblicz_czas recomputes from the clock as the countdown runs, and the
// countdown screen clears sterownik3 once it has drawn the late-key notice.
#pragma once

#include <cstdint>
#include <optional>

// Start-up: the file read; a moment still ahead resumes at once, armed (sterownik2);
// a real moment gone by is kept to be told of; anything but a pending alarm is set
// back to 0 in the file. An alarm from the command line is stored and goes straight to
// its countdown as a resumed one does; over a pending alarm it waits for the user's
// word (proponowany_alarm), unless --zastap says it replaces without asking.
void start_cyklu(std::optional<std::int32_t> z_wiersza_polecen);
// Whether an alarm from the command line waits for the word to replace a pending one.
bool czeka_na_zastapienie();
// T: it replaces the pending alarm (kept, with its name, to be told of) and is stored.
void zastap_oczekujacy();
// N: the pending alarm stays as the file holds it, and is counted down; the other is
// dropped.
void zostaw_oczekujacy();
// Whether this pass skips the start menu (after S, straight to the entry): the skip
// holds for one pass only.
bool pomin_menu_startowe();
// P in the start menu: the cycle stops; nothing is armed.
void zakoncz_program();
// An entry taken: the alarm armed for `moment` and stored.
void alarm_ustawiony(std::int32_t moment);
// Standard input gave out for good during the entry: the program ends as P would, and
// says why on the way out.
void wejscie_zakonczone();
// P in the interruption menu: the countdown ends (roznica 0), no alarm sounds, the
// cycle stops; the file keeps the moment, so the next start resumes it.
void zakoncz_zachowujac_alarm();
// S after A in the interruption menu: the countdown ends silently, the file holds 0,
// and the next pass skips the start menu (sterownik) for the alarm entry.
void skasuj_i_ustaw_nowy();
// K D: on to the same moment, armed again and stored. When the moment itself went by
// while the menu waited, the time that was left is kept instead, and the countdown says
// so (sterownik3).
void kontynuuj_do_momentu();
// K C: on by the time left on the frozen screen (the moment moved later by the length
// of the interruption), armed again and stored.
void kontynuuj_o_pozostaly_czas();
// D while the alarm rang, in the corrected second `sekunda_klawisza`: armed again
// minuty_drzemki minutes after it, stored, and counted down next as a resumed alarm is
// (sterownik2), with no start menu. False, and nothing changed, when that moment is past
// what the file can hold.
bool drzemka(std::int64_t sekunda_klawisza);
// Whether a D in the corrected second `sekunda_klawisza` could snooze: the moment it
// names is within what the file can hold.
bool drzemka_mozliwa(std::int64_t sekunda_klawisza);
// A countdown ended armed: the file is set back to 0 as the alarm starts to sound (the
// writer runs beside it, so a slow disk never makes the alarm late).
void alarm_nadszedl();
// The alarm silenced: the next pass is a fresh one, with the start menu; with --raz
// (jeden_alarm) the cycle stops instead.
void alarm_przebrzmial();
// The program's exit status once the cycle has stopped: 0, or with --raz
// kod_bez_alarmu when it ended before its alarm rang and was silenced (P, the end of
// standard input), so a script that waits for the alarm can tell.
inline constexpr int kod_bez_alarmu = 3;
int kod_wyjscia();
