// The directory a case runs in: its HOME, its alarm file, the sound its ALSA
// configuration records there; and the program run as another user.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/terminal.h"
#include "tests/pliki.h"

// Both classes make a fresh directory with mkdtemp under the system's temporary path and remove it
// with its contents when destroyed, so no two cases share files. The path Katalog keeps ties the
// rest together: the environment points HOME at it, so ALSA finds the .asoundrc written here and
// the played samples land where dzwiek() gathers them. The free functions at the end read the
// alarm file again and again inside the terminal's wait.
Katalog::Katalog() {
  std::string wzor = (std::filesystem::temp_directory_path() / "budzik-e2e-XXXXXX").string();
  if (mkdtemp(wzor.data()) == nullptr) throw std::runtime_error("mkdtemp");
  sciezka_ = wzor;
  std::ofstream(sciezka_ / ".asoundrc")
      << "pcm.!default {\n  type plug\n  slave { pcm \"rec\" format S16_LE rate 48000 channels 1 }\n}\n"
      << "pcm.rec {\n  type file\n  slave.pcm \"null\"\n  file \"" << (sciezka_ / "sound.raw").string()
      << "\"\n  format \"raw\"\n  truncate false\n}\n";
}

Katalog::~Katalog() {
  // A case that failed half-way may have left its directory read-only: it is removed
  // all the same, and a failure here never hides the case's own.
  std::error_code blad;
  std::filesystem::permissions(sciezka_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, blad);
  std::filesystem::remove_all(sciezka_, blad);
}

std::map<std::string, std::string> Katalog::srodowisko() const {
  return {{"HOME", sciezka_.string()}, {"TZ", strefa_testow}};
}

std::vector<std::int16_t> Katalog::dzwiek() const {
  std::vector<std::filesystem::path> pliki;
  for (const auto& w : std::filesystem::directory_iterator(sciezka_))
    if (w.path().filename().string().rfind("sound.raw", 0) == 0) pliki.push_back(w.path());
  // A directory is listed in no set order; sorting joins the recordings the same way each time.
  std::sort(pliki.begin(), pliki.end());
  std::vector<std::int16_t> probki;
  for (const auto& p : pliki) {
    const std::string bajty = tresc(p);
    if (bajty.size() < 2) continue;
    const std::size_t stare = probki.size();
    // Two bytes make one sample and an odd last byte is dropped: a file of 5 bytes adds 2 samples,
    // copied from its first 4.
    probki.resize(stare + bajty.size() / 2);
    std::memcpy(probki.data() + stare, bajty.data(), (bajty.size() / 2) * 2);
  }
  return probki;
}

void Katalog::zapisz_zbior(const std::string& tresc) const {
  std::ofstream(sciezka_ / "czas_alarmu.txt", std::ios::binary) << tresc;
}

std::string Katalog::zbior() const { return tresc(sciezka_ / "czas_alarmu.txt"); }

bool Katalog::jest_zbior() const { return std::filesystem::exists(sciezka_ / "czas_alarmu.txt"); }

JakoNikt::JakoNikt() {
  std::string wzor = (std::filesystem::temp_directory_path() / "budzik-nikt-XXXXXX").string();
  if (mkdtemp(wzor.data()) == nullptr) throw std::runtime_error("mkdtemp");
  katalog_ = wzor;
  // mkdtemp gives mode 0700, which would keep the other user from reaching the copy.
  std::filesystem::permissions(katalog_, std::filesystem::perms(0755));
  program_ = katalog_ / "budzik";
  std::filesystem::copy_file(sciezka_budzika().back(), program_);
  std::filesystem::permissions(program_, std::filesystem::perms(0755));
}

JakoNikt::~JakoNikt() { std::filesystem::remove_all(katalog_); }

std::vector<std::string> JakoNikt::polecenie(const std::vector<std::string>& przed) const {
  std::vector<std::string> wynik;
  // Only root can change user; anyone else runs the copy as themselves. Words in `przed` follow
  // setpriv, so they too run as 65534.
  if (::geteuid() == 0) wynik = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  wynik.insert(wynik.end(), przed.begin(), przed.end());
  wynik.push_back(program_.string());
  return wynik;
}

void JakoNikt::oddaj(const std::filesystem::path& sciezka) const {
  if (::geteuid() == 0 && ::chown(sciezka.c_str(), 65534, 65534) != 0) throw std::runtime_error("chown");
}

bool zbior_bedzie(Terminal& t, const Katalog& k, const std::string& tresc, std::chrono::milliseconds limit) {
  return t.czekaj_na([&] { return k.zbior() == tresc; }, limit);
}

std::int64_t moment_w_zbiorze(Terminal& t, const Katalog& k, std::chrono::milliseconds limit) {
  std::string zbior;
  const bool jest = t.czekaj_na([&] {
    zbior = k.zbior();
    return cala_liczba(zbior) && zbior != "0";
  }, limit);
  // "0" was refused above, so a returned 0 means no moment appeared within the limit.
  return jest ? std::stoll(zbior) : 0;
}
