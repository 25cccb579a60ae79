#include "core/czas_tekstu.h"

#include <algorithm>
#include <string_view>

#include "console/tekst/zakres32.h"
#include "console/tekst/znaki.h"

namespace {

// The line as characters, each fullwidth form of ASCII (U+FF01-FF5E, which an East Asian
// input method types) as the ASCII character it stands for, and every blank as ' '.
std::u32string znaki_wiersza(std::string_view linia) {
  std::u32string znaki = z_utf8(linia);
  for (char32_t& z : znaki) {
    if (z >= 0xFF01 && z <= 0xFF5E) z -= 0xFEE0;
    if (z == '\t' || z == '\r' || z == '\v' || z == '\f' || (z >= 0x80 && pusty(z))) z = ' ';
  }
  return znaki;
}

bool cyfra(char32_t c) { return c >= '0' && c <= '9'; }
char32_t mala(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  // The two capitals the units' Polish names hold: N and E with their marks.
  if (c == U'\u0143' || c == U'\u0118') return c + 1;
  return c;
}
// A letter of a word: ASCII, or any character past it that is no blank (the units' Polish
// names, and whatever else was typed, which then names no unit).
bool litera(char32_t c) { return (mala(c) >= 'a' && mala(c) <= 'z') || (c >= 0x80 && c != 0xFFFD); }
bool separator(char32_t c) { return c == ':' || c == '.' || c == ','; }

// A unit's seconds by its name; 0 for a word that names none, -1 for weeks.
struct Jednostka {
  std::u32string_view nazwa;
  std::int64_t sekund;
};
constexpr Jednostka jednostki[] = {
    {U"d", 86400}, {U"day", 86400}, {U"days", 86400}, {U"dzien", 86400}, {U"dzie\u0144", 86400}, {U"dni", 86400},
    {U"doba", 86400}, {U"doby", 86400}, {U"dobe", 86400}, {U"dob\u0119", 86400},
    {U"h", 3600}, {U"hr", 3600}, {U"hrs", 3600}, {U"hour", 3600}, {U"hours", 3600},
    {U"g", 3600}, {U"godz", 3600}, {U"godzina", 3600}, {U"godziny", 3600}, {U"godzin", 3600},
    {U"godzine", 3600}, {U"godzin\u0119", 3600},
    {U"m", 60}, {U"min", 60}, {U"mins", 60}, {U"minute", 60}, {U"minutes", 60},
    {U"minuta", 60}, {U"minuty", 60}, {U"minut", 60}, {U"minut\u0119", 60},
    {U"s", 1}, {U"sec", 1}, {U"secs", 1}, {U"second", 1}, {U"seconds", 1},
    {U"sek", 1}, {U"sekunda", 1}, {U"sekundy", 1}, {U"sekund", 1}, {U"sekunde", 1}, {U"sekund\u0119", 1},
    {U"w", -1}, {U"wk", -1}, {U"wks", -1}, {U"week", -1}, {U"weeks", -1},
    {U"tydzien", -1}, {U"tydzie\u0144", -1}, {U"tyg", -1}, {U"tygodnie", -1}, {U"tygodni", -1},
};

class Czytnik {
 public:
  explicit Czytnik(std::string_view linia) : z_(znaki_wiersza(linia)) {}

  char32_t biezacy() const { return p_ < z_.size() ? z_[p_] : 0; }
  char32_t nastepny() const { return p_ + 1 < z_.size() ? z_[p_ + 1] : 0; }
  bool koniec() const { return p_ >= z_.size(); }
  void dalej() { ++p_; }
  // Blanks skipped: whether there were any.
  bool odstepy() {
    const std::size_t od = p_;
    while (biezacy() == ' ') ++p_;
    return p_ != od;
  }
  bool koniec_po_odstepach() {
    odstepy();
    return koniec();
  }
  // Digits, their value held past the 32-bit range (at 2^31 + 1), so whether it fits
  // is known; `tekst` gets them as typed, up to a bound.
  std::int64_t liczba(std::string* tekst = nullptr) {
    constexpr std::int64_t granica = najwiecej_32 + 2;
    std::int64_t w = 0;
    for (; cyfra(biezacy()); ++p_) {
      if (w < granica) w = std::min(granica, w * 10 + (biezacy() - '0'));
      if (tekst != nullptr && tekst->size() < 16) *tekst += static_cast<char>(biezacy());
    }
    return w;
  }
  // An optional sign, then digits (held as liczba holds them): false where no digit
  // follows.
  bool liczba_ze_znakiem(std::int64_t& wynik) {
    const bool ujemna = biezacy() == '-';
    if (biezacy() == '+' || biezacy() == '-') dalej();
    if (!cyfra(biezacy())) return false;
    wynik = liczba();
    if (ujemna) wynik = -wynik;
    return true;
  }
  // A word's letters, lower case.
  std::u32string slowo() {
    std::u32string s;
    for (; litera(biezacy()); ++p_) {
      if (s.size() < 16) s += mala(biezacy());
    }
    return s;
  }
  // "am", "pm", "a.m.", "p.m." and the end of the line: the half of the day, or '\0'.
  char pora() {
    const std::size_t od = p_;
    const char32_t c = mala(biezacy());
    if (c == 'a' || c == 'p') {
      dalej();
      const bool kropki = biezacy() == '.';
      if (kropki) dalej();
      if (mala(biezacy()) == 'm') {
        dalej();
        if (kropki && biezacy() == '.') dalej();
        if (koniec_po_odstepach()) return static_cast<char>(c);
      }
    }
    p_ = od;
    return '\0';
  }
  // A unit's name, and the full stop that may end it: its seconds, 0 for none, -1 for weeks.
  std::int64_t jednostka() {
    const std::u32string s = slowo();
    if (biezacy() == '.') dalej();
    for (const Jednostka& j : jednostki) {
      if (j.nazwa == s) return j.sekund;
    }
    return 0;
  }
  std::string tekst_od(std::size_t od) const { return do_utf8(std::u32string_view(z_).substr(od, p_ - od)); }
  std::size_t pozycja() const { return p_; }

 private:
  std::u32string z_;
  std::size_t p_ = 0;
};

using Forma = OdczytanyCzas::Forma;
using Blad = OdczytanyCzas::Blad;

OdczytanyCzas nie_czas(OdczytanyCzas w) {
  w.forma = Forma::nie_czas;
  w.blad = Blad::brak;
  return w;
}

// A length in units, its first number read: each further part a number and a unit, the
// units falling, then the end of the line.
OdczytanyCzas trwanie(Czytnik& c, OdczytanyCzas w, std::int64_t pierwsza) {
  std::int64_t liczba = pierwsza;
  std::int64_t suma = 0;
  std::int64_t poprzednia = 86400 + 1;
  bool za_duze = !miesci_sie_w_32(pierwsza);
  for (;;) {
    c.odstepy();
    const std::int64_t sekund = c.jednostka();
    if (sekund < 0) {
      w.forma = Forma::trwanie;
      w.blad = Blad::tygodnie;
      return w;
    }
    if (sekund == 0 || sekund >= poprzednia) return nie_czas(w);
    suma += liczba * sekund;  // each part within 32 bits and 4 parts at most: no overflow
    poprzednia = sekund;
    if (c.koniec_po_odstepach()) break;
    if (!cyfra(c.biezacy())) return nie_czas(w);
    liczba = c.liczba();
    za_duze = za_duze || !miesci_sie_w_32(liczba);
  }
  w.forma = Forma::trwanie;
  w.sekundy = suma;
  if (za_duze || suma > najwiecej_32) w.blad = Blad::za_duze;
  return w;
}

// "1.5h", "0,5 h", ".5h": a whole number and a decimal fraction of one unit, then the end
// of the line; taken where it makes whole seconds.
OdczytanyCzas ulamek(Czytnik& c, OdczytanyCzas w, std::int64_t calosc, const std::string& cyfry) {
  c.odstepy();
  const std::int64_t sekund = c.jednostka();
  if (sekund < 0) {
    w.forma = Forma::trwanie;
    w.blad = Blad::tygodnie;
    return w;
  }
  if (sekund == 0 || !c.koniec_po_odstepach() || cyfry.size() > 6) return nie_czas(w);
  std::int64_t mianownik = 1;
  std::int64_t licznik = 0;
  for (const char d : cyfry) {
    mianownik *= 10;
    licznik = licznik * 10 + (d - '0');
  }
  if (licznik * sekund % mianownik != 0) return nie_czas(w);
  w.forma = Forma::trwanie;
  if (calosc > najwiecej_32 || calosc * sekund > najwiecej_32) {
    w.blad = Blad::za_duze;
    return w;
  }
  w.sekundy = calosc * sekund + licznik * sekund / mianownik;
  return w;
}

// After hours: the minutes on the same line, then am or pm, then the end.
OdczytanyCzas minuty_i_koniec(Czytnik& c, OdczytanyCzas w) {
  c.odstepy();
  if (!c.koniec()) {
    w.pora = c.pora();
    if (w.pora == '\0') return nie_czas(w);
  }
  w.forma = Forma::godziny_minuty;
  return w;
}

}  // namespace

OdczytanyCzas czytaj_czas(std::string_view linia) {
  Czytnik c(linia);
  OdczytanyCzas w;
  if (c.koniec_po_odstepach()) return w;
  // ".5h": a fraction with no whole number before it.
  if (separator(c.biezacy()) && c.biezacy() != ':' && cyfra(c.nastepny())) {
    c.dalej();
    std::string cyfry;
    c.liczba(&cyfry);
    return ulamek(c, w, 0, cyfry);
  }
  if (!c.liczba_ze_znakiem(w.godziny)) return nie_czas(w);
  const std::int64_t godziny = w.godziny < 0 ? -w.godziny : w.godziny;
  // Negative hours or a negative length are refused as such, whatever else the line holds.
  if (w.godziny < 0) {
    w.forma = Forma::godziny;
    w.blad = Blad::ujemne;
    return w;
  }
  const bool odstepy = c.odstepy();
  if (c.koniec()) {
    w.forma = Forma::godziny;
    if (!miesci_sie_w_32(godziny)) w.blad = Blad::za_duze;
    return w;
  }
  const char32_t z = c.biezacy();
  if (litera(z)) {
    w.pora = c.pora();
    if (w.pora != '\0') {
      w.forma = Forma::pora;
      return w;
    }
    return trwanie(c, w, godziny);
  }
  // Hours past 32 bits are no time whatever follows but a unit (which tells what they
  // are of): "99999999999 5" is refused as too many hours.
  if (!miesci_sie_w_32(godziny)) {
    w.forma = Forma::godziny;
    w.blad = Blad::za_duze;
    return w;
  }
  if (separator(z)) {
    c.dalej();
    c.odstepy();
    if (c.koniec()) {
      w.forma = Forma::godziny;  // "7:": the minutes asked for
      return w;
    }
    if (!cyfra(c.biezacy())) return nie_czas(w);
    const std::size_t od = c.pozycja();
    std::string cyfry;
    const std::int64_t minuty = c.liczba(&cyfry);
    const std::string tekst_minut = c.tekst_od(od);
    // Digits and a unit after '.' or ',': a fraction of that unit.
    c.odstepy();
    if (z != ':' && litera(c.biezacy())) {
      Czytnik proba = c;
      if (proba.pora() == '\0') return ulamek(c, w, godziny, cyfry);
    }
    w.separator = static_cast<char>(z);
    w.minuty = minuty;
    w.minuty_w_wierszu = true;
    w.tekst_minut = tekst_minut;
    w = minuty_i_koniec(c, w);
    // One digit could be 05 or 50; a 0 is 00 either way.
    if (w.forma == Forma::godziny_minuty && cyfry.size() == 1 && minuty != 0) w.blad = Blad::jedna_cyfra;
    return w;
  }
  if (odstepy && (cyfra(z) || z == '+' || z == '-')) {
    // "7 30", "7 -3": the minutes as a number of their own.
    const std::size_t od = c.pozycja();
    if (!c.liczba_ze_znakiem(w.minuty)) return nie_czas(w);
    w.minuty_w_wierszu = true;
    w.tekst_minut = c.tekst_od(od);
    return minuty_i_koniec(c, w);
  }
  return nie_czas(w);
}

OdczytanyCzas czytaj_minuty(std::string_view linia) {
  Czytnik c(linia);
  OdczytanyCzas w;
  if (c.koniec_po_odstepach()) return w;
  if (!c.liczba_ze_znakiem(w.minuty) || !c.koniec_po_odstepach()) return nie_czas(w);
  w.forma = Forma::godziny_minuty;
  return w;
}
