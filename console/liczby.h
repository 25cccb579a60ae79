// Reading an integer the way a standard integer read does: white space skipped, an
// optional sign, decimal digits; the rest of the line is left for the next read.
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
                // 50: the digit is given, never taken for either; the rest of the line
                // is dropped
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

// When no number is found, or one too large for 32 bits, the rest of that line is
// dropped: otherwise the same bad characters would answer every later prompt. With
// `z_minutami` (the hours of an entry), the blanks after the number are taken too, and
// a separator with the blanks after it, so "0:30", "7.30", "1,30" and "7 : 30" give the
// minutes as the next number read; `separator`, when given, says which was taken ('\0'
// for none). Negative hours, which the entry refuses, take the rest of their line along.
konsola::Odczyt liczba_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik, bool z_minutami = false,
                                 char* separator = nullptr);
// The minutes after a separator: two digits, as a clock writes them. One digit gives
// jedna_cyfra; no digit right there is read as any number is.
konsola::Odczyt minuty_po_separatorze(ZrodloZnakow& zrodlo, std::int32_t& wynik);

// A time written as hours and minutes, "G:MM", "G.MM" or "G,MM", blanks allowed around
// the separator: hours in digits, then two digits of minutes. What is wrong with it
// when it cannot be taken: one digit of minutes is told apart (minuty holds the digit).
struct GodzinyMinuty {
  enum class Blad { brak, format, ujemne, minuty, jedna_cyfra } blad = Blad::format;
  std::int64_t godziny = 0;  // held at 10^12: beyond any moment the alarm can hold
  std::int32_t minuty = 0;
  char separator = ':';
};
GodzinyMinuty czytaj_godziny_minuty(std::string_view tekst);
