// The writer beside the program's flow: every write of the alarm file is handed over to
// it and made on its thread, so the screen, the keys and the alarm never wait for the
// disk; what became of each comes back to the flow and wakes its wait.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/plik/wynik_zapisu.h"

namespace konsola {

// A write handed over returns at once; the writer makes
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

}  // namespace konsola
