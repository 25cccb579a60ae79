// What every screen shares that knows the alarm state: the alarm's time of day as
// HH : MM : SS, the end-time block, and the key-choice loop of all six menus.
#pragma once

#include <string_view>

// godz_a, min_a, sek_a as HH : MM : SS from (x, y).
void pokaz_koniec_czasu_alarmu(int x, int y);
// "Godzina konca alarmu" over the alarm's time of day, at column 50.
void pokaz_blok_konca();
// Waits until a key among `przyjmowane` is pressed and leaves it in znak. Two-code keys
// never choose, even when their second code is an accepted letter.
void czekaj_na_klawisz(std::string_view przyjmowane);
