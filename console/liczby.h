// Reading an integer the way a standard integer read does: white space skipped, an
// optional sign, decimal digits; the rest of the line is left for the next read.
#pragma once

#include <cstdint>

#include "console/konsola.h"

// Characters of standard input, one at a time.
class ZrodloZnakow {
 public:
  virtual ~ZrodloZnakow() = default;
  // The next character without taking it, or -1 when no more will ever come.
  virtual int podejrzyj() = 0;
  // Takes the character podejrzyj() showed.
  virtual void pomin() = 0;
};

// When no number is found, or one too large for 32 bits, the rest of that line is
// dropped: otherwise the same bad characters would answer every later prompt.
konsola::Odczyt czytaj_liczbe(ZrodloZnakow& zrodlo, std::int32_t& wynik);
