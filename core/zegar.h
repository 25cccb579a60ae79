// The clock's arithmetic: the program's moments (the system clock plus dolicz, as the
// file keeps them) and the user's times of day in the configured zone, summer time
// and skipped days included. Apart from the alarm's state, which only uses it.
#pragma once

#include <cstdint>
#include <string>

// Seconds added to the system clock wherever time is reckoned.
constexpr std::int32_t dolicz = 3600;

// The system clock plus dolicz.
std::int64_t czas_teraz();

// Times of day are the user's own (konsola::przesuniecie), while a moment keeps the
// file's meaning (UTC plus dolicz). lokalnie: the moment's local wall-clock seconds,
// counted since 1970 as if that clock were UTC, so that / 86400 is its local day and
// % 86400 its second of that day. z_lokalnego: back, for a local time the zone's clock
// may show once, twice (it goes back over it) or never (it jumps over it: summer time,
// or a zone moving across the date line, which skips whole days).
std::int64_t lokalnie(std::int64_t moment);
struct ZLokalnego {
  enum class Rodzaj { jeden, luka, dwa } rodzaj;
  std::int64_t moment;     // jeden, dwa: the first instant; luka: the jump over it, the
                           // first instant the clock shows a later time
  std::int64_t drugi = 0;  // dwa: the second instant
  bool cala_doba = false;  // luka: the jump skips the local time's whole day
};
ZLokalnego z_lokalnego(std::int64_t lokalna);
// Division and remainder by a day, rounded down before 1970 too: a day and the second
// of that day, the one rule every time of day is read by.
std::int64_t dzien(std::int64_t sekundy);
std::int64_t sekunda_dnia(std::int64_t sekundy);

// Hours, minutes and seconds as a clock writes them, "07:05:00", each in two digits or
// more: the one form the screens, the title and the messages show.
std::string zegarowo(std::int64_t godziny, std::int64_t minuty, std::int64_t sekundy);
// A second of the day so.
std::string zegarowo(std::int64_t sekunda);

// The moment an entry of hours and minutes names, with the clock read as the entry
// reads it: once for the time of day, and in mode D (tryb 1) once more for the moment,
// so a second ticking between the two puts the moment a second after the typed time.
// In mode D hours 0-23 name the next such time on the user's clock: today's while it is
// ahead (the current second counts), else tomorrow's; 24 and more name the days after
// today. Of a time the clock shows twice, the first still ahead; one it skips is no
// moment (rodzaj luka), and is not passed over for the next day's while its jump is
// still ahead.
struct Wyliczony {
  std::int64_t moment;
  std::int64_t do_godziny;
  ZLokalnego::Rodzaj rodzaj = ZLokalnego::Rodzaj::jeden;  // the named time that day
  bool cala_doba = false;  // luka: the zone skips that whole day
};
// Mode O takes seconds too (a length of time typed in them, "90s").
Wyliczony wylicz_moment(std::int32_t tryb, std::int64_t godziny, std::int64_t minuty, std::int64_t sekundy = 0);
