// What each platform's half of the seam gives the half every platform shares
// (console/konsola.cpp): the rules live there once, the platform only does.
// Nothing outside console/ includes this.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/poza/postep.h"

class ZrodloZnakow;

namespace platforma {

// Whether standard input is the terminal the keys come from: then a number is typed
// into a field the program draws, key by key.
bool wejscie_z_terminala();
// A line typed: the cursor shown, the prompt sent; unless typed into the program's own
// field, line editing and echo on.
void zacznij_wpisywanie(bool w_polu);
// Keys as they are pressed again, the cursor hidden.
void skoncz_wpisywanie(bool w_polu);
// Standard input that is not a terminal, a character at a time.
ZrodloZnakow& wejscie();

// Starts a tone on the platform's device, sending the screen first; may return before
// the tone has played, or at once where there is no device. False when a key came
// while it played: then the tone is cut.
bool zagraj(unsigned czestotliwosc_hz, unsigned czas_ms);
// Ends what is left of a tone (a key came after zagraj returned) without a click: what
// the device still holds plays out to the tone's own fade.
void ucisz();
// The ringing is over: what its tones took (a sound library, its configuration) is let
// go, so the countdown after it costs what one before any ringing did.
void zwolnij_dzwiek();
// A clock that only goes forward, in milliseconds.
std::int64_t monotoniczny_ms();
// The precise wall clock: nanoseconds since 1970-01-01 00:00:00 UTC.
std::int64_t zegar_ns();
// The local zone's offset from UTC at the instant `utc`, in seconds, summer time
// included (0 where no zone is configured); false where the zone cannot tell.
bool strefa(std::int64_t utc, std::int32_t& przesuniecie);
// TZ as it was found, where the platform cannot read it (a zone name it has no file or
// no reader for): the zone is then the system's own, TZ set aside. Empty where TZ is
// read, or unset.
std::string strefa_nieczytelna();
// Sends the screen, then sleeps `ns` nanoseconds of a clock no step of the wall clock
// moves. True when the time ran out or a key is waiting (at once when one already is);
// false when the flow's wake (console/pobudka.h) ended it, which the wait has taken and
// the platform has seen to (a resize repainted): the caller then decides again.
bool czekaj_ns(std::int64_t ns);

// The window's title. Whether the terminal has one, asked once, at the first title,
// from the flow.
bool ma_tytul();
// The terminal's own title kept aside under ours; ours shown.
void zachowaj_tytul();
void pokaz_tytul(std::string_view tekst);
// Gives the terminal its own title back. Async-signal-safe: a handler calls it too.
void oddaj_tytul();

// The alarm's highlight: the screen in reverse video, or where a console cannot reverse
// its screen, its window flashing. Whether it goes off with every second tone (reverse
// video) or lasts until the key (flashing).
bool wyroznienie_z_tonami();
void wyroznij(bool wlacz);
// The highlight off from a handler: async-signal-safe.
void zgas_wyroznienie();

// A notification and the progress, as the terminal shows them (nothing where it does
// not); the progress cleared from a handler too, async-signal-safe. powiadom is false
// when the terminal is still to say what it is (asked, not yet answered): nothing was
// sent, and the shared half holds the notification until it says.
bool powiadom(std::string_view tytul, std::string_view tresc);
void pokaz_postep(konsola::Postep stan, int procent);
void zgas_postep();
// Takes back a notification the platform itself shows (Windows' icon); from a handler
// too.
void zgas_powiadomienie();

// Runs `praca` on a thread of its own beside the flow (the file's writer), with every
// signal blocked there from its first instruction: handlers, and the terminal's restore
// they make, run on the flow's thread alone.
void watek_obok(void (*praca)());
// A write was handed to the writer. The double lets it end before the flow goes on, so
// its runs stay deterministic; the platforms do nothing.
void zapis_zlecony();

// Given by the shared half: whether notifications and progress are wanted at all.
bool powiadomienia_wlaczone();
// Given by the shared half, called by the platform from the flow when an answer of the
// terminal has told more of what it is: a notification held for that goes out now, if
// what it tells of is still so.
void terminal_sie_przedstawil();
// Given by the shared half, for the platform's own use as well: waits up to `ms`
// milliseconds for a key, true as soon as one is waiting.
bool klawisz_w_ciagu_ms(std::int64_t ms);

}  // namespace platforma
