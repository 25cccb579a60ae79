// What a typed time says, read from one line of text before any clock or mode is asked:
// the same reading for a line typed at the prompts and for the value of -o or -d. Pure:
// no seam, so the rule is fuzzed on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The forms people write times in:
// - hours alone, the minutes still to come: "7", "7:";
// - hours and minutes: after a separator in two digits ("7:30", "7.30", "7,30", blanks
//   allowed around it) or after blanks ("7 30"); am or pm may follow ("7:30pm");
// - an hour on a 12-hour clock: "7pm", "7 a.m.";
// - a length of time in units: "25m", "1h30m", "1h 30min", "90 s", "2 hours", "1 godz.
//   30 min.", "1 dzień", "1 minutę": days, hours, minutes, seconds in that order, each
//   at most once, by their English and Polish names and abbreviations in any case, a
//   full stop after any of them; or one decimal fraction of one unit, with '.' or ',',
//   that makes whole seconds: "1.5h", "0,5 h", ".5h".
// Fullwidth digits, letters and signs read as their ASCII forms ("１５ｍ" is "15m"), and
// any script's blanks as blanks. Anything else where a time is due is no time at all.
struct OdczytanyCzas {
  enum class Forma {
    brak,            // nothing but blanks
    godziny,         // hours alone
    godziny_minuty,  // hours and minutes (and am or pm, when pora is set)
    pora,            // an hour on a 12-hour clock, no minutes
    trwanie,         // a length of time in units: sekundy
    nie_czas,        // no time at all
  };
  enum class Blad {
    brak,
    ujemne,       // a negative number of hours, or a negative length
    za_duze,      // hours, or a length, past what 32 bits hold
    jedna_cyfra,  // minutes after a separator in one digit ("0.5"): 05 or 50?
    tygodnie,     // a length in weeks, which the alarm does not take
  };
  Forma forma = Forma::brak;
  Blad blad = Blad::brak;
  std::int64_t godziny = 0;
  std::int64_t minuty = 0;   // as typed, up to a bound: the judge checks 0-59
  std::int64_t sekundy = 0;  // of a length in units
  char separator = '\0';     // the hours' separator, '\0' for none
  char pora = '\0';          // 'a' or 'p' on a 12-hour clock
  // Minutes followed the hours on the line (they show in the minutes' field): their
  // text as typed, from the first digit or sign.
  bool minuty_w_wierszu = false;
  std::string tekst_minut;
};

// A line typed where a time is due: the hours' prompt, -o, -d.
OdczytanyCzas czytaj_czas(std::string_view linia);
// A line typed at the minutes' own prompt: a number and nothing else (Forma::godziny_minuty
// with the number in minuty), or no minutes (Forma::nie_czas).
OdczytanyCzas czytaj_minuty(std::string_view linia);
