#include "core/zbior.h"

#include <cstdio>
#include <limits>
#include <string>

#include "console/konsola.h"
#include "console/liczby.h"
#include "core/stan.h"

namespace {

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
  const Skan skan = skanuj_liczbe(we);
  switch (skan.rodzaj) {
    case Skan::Rodzaj::koniec: return std::nullopt;
    case Skan::Rodzaj::brak_liczby: return 0;
    case Skan::Rodzaj::liczba: break;
  }
  // A number beyond 32 bits is held to the nearest bound.
  constexpr std::int64_t najwiecej = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t najmniej = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(skan.wartosc > najwiecej ? najwiecej
                                   : skan.wartosc < najmniej ? najmniej
                                                             : skan.wartosc);
}

void odczyt_zbioru_czasu() {
  std::FILE* plik = konsola::otworz_do_odczytu(nazwa_zbioru);
  if (plik == nullptr) return;
  ZrodloPliku zrodlo(plik);
  const auto liczba = odczytaj_liczbe(zrodlo);
  std::fclose(plik);
  if (liczba) czas_alarmu = *liczba;
}

void zapis_zbioru_czasu() {
  // Remembered, so the countdown can say that the alarm would not survive a quit.
  blad_zapisu = konsola::zapisz_plik(nazwa_zbioru, std::to_string(czas_alarmu)) ? 0 : 1;
}
