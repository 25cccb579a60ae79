#include <cstdio>

#include "console/konsola.h"
#include "core/petla.h"
#include "core/stan.h"

int main() {
  if (!konsola::start()) {
    std::fputs("budzik: brak terminala - program potrzebuje konsoli tekstowej\n", stderr);
    return 1;
  }
  const int wynik = budzik();
  konsola::przywroc();
  if (koniec_wejscia != 0) {
    std::fputs("budzik: standardowe wejscie zamkniete - koniec programu\n", stderr);
  }
  if (blad_zapisu != 0 && czas_alarmu != 0) {
    // Left with the alarm pending, but the file does not hold it.
    std::fputs("budzik: nie mozna zapisac czas_alarmu.txt - alarm nie zostal zachowany\n", stderr);
  }
  return wynik;
}
