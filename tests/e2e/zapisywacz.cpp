// Writes the alarm-time file over and over with growing numbers, through the program's
// own write, until it is killed.
#include "core/stan.h"

int main() {
  for (std::int32_t i = 1;; i = i == 2'000'000'000 ? 1 : i + 1) {
    czas_alarmu = i;
    zapis_zbioru_czasu();
  }
}
