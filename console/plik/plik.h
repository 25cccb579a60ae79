// The alarm-time file as the program reaches it: read without ever waiting, and replaced
// in one step by one running program at a time. The program's flow writes it only
// through the writer beside it (console/plik/pisarz.h), so the screen, the keys and the alarm
// never wait for the disk.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/plik/wynik_zapisu.h"

namespace konsola {

// Opens a regular file for reading without ever waiting; null for anything else (no
// file, a directory, a pipe, a device, a link that would not be followed on writing,
// a file another user left in a shared directory). In the last case `obcy`, when given,
// gets that user's id.
std::FILE* otworz_do_odczytu(const char* nazwa, long* obcy = nullptr);

// Whether the process `pid` still runs: another budzik named as holding the file is
// named only while it does. Never waits.
bool proces_trwa(long pid);

// Replaces the file's content in one step and returns when it is done: afterwards it
// holds the old content or the new, never a mix, and keeps its owner and mode where the
// process may give them. A link at that name is followed and stays a link, unless it
// is someone else's in a shared directory (sticky and writable by all), which is never
// followed. Only one running program writes a given file: the first to write it, until
// it ends; the others' writes are refused. On any failure the file stays as it was.
WynikZapisu zapisz_plik(const char* nazwa, std::string_view tresc);
// Lets other programs write the file from now on: the program is done with it. Ending
// the program does the same. Harmless to call again.
void zwolnij_plik();

// A quit that will not wait for a write any longer: the temporary file of a write under
// way is removed, so only the old content is left. Only as the program ends.
void porzuc_zapis();

}  // namespace konsola
