// Any keys into the number field, and any text as a typed time: the field never outgrows
// its width or holds a control character, a line ends only with something in it, and a
// time is taken only when it is written as one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
    // A line ends with something typed, or empty on an Escape, which steps back.
    if (linia && pole.tekst().empty() && !pole.wstecz()) std::abort();
    if (kod == 27 && linia && (!pole.wstecz() || !pole.tekst().empty())) std::abort();
  }
}

void sprawdz_czas(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
  if (tekst.find('\n') != std::string::npos) return;  // one line, as a command line's time
  ZrodloTekstu zrodlo(tekst);
  CzytanyCzas czas;
  std::int32_t godziny = 0;
  std::int32_t minuty = 0;
  const konsola::Odczyt g = godziny_z_wejscia(zrodlo, godziny, czas);
  for (const char c : czas.wiersz) {
    if (c < 32 || c > 126) std::abort();  // what a reason shows is printable
  }
  if (czas.wiersz.size() > 20) std::abort();
  // A length of time in units: digits, blanks, the units' names (ASCII letters, and the
  // UTF-8 bytes of "dzień"), a decimal point or comma and a leading sign (hours may
  // have one), nothing left.
  if (g == konsola::Odczyt::liczba && czas.trwanie >= 0) {
    if (!zrodlo.reszta().empty() || czas.minuty_w_wierszu || czas.pora != '\0') std::abort();
    for (const char c : tekst) {
      const auto u = static_cast<unsigned char>(c);
      const bool dozwolony = (u >= '0' && u <= '9') || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') || u >= 0x80 ||
                             std::string_view(" \t\r\f\v+-.,").find(c) != std::string_view::npos;
      if (!dozwolony) std::abort();
    }
    return;
  }
  if (g != konsola::Odczyt::liczba || !czas.minuty_w_wierszu) return;
  const konsola::Odczyt m = minuty_z_wejscia(zrodlo, minuty, czas);
  if (m != konsola::Odczyt::liczba && m != konsola::Odczyt::jedna_cyfra) return;
  // Minutes on a 12-hour clock: am or pm last, then what is checked below.
  std::string bez_pory = tekst;
  if (czas.pora != '\0') {
    const std::size_t litery = bez_pory.find_last_of("aApP");
    if (litery == std::string::npos || (bez_pory[litery] | 0x20) != czas.pora) std::abort();
    bez_pory.erase(litery);
  }
  const std::string& tekst_ = bez_pory;
  // Taken (or refused for its one digit): digits, blanks, signs and at most one
  // separator, which the minutes' digits follow; nothing else, nothing left.
  if (!zrodlo.reszta().empty()) std::abort();
  if (tekst_.find_first_not_of("0123456789 \t\r\f\v+-:.,") != std::string::npos) std::abort();
  const std::size_t sep = tekst_.find_first_of(":.,");
  if (sep != tekst_.find_last_of(":.,")) std::abort();
  if ((sep != std::string::npos) != (czas.separator != '\0')) std::abort();
  if (sep == std::string::npos) return;
  if (tekst_[sep] != czas.separator || godziny < 0) std::abort();
  const std::size_t od = tekst_.find_first_not_of(" \t\r", sep + 1);
  const std::size_t do_ = tekst_.find_first_not_of("0123456789", od);
  const std::string cyfry_minut = tekst_.substr(od, do_ == std::string::npos ? std::string::npos : do_ - od);
  if (!cyfry(cyfry_minut)) std::abort();
  if (m == konsola::Odczyt::jedna_cyfra && cyfry_minut.size() != 1) std::abort();
  if (cyfry_minut.size() <= 9 && minuty != std::stoi(cyfry_minut)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  sprawdz_pole(dane, rozmiar);
  sprawdz_czas(dane, rozmiar);
  return 0;
}
