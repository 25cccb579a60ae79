// The alarm-time file: one decimal number in "czas_alarmu.txt".
#pragma once

#include <cstdint>
#include <optional>

class ZrodloZnakow;

inline constexpr const char* nazwa_zbioru = "czas_alarmu.txt";

// Reads what the file holds: nothing (empty or only white space), 0 for content that
// does not start with a number, otherwise the number held to the signed 32-bit range.
std::optional<std::int32_t> odczytaj_liczbe(ZrodloZnakow& we);
