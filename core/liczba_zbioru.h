// What the alarm-time file's content reads as, apart from the file itself: no seam, so
// the rule is fuzzed on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class ZrodloZnakow;

// Nothing (empty or only white space), 0 for content that does not start with a number,
// otherwise the number held to the signed 32-bit range.
std::optional<std::int32_t> liczba_zbioru(ZrodloZnakow& we);
// After that number, the alarm's name on the next line, when the file holds one that
// may be shown (nazwa_poprawna); "" for none. Whoever wrote the file, nothing else in
// it ever reaches the screen or the terminal.
std::string nazwa_z_zbioru(ZrodloZnakow& we);
