// Positioned writing and two-digit time fields, which every screen is drawn with.
// Positions are (column, row) from 1.
#pragma once

#include <cstdint>
#include <string_view>

void gotoxy(int x, int y);
void pisz_xy(int x, int y, std::string_view tekst);
// Blanks at (x, y): how a screen takes back a line it drew.
void wyczysc_xy(int x, int y, int ile);
// Lines drawn beside a menu while it waits for its key leave the cursor where the menu
// left it, after its text, where the key's echo belongs: it goes back there when this
// ends.
class KursorZostaje {
 public:
  KursorZostaje();
  ~KursorZostaje();
  KursorZostaje(const KursorZostaje&) = delete;
  KursorZostaje& operator=(const KursorZostaje&) = delete;

 private:
  int kolumna_;
  int wiersz_;
};
// "0" before any value up to 9, then the value: 07, 00, 10, 123, 0-5.
void pisz_pole(std::int32_t n);
// Columns pisz_pole takes for n.
int szerokosc_pola(std::int32_t n);
