// Text as characters, not bytes: the program's texts are UTF-8 (its source texts plain
// ASCII), and the screen counts them in the cells a terminal draws them in, as the
// Unicode Character Database has them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The characters of a UTF-8 text. A byte that begins no whole character (a cut or
// foreign text) is one U+FFFD, so nothing that is no character reaches the screen.
std::u32string z_utf8(std::string_view tekst);
void dopisz_utf8(std::string& do_, char32_t znak);
std::string do_utf8(std::u32string_view znaki);
// How many characters, and `ile` characters from the `od`-th (both from 0), cut short at
// the end of the text.
std::size_t dlugosc_utf8(std::string_view tekst);
std::string wycinek_utf8(std::string_view tekst, std::size_t od, std::size_t ile);
// Whether it is a control character (C0, DEL, C1), which the terminal would act on.
bool sterujacy(char32_t znak);
// A format character (Unicode's Cf: the bidi controls, the zero-width joiners, soft
// hyphen; and the line and paragraph separators): invisible, yet it can reorder or join
// what stands around it, and terminals disagree on it. Never drawn.
bool formatujacy(char32_t znak);
// A combining mark (Mn, Me, and the Hangul vowels and finals): drawn in the cell of the
// character before it.
bool laczacy(char32_t znak);
// A blank: white space of any script (U+00A0, U+3000), or a letter that fills a place
// and shows nothing (U+3164 HANGUL FILLER, U+2800 BRAILLE PATTERN BLANK).
bool pusty(char32_t znak);
// A code point Unicode has given a character to (of the version below).
bool przypisany(char32_t znak);
// The Unicode version the widths follow: that of the data the build was given.
const char* wersja_unicode();

// Cells a character takes on a terminal: 2 for East Asian Wide and Fullwidth and the
// emoji drawn as pictures, 0 for combining marks and format characters, 1 for the rest.
int szerokosc_znaku(char32_t znak);
// The system's own count of a character's cells, where the platform has one (the C
// library's wcwidth in a UTF-8 locale; -1 for a character it does not know), nullptr
// where it has none. Terminals that ask the C library, and tmux, draw by it: a name
// holding a character it counts otherwise than the Unicode data is drawn differently by
// different terminals, and refused.
void ustaw_szerokosc_systemu(int (*szerokosc)(char32_t));

// Text as it may go to a terminal outside the screen's grid (a message, the title, a
// notification): whole characters only, a byte of none as U+FFFD; each control
// character as `zamiast` (nothing when it is 0), format characters left out.
std::string do_pokazania(std::string_view tekst, char32_t zamiast = U'?');
// The same for lines of text (the usage, a message): its new lines kept.
std::string wiersze_do_pokazania(std::string_view tekst);

// An alarm's name: characters of any script taking 1 to najdluzsza_nazwa cells (a wide
// one two, a combining mark none), whole UTF-8, blank (pusty) at neither end. No control
// character (so nothing in it can end or begin a terminal string: no ESC, BEL or ST),
// no line break, no format character, no code point without a character, and no mark
// without a character before it or past najwiecej_laczacych on one, no half of a flag
// and nothing the system counts otherwise than the Unicode data: terminals draw none of
// these alike.
inline constexpr std::size_t najdluzsza_nazwa = 30;
inline constexpr std::size_t najwiecej_laczacych = 4;
// The bytes the longest name takes, which follow from the limits above: every cell a
// character of one cell with all its marks, each character up to 4 bytes of UTF-8.
// Whatever reads a name back (the file) reads this far, so no name the check takes is
// cut on its way back.
inline constexpr std::size_t najdluzsza_nazwa_bajtow = najdluzsza_nazwa * (1 + najwiecej_laczacych) * 4;
enum class WadaNazwy { brak, dlugosc, sterujacy, formatujacy, nierysowany, nie_utf8 };
struct OcenaNazwy {
  WadaNazwy wada;
  char32_t znak;  // the one at fault, for sterujacy, formatujacy and nierysowany
};
OcenaNazwy ocen_nazwe(std::string_view nazwa);
inline bool nazwa_poprawna(std::string_view nazwa) { return ocen_nazwe(nazwa).wada == WadaNazwy::brak; }
