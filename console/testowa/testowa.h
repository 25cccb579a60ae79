// The in-process double of the platform seam: a character grid for a screen, scripted
// keys and standard input, a clock the test moves, and a record of tones. Every stage
// runs on it deterministically; waiting only ever moves the fake clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/konsola.h"
#include "console/tekst/siatka.h"

namespace testowa {

// The program's screen, the same grid a terminal shows.
inline constexpr int szerokosc = Siatka::kolumny;
inline constexpr int wysokosc = Siatka::wiersze;

// Thrown when the program waits for a key or a number the test did not script: the
// test has seen all it wanted, and nothing hangs.
struct KoniecSkryptu {};

struct Ton {
  unsigned hz;
  unsigned ms;
  std::int64_t od_ms;  // clock when it started
  std::vector<std::string> ekran;  // the screen while it played
  std::int64_t uciszony_ms;  // clock when a key cut it, -1 when it played whole
  int czekan_przed;          // waits on the clock before it started
};

// The alarm's highlight on or off, and when.
struct Mrugniecie {
  bool wlaczone;
  std::int64_t o_ms;
};

// A notification raised, and when.
struct Powiadomienie {
  std::string tytul;
  std::string tresc;
  std::int64_t o_ms;
};

// One piece of text written, at the 1-based column and row where it began.
struct Napis {
  int kolumna;
  int wiersz;
  std::string tekst;
};

// Blank screen, cursor home, the clock at `teraz_ms`, nothing scripted or recorded.
void resetuj(std::int64_t teraz_ms);

std::int64_t teraz_ms();
void ustaw_ms(std::int64_t ms);
// Called after every clock reading the program makes, to move time mid-operation.
void po_odczycie_zegara(std::function<void()> co);

// Whether the writer beside the flow ends each write before the flow goes on (so a
// run is the same every time: the default), or runs on its own, for the tests that
// hold the disk.
void zapisy_od_razu(bool tak);
// Whether the highlight goes off with every second tone, as a reversed screen does
// (the default), or lasts until the key, as a flashing window does.
void wyroznienie_z_tonami(bool tak);

// A key code arriving at `o_ms` (now when left out). Keys arrive in the order given.
void klawisz(int kod, std::int64_t o_ms = -1);
// Each character of the text as a key, all arriving at `o_ms`.
void klawisze(std::string_view tekst, std::int64_t o_ms = -1);
// Text for standard input.
void wejscie(std::string_view tekst);
// After the scripted text, standard input is at its end for good.
void zamknij_wejscie();
// Standard input is the terminal: numbers are typed as keys into the program's field.
void wejscie_z_klawiszy();

// The local zone: its offset from UTC at an instant, or nothing where the zone cannot
// tell (the default, which the program takes as UTC).
void strefa(std::function<std::optional<std::int32_t>(std::int64_t)> przesuniecie);

// The terminal, asked what it is, answers at `o_ms` (never, below 0): until then no
// notification can be sent; from then on one is shown where `pokazuje` says it shows
// them. Without this the terminal is known from the start, and shows them.
void terminal_odpowie(std::int64_t o_ms, bool pokazuje = true);

// The terminal's size the program is told (80 by 25 unless set).
void rozmiar_terminala(int kolumny, int wiersze);

// A variable of the process's environment set, or removed (nullptr), as the user's
// would be: the language tests' LANGUAGE and LC_ALL.
void zmienna_srodowiska(const char* nazwa, const char* wartosc);

// Row (1-based) of the screen, all `szerokosc` columns.
std::string wiersz(int nr);
// `ile` cells from (kolumna, wiersz), both 1-based.
std::string komorki(int kolumna, int wiersz, int ile);
// Kursor position, 1-based.
int kursor_kolumna();
int kursor_wiersz();

const std::vector<Ton>& tony();
// When the terminal bell rang, by the clock.
const std::vector<std::int64_t>& dzwonki();
// Every title shown, in order.
const std::vector<std::string>& tytuly();
// How many times the terminal's own title was given back.
int ile_oddan_tytulu();
const std::vector<Mrugniecie>& blyski();
const std::vector<Powiadomienie>& powiadomienia();
// Every progress shown: (0 cleared, 1 counting, 2 the alarm; the percent).
const std::vector<std::pair<konsola::Postep, int>>& postepy();
// How many times a notification was taken back.
int ile_zgaszonych_powiadomien();
const std::vector<Napis>& napisy();
void wyczysc_napisy();
// The screen each time the program asked for a key or a number, or slept, oldest first.
const std::vector<std::vector<std::string>>& ekrany_przy_klawiszu();
const std::vector<std::vector<std::string>>& ekrany_przy_czekaniu();
const std::vector<std::vector<std::string>>& ekrany_przy_wpisie();
int ile_cls();
// The waits between seconds the program made; the waits (for a key too) that returned
// at once for the flow's wake (a write that ended, as a handler's wake on a platform);
// the wakes taken; and whether one is signalled and not yet taken. A wake never taken
// would end every later wait at once: the program would spin, and a thousand waits in
// a row with no time passing throw std::logic_error.
int ile_czekan();
int ile_czekan_bez_snu();
int ile_pobudek();
bool pobudka_czeka();
int ile_odczytow_liczby();

}  // namespace testowa
