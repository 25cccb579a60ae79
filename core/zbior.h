// The alarm-time file: one decimal number in "czas_alarmu.txt".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/konsola.h"
#include "core/liczba_zbioru.h"

inline constexpr const char* nazwa_zbioru = "czas_alarmu.txt";

// Loads czas_alarmu from the file (a missing, empty or unreadable file leaves it as it
// was; content that is no number gives 0).
void odczyt_zbioru_czasu();
// Stores czas_alarmu in the file, replacing it in one step; the result, and what the
// file now holds, go into the alarm state.
void zapis_zbioru_czasu();

// Stores czas_alarmu, as zapis_zbioru_czasu does, beside the program's own flow: the
// alarm it comes before never waits for a slow or hung disk.
void zapis_zbioru_czasu_w_tle();
// Whether that write is still under way. Once it has ended, its result is taken in
// here, as a write in the flow would have left it.
bool zapis_w_toku();
// Waits at most `ms` milliseconds for a write under way to end; false when it has not.
bool dokoncz_zapis(std::int64_t ms);

// Why a write failed, in a few words for a screen line or standard error.
std::string powod(const konsola::WynikZapisu& wynik);
