// What every screen shares that knows the alarm state: the alarm's time of day as
// HH : MM : SS, the end-time block, the key-choice loop and
// the frame of all six menus.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// godz_a, min_a, sek_a as HH : MM : SS from (x, y).
void pokaz_koniec_czasu_alarmu(int x, int y);
// "Godzina konca alarmu" over the alarm's time of day, at column 50, and its day.
void pokaz_blok_konca();
// The day beside the block's time of day as the calendar now has it ("jutro", a date,
// nothing today), drawn again only when it changes: the midnight that makes the alarm
// today's takes it away.
inline constexpr int kolumna_dnia_konca = 63;
void pokaz_dzien_konca();
// That day's text for `moment`: "" when it is today on the user's clock.
std::string dzien_alarmu(std::int32_t moment);
// Waits until a key among `przyjmowane` is pressed and leaves it in znak. Two-code keys
// never choose, even when their second code is an accepted letter. While a write of the
// file is under way, each time the wait wakes without a key (the write ended, or a
// second passed) `po_przebudzeniu` is called to tell of it.
void czekaj_na_klawisz(std::string_view przyjmowane, void (*po_przebudzeniu)() = nullptr);
// A menu's choice: the program's name as the window's title, rows 14 and 15 as the
// writes leave them (kept current while it waits), then a key among `przyjmowane`.
void wybor_z_menu(std::string_view przyjmowane);

// "07:30:00" on the user's clock, with "14.12.2026 " before it when the moment is not
// on the user's day that is running.
std::string chwila_alarmu(std::int32_t moment);
// The user's day that is running, and a day (counted as dzien counts) as a date,
// DD.MM.YYYY.
std::int64_t dzisiaj();
std::string data_dnia(std::int64_t ktory);
// The line telling that the alarm at `moment` passed while no budzik ran (named
// nazwa_przegapionego, if it was).
std::string przegapiony_tekst(std::int32_t moment);
// What the alarm in force is called where the program is named otherwise (the window's
// title, the notification): its name, or "budzik".
std::string nazwa_lub_budzik();
// A notification's title: "budzik", with the alarm's name after it.
std::string tytul_powiadomienia(const std::string& nazwa);
// The line telling that the file found at start-up was another user's (in a shared
// directory) and was passed over.
std::string obcy_zbior_tekst();
// Rows 14 and 15 of the menus and the entry, as the writes that have ended leave them
// (taken in first): while the file still holds an alarm the user deleted or that rang,
// which one, and why it could not be set back to 0; blank once it does not.
void pokaz_stary_alarm();
