// Reading numbers from a stream of characters: the alarm file, standard input, a
// command-line argument. (A typed time is read by core/czas_tekstu.h, from its line.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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
