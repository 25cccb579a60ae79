// The alarm-time file: one decimal number in "czas_alarmu.txt", and a named alarm's
// name on the line after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/konsola.h"
#include "core/liczba_zbioru.h"

inline constexpr const char* nazwa_zbioru = "czas_alarmu.txt";

// Loads czas_alarmu from the file (a missing, empty or unreadable file leaves it as it
// was; content that is no number gives 0). Another user's file in a shared directory
// reads as none, and whose it is goes into the state (obcy_zbior).
void odczyt_zbioru_czasu();
// Hands czas_alarmu to the writer beside the flow and returns at once: the screen, the
// keys and the alarm never wait for the disk. What became of it is taken into the state
// when it has ended (odbierz_zapisy_zbioru).
void zapis_zbioru_czasu();
// Hands the writer a read of the file back, which another program may have changed: what
// it holds is taken into the state with the writes (never read by the flow, which a hung
// disk would hold).
void sprawdz_zbior();
// Takes in the writes that have ended: the state then says what the file holds and
// whether the last write failed. True when one had.
bool odbierz_zapisy_zbioru();
// Waits at most `ms` milliseconds (for ever when negative) for every write handed over
// to end, and takes them in; false when one has not.
bool dokoncz_zapis(std::int64_t ms);

// The pending alarm is known not to be in the file: the write of this very moment ended
// and failed (while it is still under way nothing is known, and nothing is said).
bool alarm_niezapisany();

// Why a write failed, in a few words for a screen line or standard error.
std::string powod(const konsola::WynikZapisu& wynik);
// Why the pending alarm is not in the file, said as the program ends: as powod, but a
// holder that has ended since is not named as if it still held the file.
std::string powod_niezachowania(const konsola::WynikZapisu& wynik);
// The countdown's line while the pending moment is not in the file: what stands in the
// way, within the 71 columns right of column 10. Another budzik holding the file is
// told as such, never as a failed disk.
std::string ostrzezenie_niezapisanego(const konsola::WynikZapisu& wynik);
