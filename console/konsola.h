// The platform seam: the only way the program reaches the console, the keyboard, the
// clock, the speaker and the disk. Each platform has one implementation, chosen by the
// build; tests link an in-process double instead.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "console/plik/pisarz.h"
#include "console/plik/plik.h"
#include "console/poza/postep.h"

namespace konsola {

// Takes over the terminal. False when there is no terminal to run in; then nothing has
// been touched.
bool start();
// Gives the terminal back as it was found. Harmless to call again.
void przywroc();

// The terminal's own size in columns and rows, as it is now (the screen is 80 by 25
// whatever it is; a smaller terminal shows its top-left part).
struct Rozmiar {
  int kolumny;
  int wiersze;
};
Rozmiar rozmiar();

// Blank screen, cursor at the top-left cell.
void cls();
// Rows [od, do_) (from 0), drawn for 80 columns, are shown centred on a terminal wider
// than that, until the next cls. Set right after a cls, before they are drawn.
void srodkuj_wiersze(int od, int do_);
// The next output starts at this column and row, counted from 0 as the console and the
// grid count them. Only console/ places the cursor: screens write through console/ekran.h
// and, like czytaj_wiersz, count from 1.
void ustaw_kursor(int kolumna, int wiersz);
// Where the next output starts, counted as ustaw_kursor counts.
struct Polozenie {
  int kolumna;
  int wiersz;
};
Polozenie kursor();
// Text at the cursor; "\n" starts the next row.
void pisz(std::string_view tekst);

// Non-zero when a key is waiting; never blocks.
int _kbhit();
// Waits for a key and returns one Windows console key code. Keys without a character
// give two codes in turn: 0 or 224, then the key's own code. Every character past ASCII
// gives one code, klawisze::znak_spoza_ascii, which no menu takes.
int _getch();
// The same key, but a character past ASCII as klawisze::znak_unicode plus its code
// point: what a line of text is typed with.
int klawisz_ze_znakiem();

// Puts a key code back: the next _kbhit sees it and the next _getch returns it, before
// any key pressed since.
void _ungetch(int kod);

// Plays a tone and returns true when it has finished, or after the same time with no
// sound. A key pressed meanwhile ends it at once with false: the tone is cut where the
// platform can cut it, and the key stays unread.
bool Beep(unsigned czestotliwosc_hz, unsigned czas_ms);
// The ringing is over: what its tones took is let go (the next tone takes it again).
void cisza();
// Rings the terminal's bell (BEL), which reaches the user's own terminal wherever the
// program runs: over SSH, in a container, in tmux. Never blocks.
void dzwonek();

// The window's title (a terminal's tab, a console window's caption): the one found at
// start is given back on every way out. Nothing is sent where the terminal has no
// title, nor when the text is already the one shown.
void tytul(std::string_view tekst);

// What the alarm shows besides its sound: the screen in reverse video (jasno) and back
// (zwykle) with its tones, or where a console cannot reverse its screen, its window
// flashing until koniec. Normal video on every way out.
enum class Blysk { jasno, zwykle, koniec };
void blysk(Blysk b);

// A desktop notification, raised by the terminal itself wherever the program runs (over
// SSH, in a container, through tmux) where it is known to show one; nothing is sent to
// any other terminal. Never waits.
void powiadom(std::string_view tytul, std::string_view tresc);
// The notification's occasion is over (the alarm silenced): where the system shows it
// (Windows), it goes; a terminal's stays with the desktop. Also on every way out.
void zakoncz_powiadomienie();
// The countdown's progress in the terminal's tab and the taskbar, where they draw it:
// the whole percent gone, the alarm, or none. Sent only when it changes; cleared on
// every way out.
void postep(Postep stan, int procent = 0);
// No notification and no progress at all (--bez-powiadomien).
void bez_powiadomien();

// Whole seconds since 1970-01-01 00:00:00 UTC, read from the precise wall clock.
std::int64_t time();

// Seconds the user's local time is ahead of UTC at the instant `utc` (seconds since
// 1970 UTC), summer time included: from TZ, or the system's zone. Where no zone is
// configured (TZ unset and the system's zone plain UTC, as servers and containers come)
// that is UTC, the system's own clock as `date` shows it; so is an instant the zone
// cannot tell (przesuniecie_bez_strefy).
inline constexpr std::int32_t przesuniecie_bez_strefy = 0;
std::int32_t przesuniecie(std::int64_t utc);
// TZ as it was found, where this platform cannot read the zone it names (the Windows
// runtime reads no zone names; a name with no zone file): times of day are then the
// system zone's, never UTC in silence, and the caller says so. Empty where TZ is read,
// or unset.
std::string strefa_nieodczytana();

// Sleeps until a key is waiting, a write of the file has ended that the caller has not
// taken (konsola::odbierz_zapisy), or time() reaches `sekunda`, whichever comes first.
void czekaj_do(std::int64_t sekunda);

// One line of text from standard input, where a time is asked for. At a terminal it is
// typed into a field the program draws itself at this column and row, counted from 1 as
// screens count them (to the screen's right edge, never further): letters of any
// script, Backspace taking a whole character, Ctrl+U the line and Ctrl+W its last word,
// Escape stepping back (Wiersz::wstecz). Elsewhere (a pipe, a file) it is the next line
// of standard input that is not blank, until its end (Wiersz::koniec). `gotowy`: a line
// already typed (the minutes typed on the hours' line), shown in the field and given at
// once.
struct Wiersz {
  enum class Stan { jest, wstecz, koniec } stan = Stan::koniec;
  std::string tekst;  // UTF-8
};
Wiersz czytaj_wiersz(int kolumna, int wiersz, std::optional<std::string_view> gotowy = std::nullopt);

}  // namespace konsola
