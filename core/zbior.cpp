#include "core/zbior.h"

#include <cstdio>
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
