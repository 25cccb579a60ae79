// What the POSIX terminal's files share among themselves and with the pieces the build
// picks per system (the wait, the sound).
#pragma once

#include <poll.h>

#include <cstdint>
#include <string>

namespace konsola_posix {
// Sends what has been drawn, so the screen is current before a tone holds the program.
void wyslij_ekran();
// Straight to the terminal in one write, from a handler too: nothing else.
void wyslij_od_razu(const char* tekst, std::size_t dlugosc);
// What is laid over the terminal (naklad.cpp): what the terminal is, read from the
// environment as it is taken (before any handler can need it); and what waits to go out,
// added to the screen's write and taken.
void przygotuj_naklad();
void dolacz_naklad(std::string& bufor);
// The controlling terminal, open for reading and writing once the program has taken it.
int tty();

// Sleeps until one of the descriptors is readable, or `ns` nanoseconds have passed
// (measured to the nanosecond), or `limit_ms` milliseconds (-1: no limit), whichever is
// first. 0 when a time ran out, above 0 when a descriptor is ready, below 0 on error.
int czekaj(pollfd* deskryptory, int ile, std::int64_t ns, int limit_ms);

// The flow's wake (console/pobudka.h): made (przygotuj) once, before any handler is
// installed; its descriptor is what a wait of the flow watches beside the terminal.
class Pobudka;
Pobudka& pobudka();

// What the terminal's replies said of it so far: XTVERSION's text, and whether it
// answered the OSC 99 query.
std::string wersja_terminala();
bool zna_osc99();

// Whether the terminal on `fd` has a title the program may set (terminfo's tsl, or the
// XT flag of terminals that speak xterm's sequences).
bool terminal_ma_tytul(int fd);
}  // namespace konsola_posix
