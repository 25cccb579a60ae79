// The one judge of a typed time: from the text typed (a line at the hours' prompt, a line
// at the minutes' own, or the value of -o or -d) to the moment it names, or to a refusal
// with its reason. The prompts and the options drive it; the screens only draw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Why an entry is refused.
enum class Odmowa {
  brak,
  ujemne_godziny,  // hours below 0
  zle_minuty,      // minutes outside 0-59
  jedna_cyfra,     // minutes in one digit after a separator: 05 or 50?
  za_daleko,       // a moment past what the alarm holds (19.01.2038)
  zegar_po_2038,   // the clock itself already past it
  nie_czas,        // no time of day at all
  nie_minuty,      // at the minutes' own prompt, no minutes
  ujemna_dlugosc,  // mode O: ujemne_godziny, told as the length it is
  nie_dlugosc,     // mode O: nie_czas, told with the forms a length takes
  luka,            // mode D: an hour the clock skips that day (summer time begins)
  doba,            // mode D: an hour of a day the zone skips whole (it moves across the date line)
  trwanie_o_godzinie,  // mode D: a length of time in units ("25m")
  pora_za_czas,        // mode O: an hour on a 12-hour clock ("7pm")
  zla_pora,            // hours outside 1-12 before am or pm
  bez_jednostki,       // -o with a bare number ("3600"): seconds, minutes or hours?
  tygodnie,            // a length in weeks ("1w")
};

// The verdict on what was typed.
struct Ocena {
  Odmowa powod = Odmowa::brak;
  // Taken (powod brak, minuty_potrzebne false): the moment, as the file keeps it.
  std::int64_t moment = 0;
  // Taken in mode D at a time the clock shows twice that day: the moment is the first.
  bool podwojna = false;
  // Hours alone at the hours' prompt: taken, and the minutes are to be asked for.
  bool minuty_potrzebne = false;
  // The hours and minutes the text names, as an entry shows them (and a reason tells
  // them); a length in units or an hour on a 12-hour clock made into them.
  std::int32_t godziny = 0;
  std::int32_t minuty = 0;
  // The hours' line held minutes too: their text, which the minutes' field shows, and
  // the verdict is given with them read. Refused so, the line goes whole.
  bool minuty_w_wierszu = false;
  std::string tekst_minut;
  char separator = '\0';  // the one typed between hours and minutes
  std::string wpisane;    // what was typed, as a reason may show it
};

// The line typed at the hours' prompt, in mode `tryb` (1: D, a time of day; 2: O, a
// length of time).
Ocena ocen_wiersz_godzin(std::int32_t tryb, std::string_view linia);
// The line typed at the minutes' own prompt, after these hours.
Ocena ocen_wiersz_minut(std::int32_t tryb, std::int32_t godziny, std::string_view linia);
// The value of -o (tryb 2) or -d (tryb 1): whole, there being no prompt to ask for
// what is missing. Hours alone are a time of day on the hour ("-d 7" is 7:00, as
// `date -d 7` has it); a bare number after -o names no unit, and is refused.
Ocena ocen_argument(std::int32_t tryb, std::string_view tekst);

// The refusal in one line (at most 71 cells), in the user's language.
std::string powod_odmowy(const Ocena& ocena);
