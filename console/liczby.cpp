#include "console/liczby.h"

#include "console/zakres32.h"

namespace {

bool odstep(int c) { return c == ' ' || c == '\t'; }
bool bialy(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool cyfra(int c) { return c >= '0' && c <= '9'; }

void porzuc_wiersz(ZrodloZnakow& zrodlo) {
  for (int c = zrodlo.podejrzyj(); c != -1; c = zrodlo.podejrzyj()) {
    zrodlo.pomin();
    if (c == '\n') return;
  }
}

}  // namespace

bool separator_czasu(int c) { return c == ':' || c == '.' || c == ','; }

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

konsola::Odczyt liczba_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik, bool z_minutami, char* separator) {
  if (separator != nullptr) *separator = '\0';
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
  } else if (z_minutami) {
    while (odstep(zrodlo.podejrzyj())) zrodlo.pomin();
    const int c = zrodlo.podejrzyj();
    if (separator_czasu(c)) {
      zrodlo.pomin();
      while (odstep(zrodlo.podejrzyj())) zrodlo.pomin();
      if (separator != nullptr) *separator = static_cast<char>(c);
    }
  }
  return konsola::Odczyt::liczba;
}

konsola::Odczyt minuty_po_separatorze(ZrodloZnakow& zrodlo, std::int32_t& wynik) {
  if (!cyfra(zrodlo.podejrzyj())) return liczba_z_wejscia(zrodlo, wynik);
  std::int64_t wartosc = 0;
  int cyfr = 0;
  for (int c = zrodlo.podejrzyj(); cyfra(c); c = zrodlo.podejrzyj()) {
    if (wartosc <= najwiecej_32) wartosc = wartosc * 10 + (c - '0');
    ++cyfr;
    zrodlo.pomin();
  }
  if (cyfr == 1 || !miesci_sie_w_32(wartosc)) {
    porzuc_wiersz(zrodlo);
    if (cyfr == 1) wynik = static_cast<std::int32_t>(wartosc);
    return cyfr == 1 ? konsola::Odczyt::jedna_cyfra : konsola::Odczyt::za_duza;
  }
  // Two digits, or more, which the entry refuses as minutes past 59.
  wynik = static_cast<std::int32_t>(wartosc);
  return konsola::Odczyt::liczba;
}

GodzinyMinuty czytaj_godziny_minuty(std::string_view tekst) {
  GodzinyMinuty wynik;
  // "-1:00" is a time with negative hours; "-h" after -o is no time at all.
  const bool ujemne = !tekst.empty() && tekst.front() == '-';
  if (ujemne) tekst.remove_prefix(1);
  std::size_t i = 0;
  const auto cyfry = [&](auto&& dodaj) {
    const std::size_t od = i;
    for (; i < tekst.size() && cyfra(tekst[i]); ++i) dodaj(tekst[i] - '0');
    return i - od;
  };
  if (cyfry([&](int d) {
        if (wynik.godziny < 1'000'000'000'000) wynik.godziny = wynik.godziny * 10 + d;
      }) == 0) {
    return wynik;
  }
  while (i < tekst.size() && odstep(tekst[i])) ++i;
  if (i == tekst.size() || !separator_czasu(tekst[i])) return wynik;
  wynik.separator = tekst[i++];
  while (i < tekst.size() && odstep(tekst[i])) ++i;
  // Held below 1000: more than two digits is no time anyway.
  const std::size_t minut = cyfry([&](int d) {
    if (wynik.minuty < 1000) wynik.minuty = wynik.minuty * 10 + d;
  });
  if (minut == 0 || minut > 2 || i != tekst.size()) return wynik;
  if (ujemne) {
    wynik.blad = GodzinyMinuty::Blad::ujemne;
  } else if (minut == 1) {
    wynik.blad = GodzinyMinuty::Blad::jedna_cyfra;
  } else {
    wynik.blad = wynik.minuty > 59 ? GodzinyMinuty::Blad::minuty : GodzinyMinuty::Blad::brak;
  }
  return wynik;
}
