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

konsola::Odczyt liczba_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik, bool z_minutami) {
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
  if (z_minutami && wynik < 0) {
    porzuc_wiersz(zrodlo);  // refused hours: the minutes typed with them go too
  } else if (z_minutami && (zrodlo.podejrzyj() == ':' || zrodlo.podejrzyj() == '.')) {
    zrodlo.pomin();
  }
  return konsola::Odczyt::liczba;
}

GodzinyMinuty czytaj_godziny_minuty(std::string_view tekst) {
  GodzinyMinuty wynik;
  if (!tekst.empty() && tekst.front() == '-') {
    wynik.blad = GodzinyMinuty::Blad::ujemne;
    return wynik;
  }
  const std::size_t separator = tekst.find_first_of(":.");
  if (separator == 0 || separator == std::string_view::npos) return wynik;
  const std::string_view godziny = tekst.substr(0, separator);
  const std::string_view minuty = tekst.substr(separator + 1);
  if (minuty.empty() || minuty.size() > 2) return wynik;
  for (const char c : godziny) {
    if (!cyfra(c)) return wynik;
    if (wynik.godziny < 1'000'000'000'000) wynik.godziny = wynik.godziny * 10 + (c - '0');
  }
  for (const char c : minuty) {
    if (!cyfra(c)) return wynik;
    wynik.minuty = wynik.minuty * 10 + (c - '0');
  }
  wynik.blad = wynik.minuty > 59 ? GodzinyMinuty::Blad::minuty : GodzinyMinuty::Blad::brak;
  return wynik;
}
