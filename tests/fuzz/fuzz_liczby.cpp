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
  // Read as the hours of an entry (taking a G:MM separator) or as anything else.
  const bool z_minutami = rozmiar > 0 && (dane[0] & 1) != 0;
  for (;;) {
    const std::size_t przed = we.poz();
    std::int32_t wynik = 0;
    const konsola::Odczyt odczyt = liczba_z_wejscia(we, wynik, z_minutami);
    if (odczyt == konsola::Odczyt::koniec) {
      if (we.poz() != rozmiar) std::abort();
      return 0;
    }
    if (we.poz() == przed) std::abort();  // no progress: a prompt would ask forever
  }
}
