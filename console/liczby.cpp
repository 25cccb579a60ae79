#include "console/liczby.h"

#include "console/zakres32.h"

namespace {

// Blanks within a line; a carriage return too, which a line from Windows ends with.
bool odstep(int c) { return c == ' ' || c == '\t' || c == '\r'; }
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

konsola::Odczyt liczba_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik) {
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

namespace {

// The source as a time's reads take it, keeping the line they are on for a reason.
class ZWierszem final : public ZrodloZnakow {
 public:
  ZWierszem(ZrodloZnakow& zrodlo, CzytanyCzas& czas) : zrodlo_(zrodlo), czas_(czas) {}
  int podejrzyj() override { return zrodlo_.podejrzyj(); }
  void pomin() override {
    const int c = zrodlo_.podejrzyj();
    zrodlo_.pomin();
    if (czas_.po_wierszu) czas_.wiersz.clear();
    czas_.po_wierszu = c == '\n';
    if (c != '\n') dopisz_do_powodu(czas_.wiersz, c);
  }

 private:
  ZrodloZnakow& zrodlo_;
  CzytanyCzas& czas_;
};

}  // namespace

void dopisz_do_powodu(std::string& wiersz, int c) {
  constexpr std::size_t najdluzszy = 17;  // the reason's other words fit its row
  if (wiersz.size() < najdluzszy) {
    // What came from a file, a pipe or the command line is shown on a terminal: nothing
    // it holds may reach it as a control character.
    wiersz += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  } else if (wiersz.size() == najdluzszy) {
    wiersz += "...";
  }
}

namespace {

bool koniec_wiersza(int c) { return c == '\n' || c == -1; }

int mala(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Blanks up to the end of the line, or else no time: the line dropped. Where the time
// is on one line (`z_pora`), "am" or "pm" may come before the end, setting czas.pora.
konsola::Odczyt do_konca_wiersza(ZrodloZnakow& zrodlo, konsola::Odczyt odczyt, CzytanyCzas* z_pora = nullptr) {
  while (odstep(zrodlo.podejrzyj())) zrodlo.pomin();
  const int c = mala(zrodlo.podejrzyj());
  if (z_pora != nullptr && (c == 'a' || c == 'p')) {
    zrodlo.pomin();
    if (mala(zrodlo.podejrzyj()) == 'm') {
      zrodlo.pomin();
      while (odstep(zrodlo.podejrzyj())) zrodlo.pomin();
      if (koniec_wiersza(zrodlo.podejrzyj())) {
        z_pora->pora = static_cast<char>(c);
        return odczyt;
      }
    }
  } else if (koniec_wiersza(zrodlo.podejrzyj())) {
    return odczyt;
  }
  porzuc_wiersz(zrodlo);
  return konsola::Odczyt::nie_czas;
}

// A length of time in units, its first number read: "25m", "1h30m", "1h 30m", "90s".
// Hours, minutes, seconds in that order, each at most once, then the end of the line.
konsola::Odczyt trwanie_z_wejscia(ZrodloZnakow& zrodlo, std::int64_t pierwsza, CzytanyCzas& czas) {
  constexpr std::int64_t sekund[] = {3600, 60, 1};
  std::int64_t liczba = pierwsza;
  std::int64_t suma = 0;
  int poprzednia = -1;
  for (;;) {
    const int c = mala(zrodlo.podejrzyj());
    const int jednostka = c == 'h' ? 0 : c == 'm' ? 1 : c == 's' ? 2 : -1;
    if (jednostka <= poprzednia) break;
    zrodlo.pomin();
    suma += liczba * sekund[jednostka];  // each part within 32 bits: no overflow
    poprzednia = jednostka;
    while (odstep(zrodlo.podejrzyj())) zrodlo.pomin();
    if (koniec_wiersza(zrodlo.podejrzyj())) {
      czas.trwanie = suma;
      return konsola::Odczyt::liczba;
    }
    if (!cyfra(zrodlo.podejrzyj())) break;
    liczba = 0;
    for (int d = zrodlo.podejrzyj(); cyfra(d); d = zrodlo.podejrzyj()) {
      if (liczba <= najwiecej_32) liczba = liczba * 10 + (d - '0');
      zrodlo.pomin();
    }
    if (!miesci_sie_w_32(liczba)) {
      porzuc_wiersz(zrodlo);
      return konsola::Odczyt::za_duza;
    }
    while (odstep(zrodlo.podejrzyj())) zrodlo.pomin();
  }
  porzuc_wiersz(zrodlo);
  return konsola::Odczyt::nie_czas;
}

}  // namespace

konsola::Odczyt godziny_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik, CzytanyCzas& czas) {
  czas.separator = '\0';
  czas.minuty_w_wierszu = false;
  czas.wiersz.clear();
  czas.po_wierszu = false;
  czas.trwanie = -1;
  czas.pora = '\0';
  ZWierszem z(zrodlo, czas);
  const konsola::Odczyt odczyt = liczba_z_wejscia(z, wynik);
  if (odczyt != konsola::Odczyt::liczba) return odczyt;
  if (wynik < 0) {
    porzuc_wiersz(z);  // refused hours: the minutes typed with them go too
    return odczyt;
  }
  bool odstepy = false;
  for (; odstep(z.podejrzyj()); odstepy = true) z.pomin();
  int c = z.podejrzyj();
  if (koniec_wiersza(c)) return odczyt;
  // "25m", "1h30m"; "7am", "7 pm": whole on this line.
  if (mala(c) == 'h' || mala(c) == 'm' || mala(c) == 's') return trwanie_z_wejscia(z, wynik, czas);
  if (mala(c) == 'a' || mala(c) == 'p') return do_konca_wiersza(z, odczyt, &czas);
  if (separator_czasu(c)) {
    z.pomin();
    while (odstep(z.podejrzyj())) z.pomin();
    if (cyfra(z.podejrzyj())) {
      czas.separator = static_cast<char>(c);
      czas.minuty_w_wierszu = true;
      return odczyt;
    }
    // "7:" alone: the hours, and the minutes asked for.
    if (koniec_wiersza(z.podejrzyj())) return odczyt;
  } else if (odstepy && (cyfra(c) || c == '+' || c == '-')) {
    czas.minuty_w_wierszu = true;  // "7 30"
    return odczyt;
  }
  porzuc_wiersz(z);
  return konsola::Odczyt::nie_czas;
}

konsola::Odczyt minuty_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik, CzytanyCzas& czas) {
  ZWierszem z(zrodlo, czas);
  // Read to the end of the hours' line here: minutes asked again come on one of their own.
  const bool w_wierszu = czas.minuty_w_wierszu;
  const bool po_separatorze = w_wierszu && czas.separator != '\0';
  czas.minuty_w_wierszu = false;
  // "7:30pm", "7 30 pm": the half of the day after minutes typed with their hours.
  CzytanyCzas* z_pora = w_wierszu ? &czas : nullptr;
  if (!po_separatorze || !cyfra(z.podejrzyj())) {
    const konsola::Odczyt odczyt = liczba_z_wejscia(z, wynik);
    // Those that found no number, or too large a one, have dropped their line.
    if (odczyt != konsola::Odczyt::liczba) return odczyt;
    return do_konca_wiersza(z, odczyt, z_pora);
  }
  // After a separator: the digits as a clock writes them.
  std::int64_t wartosc = 0;
  int cyfr = 0;
  for (int c = z.podejrzyj(); cyfra(c); c = z.podejrzyj()) {
    if (wartosc <= najwiecej_32) wartosc = wartosc * 10 + (c - '0');
    ++cyfr;
    z.pomin();
  }
  konsola::Odczyt odczyt = konsola::Odczyt::liczba;
  if (!miesci_sie_w_32(wartosc)) {
    odczyt = konsola::Odczyt::za_duza;
  } else {
    wynik = static_cast<std::int32_t>(wartosc);
    if (cyfr == 1) odczyt = konsola::Odczyt::jedna_cyfra;
  }
  return do_konca_wiersza(z, odczyt, z_pora);
}
