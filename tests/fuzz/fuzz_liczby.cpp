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
  // Read as an entry reads: hours, then the minutes; or number after number.
  const bool wpis = rozmiar > 0 && (dane[0] & 1) != 0;
  CzytanyCzas czas;
  bool bez_postepu = false;  // the last read took nothing
  for (bool godziny = true;; godziny = !godziny) {
    const std::size_t przed = we.poz();
    std::int32_t wynik = 0;
    konsola::Odczyt odczyt = konsola::Odczyt::koniec;
    // Minutes after a separator were read with their hours (which looked past them for
    // a unit): their own read may find nothing more before the line's end.
    bool moze_nic = false;
    if (wpis && godziny) {
      odczyt = godziny_z_wejscia(we, wynik, czas);
      if (czas.separator != '\0' && (!separator_czasu(czas.separator) || !czas.minuty_w_wierszu)) std::abort();
    } else if (wpis) {
      const bool po_separatorze = czas.separator != '\0';
      moze_nic = po_separatorze && czas.minuty_w_wierszu;
      odczyt = minuty_z_wejscia(we, wynik, czas);
      if (odczyt == konsola::Odczyt::jedna_cyfra && (!po_separatorze || wynik < 0 || wynik > 9)) std::abort();
    } else {
      odczyt = liczba_z_wejscia(we, wynik);
      if (odczyt == konsola::Odczyt::jedna_cyfra || odczyt == konsola::Odczyt::nie_czas) std::abort();
    }
    if (czas.wiersz.size() > 20) std::abort();
    for (const char c : czas.wiersz) {
      if (c < 32 || c > 126) std::abort();
    }
    if (odczyt == konsola::Odczyt::koniec) {
      if (we.poz() != rozmiar) std::abort();
      return 0;
    }
    // No progress would have a prompt ask forever: a read that may take nothing is
    // followed by one that takes something.
    if (we.poz() == przed && (!moze_nic || bez_postepu)) std::abort();
    bez_postepu = we.poz() == przed;
  }
}
