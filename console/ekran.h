// Positioned writing, two-digit time fields, the end-time block and the key-choice loop
// that every screen and menu is built from. Positions are (column, row) from 1.
#pragma once

#include <cstdint>
#include <string_view>

void gotoxy(int x, int y);
void pisz_xy(int x, int y, std::string_view tekst);
// Blanks at (x, y): how a screen takes back a line it drew.
void wyczysc_xy(int x, int y, int ile);
// "0" before any value up to 9, then the value: 07, 00, 10, 123, 0-5.
void pisz_pole(std::int32_t n);
// Columns pisz_pole takes for n.
int szerokosc_pola(std::int32_t n);
// godz_a, min_a, sek_a as HH : MM : SS from (x, y).
void pokaz_koniec_czasu_alarmu(int x, int y);
// "Godzina konca alarmu" over the alarm's time of day, at column 50.
void pokaz_blok_konca();
// Waits until a key among `przyjmowane` is pressed and leaves it in znak. Two-code keys
// never choose, even when their second code is an accepted letter.
void czekaj_na_klawisz(std::string_view przyjmowane);
