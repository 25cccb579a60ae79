#include "console/liczby.h"

#include <limits>

namespace {

bool bialy(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool cyfra(int c) { return c >= '0' && c <= '9'; }

void porzuc_wiersz(ZrodloZnakow& zrodlo) {
  for (int c = zrodlo.podejrzyj(); c != -1; c = zrodlo.podejrzyj()) {
    zrodlo.pomin();
    if (c == '\n') return;
  }
}

}  // namespace

konsola::Odczyt czytaj_liczbe(ZrodloZnakow& zrodlo, std::int32_t& wynik) {
  int c = zrodlo.podejrzyj();
  while (c != -1 && bialy(c)) {
    zrodlo.pomin();
    c = zrodlo.podejrzyj();
  }
  if (c == -1) return konsola::Odczyt::koniec;

  bool ujemna = false;
  if (c == '+' || c == '-') {
    ujemna = c == '-';
    zrodlo.pomin();
    c = zrodlo.podejrzyj();
  }
  if (!cyfra(c)) {
    porzuc_wiersz(zrodlo);
    return konsola::Odczyt::brak_liczby;
  }

  // One past the largest magnitude, so accumulation stops before it can overflow.
  constexpr std::int64_t granica = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::int64_t wartosc = 0;
  while (cyfra(c)) {
    if (wartosc < granica) wartosc = wartosc * 10 + (c - '0');
    zrodlo.pomin();
    c = zrodlo.podejrzyj();
  }
  if (ujemna) wartosc = -wartosc;
  if (wartosc > std::numeric_limits<std::int32_t>::max() ||
      wartosc < std::numeric_limits<std::int32_t>::min()) {
    porzuc_wiersz(zrodlo);
    return konsola::Odczyt::za_duza;
  }
  wynik = static_cast<std::int32_t>(wartosc);
  return konsola::Odczyt::liczba;
}
