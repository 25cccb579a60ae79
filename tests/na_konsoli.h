// What every in-process test starts from: a fresh alarm state, a blank fake console
// and a temporary working directory for the alarm-time file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/konsola.h"
#include "console/testowa/testowa.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "tests/blokada.h"
#include "tests/teksty.h"

// 2026-12-15 10:00:00 UTC, so 11:00:00 on the corrected clock.
inline constexpr std::int64_t poludnie_utc = 1797328800;

class NaKonsoli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name: ctest runs each test in a process of its own, two at
    // a time, and every one of them starts counting from 0.
    katalog_ = std::filesystem::temp_directory_path() /
               ("budzik-test-" + std::to_string(::getpid()) + "-" + std::to_string(licznik_++));
    std::filesystem::remove_all(katalog_);
    std::filesystem::create_directories(katalog_);
    poprzedni_ = std::filesystem::current_path();
    std::filesystem::current_path(katalog_);
    od_nowa();
  }
  void TearDown() override {
    dokoncz_zapis(-1);
    konsola::zwolnij_plik();  // Windows keeps an open file's folder from being removed
    std::filesystem::current_path(poprzedni_);
    std::filesystem::remove_all(katalog_);
  }

  static void zapisz_zbior(const std::string& tresc) {
    std::ofstream(nazwa_zbioru, std::ios::binary) << tresc;
  }
  // What the file holds once every write the program started has landed.
  static std::optional<std::string> zbior() {
    dokoncz_zapis(-1);
    std::ifstream we(nazwa_zbioru, std::ios::binary);
    if (!we) return std::nullopt;
    std::ostringstream s;
    s << we.rdbuf();
    return s.str();
  }
  // A fresh start within one test (each row of a table): a fresh alarm state, a blank
  // fake console with its clock at `zegar_ms`, and no alarm file.
  static void od_nowa(std::int64_t zegar_ms = poludnie_utc * 1000) {
    dokoncz_zapis(-1);
    zeruj_stan();
    testowa::resetuj(zegar_ms);
    std::filesystem::remove_all(nazwa_zbioru);
  }
  // `ile` cells from (kolumna, wiersz), both 1-based, of the screen as it stood at the
  // `ktory`-th key read (from 0) or number read.
  static std::string komorki_przy_klawiszu(std::size_t ktory, int kolumna, int wiersz, int ile) {
    return wycinek(testowa::ekrany_przy_klawiszu().at(ktory), kolumna, wiersz, ile);
  }
  static std::string komorki_przy_wpisie(std::size_t ktory, int kolumna, int wiersz, int ile) {
    return wycinek(testowa::ekrany_przy_wpisie().at(ktory), kolumna, wiersz, ile);
  }
  static std::string puste(int ile) { return std::string(static_cast<std::size_t>(ile), ' '); }
  // The corrected clock, in whole seconds, as the fake clock stands.
  static std::int64_t teraz_skorygowany() { return testowa::teraz_ms() / 1000 + dolicz; }

 private:
  static std::string wycinek(const std::vector<std::string>& ekran, int kolumna, int wiersz, int ile) {
    return ekran.at(static_cast<std::size_t>(wiersz - 1))
        .substr(static_cast<std::size_t>(kolumna - 1), static_cast<std::size_t>(ile));
  }
  std::filesystem::path katalog_;
  std::filesystem::path poprzedni_;
  static inline int licznik_ = 0;
};
