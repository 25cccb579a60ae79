// The alarm state: everything the program knows, shared by every stage.
#pragma once

#include <cstdint>
#include <string>

#include "console/konsola.h"
#include "console/tekst/zakres32.h"
#include "core/zegar.h"

// Integers are signed 32-bit unless noted; flags hold 0 or 1.
extern std::int32_t czas_alarmu;       // alarm moment in corrected seconds, 0 = none
extern std::int32_t czas_alarmu_0;     // working copy consumed by koniec_czasu_alarmu
extern std::int32_t roznica;           // seconds left, as last computed
extern std::int32_t roznica_2;         // working copy while splitting roznica
extern std::int32_t godz_0, min_0, sek_0;  // roznica split up
extern std::int32_t godz_s, min_s, sek_s;  // what the countdown screen last drew
extern int szerokosc_godzin_s;         // the columns its hours took (2 up to 99 hours)
extern std::string ostrzezenie_s;      // its line on an alarm the file lacks, "" for none
extern std::string dzien_konca_s;      // the day it drew beside the alarm's time of day, "" for none
extern std::int32_t godz_a, min_a, sek_a;  // the alarm moment as a time of day
extern std::int32_t godz_alarm, min_alarm; // what the user typed
extern int poczatek;                   // countdown frame drawn
extern int wlacz_alarm;                // armed: the alarm sounds when the countdown ends
extern std::int32_t zatrzymany_alarm;  // corrected clock when a key interrupted the countdown
extern int sterownik;                  // skip the start menu once
extern int sterownik2;                 // countdown resumed from the file at start-up
extern int sterownik3;                 // show the late-key notice on the next draw
extern std::int32_t sterownik_czas;    // 1 = to an hour of the day, 2 = after a length of time
extern bool prawda;                    // the program keeps running
extern std::uint16_t znak;             // last key code read
extern int koniec_wejscia;             // standard input gave out: say so on the way out
extern int blad_zapisu;                // the last write of the alarm-time file that ended failed
extern std::int32_t ostatni_zapis;     // what that write was to store
extern konsola::WynikZapisu wynik_zapisu;  // what became of the last write, and why
extern std::int32_t w_pliku;           // what the file holds, as far as the program knows
extern std::int32_t stary_alarm;       // an alarm the file still holds though deleted or rung
extern std::int32_t przegapiony_alarm; // a stored moment found past at start-up, to tell of
extern std::int32_t zastapiony_alarm;  // a pending alarm an alarm from the command line replaced
extern std::string nazwa_zastapionego; // its name
extern std::int32_t proponowany_alarm; // an alarm from the command line waiting for the user's
                                       // word before it replaces the pending one; 0 for none
extern int zastap_bez_pytania;         // --zastap: such an alarm replaces without asking
extern std::int32_t podwojna_godzina;  // a mode D moment whose hour the clock repeats that
                                       // day (summer time ends): the first, to tell of
extern long obcy_zbior;                // another user's file found at start-up: their id, -1 for none
extern std::int32_t minuty_drzemki;    // how long a snooze lasts, 1 to 60 minutes
extern std::string nazwa_alarmu;       // the name of the alarm in force, kept with it in the
                                       // file; "" for none
extern std::string nazwa_nowych;       // --nazwa: the name every alarm this run sets takes
extern std::string nazwa_przegapionego;  // przegapiony_alarm's name
extern int duze_cyfry;                 // --duze: the time left in big digits as well
extern std::string duze_s;             // the time the big digits last drew, "" when none are
extern int jeden_alarm;                // --raz: the program ends once its alarm is silenced
extern int przebrzmial;                // an alarm rang and was silenced in this run

// The snooze's length unless the command line sets one, and its bounds.
constexpr std::int32_t drzemka_domyslna = 5;
constexpr std::int32_t drzemka_najdluzsza = 60;

void oblicz_czas();
void koniec_czasu_alarmu();
void przesun_alarm();


// Back to the state a fresh start has (tests run many starts in one process).
void zeruj_stan();

