// Writes the alarm-time file over and over through the program's own write: with no
// arguments growing numbers until it is killed; with a number and a count, that number
// the given number of times (exit status 3 as soon as another writer holds the file).
#include <cstdlib>

#include "core/stan.h"
#include "core/zbior.h"

int main(int argc, char** argv) {
  if (argc == 3) {
    czas_alarmu = static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10));
    for (long n = std::strtol(argv[2], nullptr, 10); n > 0; --n) {
      zapis_zbioru_czasu();
      if (blad_zapisu != 0) return wynik_zapisu.stan == konsola::Zapis::zajety ? 3 : 1;
    }
    return 0;
  }
  for (std::int32_t i = 1;; i = i == 2'000'000'000 ? 1 : i + 1) {
    czas_alarmu = i;
    zapis_zbioru_czasu();
  }
}
