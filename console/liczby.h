// Reading numbers and typed times from a stream of characters: standard input, the
// program's own field at a terminal, a command-line argument.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace konsola {
// What one read of a number found.
enum class Odczyt {
  liczba,       // a number within the signed 32-bit range
  brak_liczby,  // no number where one was due; the rest of the line is dropped
  za_duza,      // more than 32 bits hold; the rest of the line is dropped
  koniec,       // standard input can give nothing more
  jedna_cyfra,  // minutes after a separator in one digit ("0.5"), which could mean 05 or
                // 50: the digit is given, never taken for either
  nie_czas,     // something else where a time is due: nothing taken, the line dropped
  wstecz,       // Escape in the field at a terminal: back to the screen before
};
}  // namespace konsola

// Characters of standard input, one at a time.
class ZrodloZnakow {
 public:
  virtual ~ZrodloZnakow() = default;
  // The next character without taking it, or -1 when no more will ever come.
  virtual int podejrzyj() = 0;
  // Takes the character podejrzyj() showed.
  virtual void pomin() = 0;
};

// Characters of a string: what tests and fuzzers feed the readers.
class ZrodloTekstu final : public ZrodloZnakow {
 public:
  explicit ZrodloTekstu(std::string tekst) : tekst_(std::move(tekst)) {}
  int podejrzyj() override { return poz_ < tekst_.size() ? static_cast<unsigned char>(tekst_[poz_]) : -1; }
  void pomin() override { ++poz_; }
  std::size_t pozycja() const { return poz_; }
  std::string reszta() const { return tekst_.substr(poz_ < tekst_.size() ? poz_ : tekst_.size()); }

 private:
  std::string tekst_;
  std::size_t poz_ = 0;
};

// What an integer read finds: white space skipped, an optional sign, decimal digits.
// The value is held to one past the signed 32-bit range on either side, so whether it
// fits is still known; the characters after the digits are left unread.
struct Skan {
  enum class Rodzaj { koniec, brak_liczby, liczba } rodzaj;
  std::int64_t wartosc = 0;
};
Skan skanuj_liczbe(ZrodloZnakow& zrodlo);

// Whether `c` separates a time's hours from its minutes: "7:30", "7.30", "7,30".
bool separator_czasu(int c);

// A plain integer read: when no number is found, or one too large for 32 bits, the rest
// of that line is dropped, otherwise the same bad characters would answer every later
// prompt.
konsola::Odczyt liczba_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik);

// A typed time, read the same way at the prompts and from the command line: hours, then
// on the same line either a separator with two digits of minutes after it ("7:30",
// "7.30", "7,30", blanks allowed around the separator) or blanks and the minutes ("7 30"),
// or nothing, and the minutes then come on a line of their own. Two forms people type
// elsewhere are whole on one line, with no minutes to ask for: a length of time in units
// ("25m", "1h30m", "1h 30min", "90 s", "2 hours", "1 godz 30 min": days, hours,
// minutes, seconds in that order, each at most once, the units' English and Polish
// names and abbreviations in any case, blanks or none between the parts; or one decimal
// fraction of one unit, with '.' or ',', that makes whole seconds: "1.5h", "0,5 h";
// trwanie holds its seconds), and an hour on a 12-hour clock ("7am", "7 pm", "12am",
// "7 a.m."; pora says which half, the hours stay as typed). Minutes typed with the hours
// take am or pm after them too ("7:30pm"). Anything else where a time is due is no time
// at all (Odczyt::nie_czas: "7;30", "7h30", "7::30", "25x", "7:30x", "30m1h", "0.3s";
// at the minutes' own line anything but a number, as "23:5"): never read as part of
// one, its line dropped. A line with no number where one is due still reads as no number
// (which the entry takes as 0).
struct CzytanyCzas {
  char separator = '\0';     // the hours' separator, '\0' for none
  bool minuty_w_wierszu = false;  // the minutes follow on the hours' line, not yet read
  std::string cyfry_minut;   // after a separator, their digits, read with the hours
  std::int64_t trwanie = -1; // a length of time in units, in seconds; -1 for none
  char pora = '\0';          // 'a' or 'p': the hours are on a 12-hour clock
  std::string wiersz;        // the line read so far, as typed, to name in a reason:
                             // printable ASCII only, held to a bound
  bool po_wierszu = false;   // the last character taken ended a line: the next one
                             // starts the record afresh
};
// One character of a typed line added to `wiersz` as a reason shows it: printable ASCII
// only, the rest marked '?', at most 17 characters and "..." after them.
void dopisz_do_powodu(std::string& wiersz, int c);
// The hours. Negative hours, which the entry refuses, take the rest of their line along.
konsola::Odczyt godziny_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik, CzytanyCzas& czas);
// The minutes after those hours: two digits after a separator (one digit gives
// jedna_cyfra, never taken for 05 or 50), any number otherwise; then nothing but blanks to
// the end of the line.
konsola::Odczyt minuty_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik, CzytanyCzas& czas);
