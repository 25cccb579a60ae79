// Any bytes, at any times, decode to whole keys; an escape sequence never leaks letters,
// and a terminal's report gives none at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/tekst/klawisze.h"

namespace {

// Every two-code key comes whole, and the decoder ends idle once its waits run out.
void dekoduj_wszystko(const std::string& bajty, const std::uint8_t* odstepy, std::size_t ile_odstepow) {
  klawisze::Dekoder d;
  std::int64_t teraz = 0;
  for (std::size_t i = 0; i < bajty.size(); ++i) {
    if (ile_odstepow > 0) teraz += odstepy[i % ile_odstepow] % 64;  // sometimes past the Escape wait
    d.podaj(static_cast<unsigned char>(bajty[i]), teraz);
  }
  // The longest wait: a terminal's string cut short.
  d.uplyw(teraz + klawisze::Dekoder::czas_napisu_ms);
  if (d.czeka()) std::abort();
  while (d.jest()) {
    const int kod = d.wez();
    if (kod == 0 || kod == 224) {
      if (!d.jest()) std::abort();  // a first code without its second
      const int drugi = d.wez();
      if (drugi == 0 || drugi == 224) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  dekoduj_wszystko(bajty, dane, rozmiar);

  // The same bytes as the body of one CSI or SS3 sequence, sent at once: exactly one key,
  // never a letter of its own; none for a CSI with a private marker first (a report).
  if (rozmiar == 0) return 0;
  std::string sekwencja = "\x1b";
  sekwencja += (dane[0] & 1) ? '[' : 'O';
  for (std::size_t i = 1; i < rozmiar && i < 16; ++i) sekwencja += static_cast<char>(0x20 + dane[i] % 0x20);
  sekwencja += static_cast<char>(0x40 + dane[0] % 0x3f);
  klawisze::Dekoder d;
  for (const char c : sekwencja) d.podaj(static_cast<unsigned char>(c), 0);
  d.uplyw(1000);
  const bool raport = sekwencja[1] == '[' && sekwencja.size() > 3 && sekwencja[2] >= '<' && sekwencja[2] <= '?';
  if (raport) {
    if (d.jest() || d.czeka()) std::abort();
    return 0;
  }
  if (!d.jest()) std::abort();
  const int pierwszy = d.wez();
  if (pierwszy == 13 && !d.jest()) return 0;  // Enter on the keypad
  if (pierwszy != 0 && pierwszy != 224) std::abort();
  if (!d.jest()) std::abort();
  d.wez();
  if (d.jest()) std::abort();
  return 0;
}
