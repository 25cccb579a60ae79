// Any keys into the number field, and any text as a G:MM time: the field never outgrows
// its width or holds a control character, a line ends only with something in it, and a
// time is taken only when it is written as one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/liczby.h"
#include "console/edycja.h"

namespace {

bool cyfry(const std::string& s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void sprawdz_pole(const std::uint8_t* dane, std::size_t rozmiar) {
  if (rozmiar == 0) return;
  const int szerokosc = dane[0] % 90;
  EdycjaWiersza pole(szerokosc);
  for (std::size_t i = 1; i < rozmiar; ++i) {
    // Two bytes make a code above 255 now and then, as a console's keys can be.
    const int kod = dane[i] == 0xFF && i + 1 < rozmiar ? 256 + dane[++i] : dane[i];
    const bool linia = pole.klawisz(kod);
    if (pole.tekst().size() > static_cast<std::size_t>(szerokosc)) std::abort();
    for (const char c : pole.tekst()) {
      if (c < 32 || c > 126) std::abort();
    }
    if (linia && pole.tekst().empty()) std::abort();
  }
}

void sprawdz_czas(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
  const GodzinyMinuty gm = czytaj_godziny_minuty(tekst);
  if (gm.blad != GodzinyMinuty::Blad::brak && gm.blad != GodzinyMinuty::Blad::jedna_cyfra) return;
  // Taken (or refused for its one digit): digits, blanks, one separator, blanks, then
  // exactly two digits of minutes up to 59 (one digit when refused), nothing after.
  const std::size_t sep = tekst.find_first_of(":.,");
  if (sep == std::string::npos || tekst[sep] != gm.separator) std::abort();
  const std::string godziny = tekst.substr(0, tekst.find_first_of(" \t:.,"));
  const std::size_t od_minut = tekst.find_first_not_of(" \t", sep + 1);
  if (od_minut == std::string::npos) std::abort();
  const std::string minuty = tekst.substr(od_minut);
  if (tekst.find_first_not_of(" \t", godziny.size()) != sep) std::abort();
  if (!cyfry(godziny) || !cyfry(minuty)) std::abort();
  if (minuty.size() != (gm.blad == GodzinyMinuty::Blad::jedna_cyfra ? 1u : 2u)) std::abort();
  if (gm.minuty != std::stoi(minuty) || gm.minuty > 59 || gm.godziny < 0) std::abort();
  if (godziny.size() <= 12 && gm.godziny != std::stoll(godziny)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  sprawdz_pole(dane, rozmiar);
  sprawdz_czas(dane, rozmiar);
  return 0;
}
