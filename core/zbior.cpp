#include "core/zbior.h"

#include <cstdio>
#include <limits>
#include <string>

#include "console/konsola.h"
#include "console/liczby.h"
#include "core/stan.h"

namespace {
bool bialy(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool cyfra(int c) { return c >= '0' && c <= '9'; }

// The file read a character at a time through C stdio: the program needs no C++
// streams, and so carries none of their weight.
class ZrodloPliku final : public ZrodloZnakow {
 public:
  explicit ZrodloPliku(std::FILE* plik) : plik_(plik) {}
  int podejrzyj() override {
    if (!ma_znak_) {
      const int c = std::fgetc(plik_);
      if (c == EOF) return -1;
      znak_ = c;
      ma_znak_ = true;
    }
    return znak_;
  }
  void pomin() override { ma_znak_ = false; }

 private:
  std::FILE* plik_;
  int znak_ = 0;
  bool ma_znak_ = false;
};
}  // namespace

std::optional<std::int32_t> odczytaj_liczbe(ZrodloZnakow& we) {
  const auto nastepny = [&] {
    we.pomin();
    return we.podejrzyj();
  };
  int c = we.podejrzyj();
  while (c != -1 && bialy(c)) c = nastepny();
  if (c == -1) return std::nullopt;

  bool ujemna = false;
  if (c == '+' || c == '-') {
    ujemna = c == '-';
    c = nastepny();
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
    c = nastepny();
  }
  if (ujemna) return static_cast<std::int32_t>(-wartosc);
  return wartosc >= granica ? std::numeric_limits<std::int32_t>::max()
                            : static_cast<std::int32_t>(wartosc);
}

void odczyt_zbioru_czasu() {
  std::FILE* plik = std::fopen(nazwa_zbioru, "rb");
  if (plik == nullptr) return;
  ZrodloPliku zrodlo(plik);
  const auto liczba = odczytaj_liczbe(zrodlo);
  std::fclose(plik);
  if (liczba) czas_alarmu = *liczba;
}

void zapis_zbioru_czasu() { konsola::zapisz_plik(nazwa_zbioru, std::to_string(czas_alarmu)); }
