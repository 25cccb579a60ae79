#include "console/liczby.h"

#include <string>
#include <string_view>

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
// is on one line (`z_pora`), "am" or "pm" may come before the end ("a.m.", "p.m." with
// their dots too), setting czas.pora.
konsola::Odczyt do_konca_wiersza(ZrodloZnakow& zrodlo, konsola::Odczyt odczyt, CzytanyCzas* z_pora = nullptr) {
  while (odstep(zrodlo.podejrzyj())) zrodlo.pomin();
  const int c = mala(zrodlo.podejrzyj());
  if (z_pora != nullptr && (c == 'a' || c == 'p')) {
    zrodlo.pomin();
    const bool z_kropkami = zrodlo.podejrzyj() == '.';
    if (z_kropkami) zrodlo.pomin();
    if (mala(zrodlo.podejrzyj()) == 'm') {
      zrodlo.pomin();
      if (z_kropkami && zrodlo.podejrzyj() == '.') zrodlo.pomin();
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

// A letter of a unit's name: ASCII, or a byte of a UTF-8 letter ("dzień").
bool litera(int c) { return (mala(c) >= 'a' && mala(c) <= 'z') || c >= 0x80; }

// The units of a length of time, by the names people write them with: English and
// Polish, in full, in their plural forms and abbreviated.
struct Jednostka {
  std::string_view nazwa;
  std::int64_t sekund;
};
constexpr Jednostka jednostki[] = {
    {"d", 86400}, {"day", 86400}, {"days", 86400}, {"dzien", 86400}, {"dzie\xc5\x84", 86400}, {"dni", 86400},
    {"h", 3600}, {"hr", 3600}, {"hrs", 3600}, {"hour", 3600}, {"hours", 3600},
    {"g", 3600}, {"godz", 3600}, {"godzina", 3600}, {"godziny", 3600}, {"godzin", 3600},
    {"m", 60}, {"min", 60}, {"mins", 60}, {"minute", 60}, {"minutes", 60},
    {"minuta", 60}, {"minuty", 60}, {"minut", 60},
    {"s", 1}, {"sec", 1}, {"secs", 1}, {"second", 1}, {"seconds", 1},
    {"sek", 1}, {"sekunda", 1}, {"sekundy", 1}, {"sekund", 1},
};

// A unit's name, in any case: its seconds, or 0 for a word that names none.
std::int64_t jednostka_z_wejscia(ZrodloZnakow& zrodlo) {
  std::string slowo;
  for (int c = zrodlo.podejrzyj(); litera(c); c = zrodlo.podejrzyj()) {
    if (slowo.size() < 16) slowo += static_cast<char>(mala(c));
    zrodlo.pomin();
  }
  // Capital N with an acute is the small one's neighbour in UTF-8.
  for (std::size_t i = 0; i + 1 < slowo.size(); ++i) {
    if (slowo[i] == '\xc5' && slowo[i + 1] == '\x83') slowo[i + 1] = '\x84';
  }
  for (const Jednostka& j : jednostki) {
    if (j.nazwa == slowo) return j.sekund;
  }
  return 0;
}

// A length of time in units, its first number read: "25m", "1h30m", "1h 30 min", "90
// sec". Days, hours, minutes, seconds in that order, each at most once, then the end of
// the line.
konsola::Odczyt trwanie_z_wejscia(ZrodloZnakow& zrodlo, std::int64_t pierwsza, CzytanyCzas& czas) {
  std::int64_t liczba = pierwsza;
  std::int64_t suma = 0;
  std::int64_t poprzednia = 86400 + 1;
  for (;;) {
    const std::int64_t sekund = jednostka_z_wejscia(zrodlo);
    if (sekund == 0 || sekund >= poprzednia) break;
    suma += liczba * sekund;  // each part within 32 bits, four at most: no overflow
    poprzednia = sekund;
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

// "1.5h", "0,5 h": a whole number and a decimal fraction of one unit, read up to the
// unit; that unit, then the end of the line. Taken only where it makes whole seconds.
konsola::Odczyt ulamek_z_wejscia(ZrodloZnakow& zrodlo, std::int64_t calosc, const std::string& cyfry,
                                 CzytanyCzas& czas) {
  const std::int64_t sekund = jednostka_z_wejscia(zrodlo);
  while (odstep(zrodlo.podejrzyj())) zrodlo.pomin();
  if (sekund == 0 || !koniec_wiersza(zrodlo.podejrzyj()) || cyfry.size() > 6) {
    porzuc_wiersz(zrodlo);
    return konsola::Odczyt::nie_czas;
  }
  if (calosc * sekund > najwiecej_32) {
    porzuc_wiersz(zrodlo);
    return konsola::Odczyt::za_duza;
  }
  std::int64_t mianownik = 1;
  std::int64_t licznik = 0;
  for (const char c : cyfry) {
    mianownik *= 10;
    licznik = licznik * 10 + (c - '0');
  }
  if (licznik * sekund % mianownik != 0) {
    porzuc_wiersz(zrodlo);
    return konsola::Odczyt::nie_czas;
  }
  czas.trwanie = calosc * sekund + licznik * sekund / mianownik;
  return konsola::Odczyt::liczba;
}

}  // namespace

konsola::Odczyt godziny_z_wejscia(ZrodloZnakow& zrodlo, std::int32_t& wynik, CzytanyCzas& czas) {
  czas.separator = '\0';
  czas.minuty_w_wierszu = false;
  czas.wiersz.clear();
  czas.po_wierszu = false;
  czas.trwanie = -1;
  czas.pora = '\0';
  czas.cyfry_minut.clear();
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
  // "7am", "7 p.m."; "25m", "1 hour": whole on this line.
  if (mala(c) == 'a' || mala(c) == 'p') return do_konca_wiersza(z, odczyt, &czas);
  if (litera(c)) return trwanie_z_wejscia(z, wynik, czas);
  if (separator_czasu(c)) {
    z.pomin();
    while (odstep(z.podejrzyj())) z.pomin();
    if (cyfra(z.podejrzyj())) {
      // The digits after it: minutes, or a decimal fraction when a unit follows them.
      std::string cyfry;
      for (int d = z.podejrzyj(); cyfra(d); d = z.podejrzyj()) {
        if (cyfry.size() < 12) cyfry += static_cast<char>(d);
        z.pomin();
      }
      while (odstep(z.podejrzyj())) z.pomin();
      const int po = mala(z.podejrzyj());
      if (c != ':' && litera(po) && po != 'a' && po != 'p') {
        const konsola::Odczyt ulamek = ulamek_z_wejscia(z, wynik, cyfry, czas);
        return ulamek == konsola::Odczyt::liczba ? odczyt : ulamek;
      }
      czas.separator = static_cast<char>(c);
      czas.minuty_w_wierszu = true;
      czas.cyfry_minut = cyfry;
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
  if (!po_separatorze) {
    const konsola::Odczyt odczyt = liczba_z_wejscia(z, wynik);
    // Those that found no number, or too large a one, have dropped their line.
    if (odczyt != konsola::Odczyt::liczba) return odczyt;
    return do_konca_wiersza(z, odczyt, z_pora);
  }
  // After a separator: the digits as a clock writes them, read with the hours.
  std::int64_t wartosc = 0;
  for (const char c : czas.cyfry_minut) {
    if (wartosc <= najwiecej_32) wartosc = wartosc * 10 + (c - '0');
  }
  konsola::Odczyt odczyt = konsola::Odczyt::liczba;
  if (!miesci_sie_w_32(wartosc) || czas.cyfry_minut.size() >= 12) {
    odczyt = konsola::Odczyt::za_duza;
  } else {
    wynik = static_cast<std::int32_t>(wartosc);
    // One digit could be 05 or 50; a 0 is 00 either way.
    if (czas.cyfry_minut.size() == 1 && wartosc != 0) odczyt = konsola::Odczyt::jedna_cyfra;
  }
  czas.cyfry_minut.clear();
  return do_konca_wiersza(z, odczyt, z_pora);
}
