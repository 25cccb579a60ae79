// The alarm's tones, told apart in the sound the program played, 10 ms at a time.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/terminal.h"

namespace {
// Strength of one frequency in a block of samples (Goertzel).
double moc(const std::int16_t* p, std::size_t n, double hz) {
  const double w = 2.0 * M_PI * hz / 48000.0;
  const double k = 2.0 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double s0 = p[i] + k * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - k * s1 * s2;
}
}  // namespace

std::string tony_co_10_ms(const std::vector<std::int16_t>& probki) {
  constexpr std::size_t blok = 480;
  std::string wynik;
  for (std::size_t i = 0; i + blok <= probki.size(); i += blok) {
    const double wysoki = moc(probki.data() + i, blok, 1396);
    const double niski = moc(probki.data() + i, blok, 1174);
    double energia = 0;
    for (std::size_t j = 0; j < blok; ++j) energia += double(probki[i + j]) * probki[i + j];
    // A pure tone puts about n/2 * energy into its own bin.
    const double prog = 0.25 * energia * blok;
    if (energia < 1e6) wynik += '.';
    else if (wysoki > prog && wysoki > 4 * niski) wynik += 'W';
    else if (niski > prog && niski > 4 * wysoki) wynik += 'N';
    else wynik += '.';
  }
  return wynik;
}

double czestotliwosc(const std::vector<std::int16_t>& probki, std::size_t od, std::size_t ile) {
  // Where the wave crosses zero upwards, to a fraction of a sample: between the first
  // and the last such crossing lie whole periods.
  double pierwsze = -1;
  double ostatnie = -1;
  int okresow = -1;
  for (std::size_t i = od + 1; i < od + ile && i < probki.size(); ++i) {
    const double a = probki[i - 1];
    const double b = probki[i];
    if (a < 0 && b >= 0) {
      const double gdzie = static_cast<double>(i - 1) + (-a) / (b - a);
      if (pierwsze < 0) pierwsze = gdzie;
      ostatnie = gdzie;
      ++okresow;
    }
  }
  if (okresow < 1) return 0;
  return okresow * 48000.0 / (ostatnie - pierwsze);
}
