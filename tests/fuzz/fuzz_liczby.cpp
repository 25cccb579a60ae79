// Any line as a typed time, any stream as numbers: every read ends, and what it says
// it read is what the line holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/tekst/liczby.h"
#include "core/czas_tekstu.h"

namespace {

using Forma = OdczytanyCzas::Forma;
using Blad = OdczytanyCzas::Blad;

bool takie_same(const OdczytanyCzas& a, const OdczytanyCzas& b) {
  return a.forma == b.forma && a.blad == b.blad && a.godziny == b.godziny && a.minuty == b.minuty &&
         a.sekundy == b.sekundy && a.pora == b.pora && a.separator == b.separator &&
         a.minuty_w_wierszu == b.minuty_w_wierszu && a.tekst_minut == b.tekst_minut;
}

void sprawdz_czas(std::string_view linia) {
  const OdczytanyCzas c = czytaj_czas(linia);
  // Numbers stay within what the reader holds them to: one past 32 bits.
  constexpr std::int64_t granica = 2147483649;
  if (c.godziny > granica || c.godziny < -granica || c.minuty > granica || c.minuty < -granica) std::abort();
  if (c.forma == Forma::trwanie && c.blad == Blad::brak && (c.sekundy < 0 || c.sekundy > 2147483647)) std::abort();
  if (c.blad == Blad::jedna_cyfra && c.forma != Forma::godziny_minuty) std::abort();
  if (c.blad == Blad::jedna_cyfra && (c.separator == '\0' || c.minuty < 1 || c.minuty > 9)) std::abort();
  if (c.separator != '\0' && c.separator != ':' && c.separator != '.' && c.separator != ',') std::abort();
  if (c.pora != '\0' && c.pora != 'a' && c.pora != 'p') std::abort();
  if (c.pora != '\0' && c.forma != Forma::pora && c.forma != Forma::godziny_minuty) std::abort();
  // The minutes typed with the hours are shown as typed: a sign and digits.
  if (c.minuty_w_wierszu) {
    if (c.tekst_minut.empty() || c.tekst_minut.find_first_not_of("+-0123456789") != std::string::npos) std::abort();
  } else if (!c.tekst_minut.empty() || c.forma == Forma::godziny_minuty) {
    std::abort();
  }
  // Blanks around a line change nothing; a DEL after it (a line cut short) makes it no
  // time, or one refused for what it began with, whatever it held.
  if (!takie_same(c, czytaj_czas(" " + std::string(linia) + "\t "))) std::abort();
  const OdczytanyCzas ucieta = czytaj_czas(std::string(linia) + "\x7f");
  if (ucieta.forma != Forma::nie_czas && ucieta.blad == Blad::brak) std::abort();
  // At the minutes' own prompt: a number alone, or none.
  const OdczytanyCzas m = czytaj_minuty(linia);
  if (m.forma == Forma::godziny_minuty && linia.find_first_not_of(" \t\r\v\f+-0123456789") != std::string_view::npos &&
      linia.find_first_of("0123456789") == std::string_view::npos) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
  if (tekst.find('\n') == std::string::npos) sprawdz_czas(tekst);
  // Numbers one after another, as the alarm file is read: each read takes something or
  // ends, so no reader loops.
  ZrodloTekstu we(tekst);
  for (;;) {
    const std::size_t przed = we.pozycja();
    const Skan s = skanuj_liczbe(we);
    if (s.rodzaj == Skan::Rodzaj::koniec) {
      if (we.pozycja() != rozmiar) std::abort();
      return 0;
    }
    if (s.rodzaj == Skan::Rodzaj::brak_liczby && we.podejrzyj() != -1) we.pomin();
    if (we.pozycja() == przed) std::abort();
    if (s.wartosc > 2147483649 || s.wartosc < -2147483649) std::abort();
  }
}
