// Text as characters, not bytes: the program's texts are UTF-8 (its source texts plain
// ASCII), and the screen counts them a character a cell.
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

// Cells a character takes on a terminal: 2 for the wide ones of East Asian scripts and
// emoji, 0 for combining marks and zero-width characters, 1 for the rest.
int szerokosc_znaku(char32_t znak);

// An alarm's name: characters of any script taking 1 to najdluzsza_nazwa cells (a wide
// one two), whole UTF-8, with no control character (so nothing in it can end or begin
// a terminal string: no ESC, BEL or ST), no line break and nothing of no width, which
// terminals join to their neighbours differently; blank at neither end.
inline constexpr std::size_t najdluzsza_nazwa = 30;
bool nazwa_poprawna(std::string_view nazwa);
