// What every in-process test starts from: a fresh alarm state, a blank fake console
// and a temporary working directory for the alarm-time file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "console/testowa/testowa.h"
#include "core/stan.h"
#include "core/zbior.h"

// 2026-12-15 10:00:00 UTC, so 11:00:00 on the corrected clock.
inline constexpr std::int64_t poludnie_utc = 1797328800;

class NaKonsoli : public ::testing::Test {
 protected:
  void SetUp() override {
    zeruj_stan();
    testowa::resetuj(poludnie_utc * 1000);
    katalog_ = std::filesystem::temp_directory_path() /
               ("budzik-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + std::to_string(licznik_++));
    std::filesystem::remove_all(katalog_);
    std::filesystem::create_directories(katalog_);
    poprzedni_ = std::filesystem::current_path();
    std::filesystem::current_path(katalog_);
  }
  void TearDown() override {
    std::filesystem::current_path(poprzedni_);
    std::filesystem::remove_all(katalog_);
  }

  static void zapisz_zbior(const std::string& tresc) {
    std::ofstream(nazwa_zbioru, std::ios::binary) << tresc;
  }
  static std::optional<std::string> zbior() {
    std::ifstream we(nazwa_zbioru, std::ios::binary);
    if (!we) return std::nullopt;
    std::ostringstream s;
    s << we.rdbuf();
    return s.str();
  }
  // The corrected clock, in whole seconds, as the fake clock stands.
  static std::int64_t teraz_skorygowany() { return testowa::teraz_ms() / 1000 + dolicz; }

 private:
  std::filesystem::path katalog_;
  std::filesystem::path poprzedni_;
  static inline int licznik_ = 0;
};
