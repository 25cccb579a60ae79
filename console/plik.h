// The alarm-time file as the program reaches it: read without ever waiting, replaced in
// one step by one running program at a time, and every write made by one writer beside
// the program's flow, so the screen, the keys and the alarm never wait for the disk.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/wynik_zapisu.h"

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

// The writer beside the flow. A write handed over returns at once; the writer makes
// the writes in the order they were handed over, and one handed over while another is
// being made replaces any still waiting to begin: the newest content wins.
void zlec_zapis(const char* nazwa, std::string tresc);
// Asks the writer to read the file back, as it does after a failed write: what another
// program has made of it since. Nothing when a write is handed over or under way, which
// tells of the file itself; a write handed over later replaces it. Its result wakes a
// wait only when the file holds something else than at the writer's last read back;
// otherwise it is there for the caller's next look.
void zlec_sprawdzenie(const char* nazwa);
// A write that has ended: what it wrote and what became of it. After a failure, what
// the file holds now, read back by the writer (nothing when it could not be read). A
// read back asked for alone (sprawdzenie) wrote nothing: only w_pliku is told.
struct ZakonczonyZapis {
  std::string tresc;
  WynikZapisu wynik;
  std::optional<std::string> w_pliku;
  bool sprawdzenie = false;
};
// The writes that ended since the last call, oldest first. Takes them: a wait that
// ended on a write's end (czekaj_do) waits again only once they are taken.
std::vector<ZakonczonyZapis> odbierz_zapisy();
// Whether a write is handed over and has not ended.
bool zapis_trwa();
// Waits up to `ms` milliseconds (for ever when negative) until no write is under way
// or waiting; false when one still is.
bool czekaj_na_zapisy(std::int64_t ms);

// A quit that will not wait for a write any longer: the temporary file of a write under
// way is removed, so only the old content is left. Only as the program ends.
void porzuc_zapis();

}  // namespace konsola
