#include "console/liczby.h"

#include "console/zakres32.h"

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

Skan skanuj_liczbe(ZrodloZnakow& zrodlo) {
  const auto nastepny = [&] {
    zrodlo.pomin();
    return zrodlo.podejrzyj();
  };
  int c = zrodlo.podejrzyj();
  while (c != -1 && bialy(c)) c = nastepny();
  if (c == -1) return {Skan::Rodzaj::koniec};

  bool ujemna = false;
  if (c == '+' || c == '-') {
    ujemna = c == '-';
    c = nastepny();
  }
  if (!cyfra(c)) return {Skan::Rodzaj::brak_liczby};

  // Accumulation stops growing one past the largest magnitude, before it can overflow.
  constexpr std::int64_t granica = najwiecej_32 + 2;
  std::int64_t wartosc = 0;
  for (; cyfra(c); c = nastepny()) {
    if (wartosc < granica) wartosc = wartosc * 10 + (c - '0');
  }
  if (wartosc > granica) wartosc = granica;
  return {Skan::Rodzaj::liczba, ujemna ? -wartosc : wartosc};
}

konsola::Odczyt czytaj_liczbe(ZrodloZnakow& zrodlo, std::int32_t& wynik) {
  const Skan skan = skanuj_liczbe(zrodlo);
  switch (skan.rodzaj) {
    case Skan::Rodzaj::koniec:
      return konsola::Odczyt::koniec;
    case Skan::Rodzaj::brak_liczby:
      porzuc_wiersz(zrodlo);
      return konsola::Odczyt::brak_liczby;
    case Skan::Rodzaj::liczba:
      break;
  }
  if (!miesci_sie_w_32(skan.wartosc)) {
    porzuc_wiersz(zrodlo);
    return konsola::Odczyt::za_duza;
  }
  wynik = static_cast<std::int32_t>(skan.wartosc);
  return konsola::Odczyt::liczba;
}
