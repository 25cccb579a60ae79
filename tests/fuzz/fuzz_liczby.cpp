// Any standard input: each read ends, takes what it says it takes, and never loops.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/liczby.h"

namespace {

// Never takes a character it did not show first.
class Tekst final : public ZrodloZnakow {
 public:
  explicit Tekst(std::string s) : s_(std::move(s)) {}
  int podejrzyj() override { return poz_ < s_.size() ? static_cast<unsigned char>(s_[poz_]) : -1; }
  void pomin() override {
    if (poz_ >= s_.size()) std::abort();
    ++poz_;
  }
  std::size_t poz() const { return poz_; }

 private:
  std::string s_;
  std::size_t poz_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  Tekst we(std::string(reinterpret_cast<const char*>(dane), rozmiar));
  // Read as an entry reads: hours (taking a G:MM separator), then the minutes, due in
  // two digits after one; or as anything else, number after number.
  const bool wpis = rozmiar > 0 && (dane[0] & 1) != 0;
  char separator = '\0';
  for (bool godziny = true;; godziny = !godziny) {
    const std::size_t przed = we.poz();
    std::int32_t wynik = 0;
    konsola::Odczyt odczyt = konsola::Odczyt::koniec;
    if (wpis && godziny) {
      odczyt = liczba_z_wejscia(we, wynik, true, &separator);
      if (separator != '\0' && !separator_czasu(separator)) std::abort();
    } else if (wpis && separator != '\0') {
      odczyt = minuty_po_separatorze(we, wynik);
      if (odczyt == konsola::Odczyt::jedna_cyfra && (wynik < 0 || wynik > 9)) std::abort();
    } else {
      odczyt = liczba_z_wejscia(we, wynik);
      if (odczyt == konsola::Odczyt::jedna_cyfra) std::abort();  // only after a separator
    }
    if (odczyt == konsola::Odczyt::koniec) {
      if (we.poz() != rozmiar) std::abort();
      return 0;
    }
    // No progress would have a prompt ask forever; a separator alone is progress made.
    if (we.poz() == przed) std::abort();
    if (!godziny) separator = '\0';
  }
}
