// The program's wall clock, faked by libfaketime: set once, stopped, or stepped through
// its clock file while the program runs.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/terminal.h"

namespace {

// libfaketime for the program's wall clock alone: the monotonic clock its waits run on
// stays true, so a faked second still lasts a second.
std::map<std::string, std::string> faketime(const std::string& zmienna, const std::string& wartosc) {
  return {{"LD_PRELOAD", BUDZIK_LIBFAKETIME},
          {zmienna, wartosc},
          // The zone the screens are asserted in, and the one libfaketime reads its
          // dates in.
          {"TZ", strefa_testow},
          {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
          {"FAKETIME_NO_CACHE", "1"},
          // A sanitized build must let the clock library load ahead of it.
          {"ASAN_OPTIONS", "verify_asan_link_order=0"}};
}

// The instant as libfaketime reads it: a date in the tests' zone, UTC+1.
std::string data_utc(std::int64_t sekundy_utc) {
  const std::time_t t = static_cast<std::time_t>(sekundy_utc + 3600);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char tekst[64];
  std::strftime(tekst, sizeof tekst, "%Y-%m-%d %H:%M:%S", &tm);
  return tekst;
}
}  // namespace

std::map<std::string, std::string> sztuczny_czas(std::int64_t sekundy_utc) {
  return faketime("FAKETIME", "@" + data_utc(sekundy_utc));
}

std::map<std::string, std::string> zatrzymany_czas(std::int64_t sekundy_utc) {
  return faketime("FAKETIME", data_utc(sekundy_utc));
}

std::map<std::string, std::string> czas_z_pliku(const std::filesystem::path& plik) {
  return faketime("FAKETIME_TIMESTAMP_FILE", plik.string());
}

void przestaw_zegar(const std::filesystem::path& plik, std::int64_t sekundy) {
  // Replaced whole, so the program never reads half a line.
  const std::filesystem::path nowy = plik.string() + ".nowy";
  std::ofstream(nowy) << (sekundy >= 0 ? "+" : "") << sekundy << "\n";
  std::filesystem::rename(nowy, plik);
}

AlarmNaZegarze::AlarmNaZegarze(const Katalog& k)
    : katalog(k), zegar(k.sciezka() / "zegar"), moment(teraz_utc() + korekta_zegara + 600) {
  przestaw_zegar(zegar, 0);
  k.zapisz_zbior(std::to_string(moment));
}

std::map<std::string, std::string> AlarmNaZegarze::srodowisko() const {
  return polacz(katalog.srodowisko(), czas_z_pliku(zegar));
}

std::int64_t AlarmNaZegarze::przed_momentem(std::int64_t sekund) const {
  const std::int64_t w_chwili = teraz_utc() + sekund;
  przestaw_zegar(zegar, moment - korekta_zegara - w_chwili);
  return w_chwili;
}

std::int64_t teraz_utc() { return static_cast<std::int64_t>(std::time(nullptr)); }
