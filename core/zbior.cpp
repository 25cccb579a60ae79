#include "core/zbior.h"

#include <fstream>
#include <istream>
#include <limits>
#include <string>

#include "console/konsola.h"
#include "core/stan.h"

namespace {
bool bialy(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool cyfra(int c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<std::int32_t> odczytaj_liczbe(std::istream& we) {
  using cechy = std::istream::traits_type;
  int c = we.get();
  while (c != cechy::eof() && bialy(c)) c = we.get();
  if (c == cechy::eof()) return std::nullopt;

  bool ujemna = false;
  if (c == '+' || c == '-') {
    ujemna = c == '-';
    c = we.get();
  }
  if (!cyfra(c)) return 0;

  // Held in 64 bits and stopped at the bound, so a file of endless digits costs
  // no more than one that is just too large.
  constexpr std::int64_t granica = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t wartosc = 0;
  while (cyfra(c)) {
    wartosc = wartosc * 10 + (c - '0');
    if (wartosc >= granica) {
      wartosc = granica;
      break;
    }
    c = we.get();
  }
  if (ujemna) return static_cast<std::int32_t>(-wartosc);
  return wartosc >= granica ? std::numeric_limits<std::int32_t>::max()
                            : static_cast<std::int32_t>(wartosc);
}

void odczyt_zbioru_czasu() {
  std::ifstream plik(nazwa_zbioru, std::ios::binary);
  if (!plik) return;
  if (const auto liczba = odczytaj_liczbe(plik)) czas_alarmu = *liczba;
}

void zapis_zbioru_czasu() { konsola::zapisz_plik(nazwa_zbioru, std::to_string(czas_alarmu)); }
