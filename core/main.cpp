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
  return wynik;
}
