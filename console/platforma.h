// What each platform's half of the seam gives the half every platform shares
// (console/wspolne.cpp): the rules live there once, the platform only does.
// Nothing outside console/ includes this.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ZrodloZnakow;

namespace platforma {

// Number entry: line editing and echo on, the cursor shown, the prompt sent.
void zacznij_wpisywanie();
// Keys as they are pressed again, the cursor hidden.
void skoncz_wpisywanie();
// Standard input, a character at a time.
ZrodloZnakow& wejscie();

// Starts a tone on the platform's device, sending the screen first; may return before
// the tone has played, or at once where there is no device.
void zagraj(unsigned czestotliwosc_hz, unsigned czas_ms);
// A clock that only goes forward, in milliseconds, and a sleep on it.
std::int64_t monotoniczny_ms();
void spij_ms(std::int64_t ms);

}  // namespace platforma

// The temporary file a replacement of `cel` is written to: in the same directory, its
// name with a dot before and `koncowka` after, so it is hidden and never taken for the
// file itself.
std::string nazwa_tymczasowa(const std::string& cel, std::string_view koncowka);
