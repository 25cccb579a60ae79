// What every in-process test starts from: a fresh alarm state, a blank fake console
// and a temporary working directory for the alarm-time file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "console/konsola.h"
#include "console/tekst/znaki.h"
#include "console/testowa/testowa.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "program/petla.h"
#include "tests/chwile.h"
#include "tests/pliki.h"
#include "tests/teksty.h"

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
  // czas_alarmu handed to the writer, and what became of it taken into the state.
  static void zapisz_czas() {
    zapis_zbioru_czasu();
    dokoncz_zapis(-1);
  }
  // The whole program, until it ends or waits for a key or a number nobody scripted.
  static void uruchom() {
    try {
      budzik();
    } catch (const testowa::KoniecSkryptu&) {
    }
  }
  // What the file holds once every write the program started has landed.
  static std::optional<std::string> zbior() {
    dokoncz_zapis(-1);
    if (!std::filesystem::exists(nazwa_zbioru)) return std::nullopt;
    return tresc(nazwa_zbioru);
  }
  // A fresh start within one test (each row of a table): a fresh alarm state, a blank
  // fake console with its clock at `zegar_ms`, and no alarm file.
  static void od_nowa(std::int64_t zegar_ms = dziesiata_utc * 1000) {
    dokoncz_zapis(-1);
    zeruj_stan();
    testowa::resetuj(zegar_ms);
    w_strefie_testow();
    std::filesystem::remove_all(nazwa_zbioru);
  }
  // The screens are asserted on a clock an hour ahead of UTC, a zone fixed at UTC+1 with
  // no summer time: a case that needs another zone, or none, sets its own.
  static void w_strefie_testow() {
    testowa::strefa([](std::int64_t) { return std::optional<std::int32_t>(3600); });
  }
  // `ile` cells from (kolumna, wiersz), both 1-based, of the screen as it stood at the
  // `ktory`-th key read (from 0) or number read.
  static std::string komorki_przy_klawiszu(std::size_t ktory, int kolumna, int wiersz, int ile) {
    return wycinek(testowa::ekrany_przy_klawiszu().at(ktory), kolumna, wiersz, ile);
  }
  static std::string komorki_przy_wpisie(std::size_t ktory, int kolumna, int wiersz, int ile) {
    return wycinek(testowa::ekrany_przy_wpisie().at(ktory), kolumna, wiersz, ile);
  }
  // The screens at key reads on which `tekst` stands at (kolumna, wiersz), oldest first:
  // a screen is found by what it shows, not by how many keys came before it.
  static std::vector<std::size_t> ekrany_z(const std::string& tekst, int kolumna, int wiersz) {
    std::vector<std::size_t> ktore;
    const auto& ekrany = testowa::ekrany_przy_klawiszu();
    for (std::size_t i = 0; i < ekrany.size(); ++i) {
      if (wycinek(ekrany[i], kolumna, wiersz, static_cast<int>(dlugosc_utf8(tekst))) == tekst) ktore.push_back(i);
    }
    return ktore;
  }
  // The first of them, or nullptr where there is none.
  static const std::vector<std::string>* pierwszy_ekran_z(const std::string& tekst, int kolumna, int wiersz) {
    const std::vector<std::size_t> ktore = ekrany_z(tekst, kolumna, wiersz);
    return ktore.empty() ? nullptr : &testowa::ekrany_przy_klawiszu()[ktore.front()];
  }
  static std::string puste(int ile) { return std::string(static_cast<std::size_t>(ile), ' '); }
  // `ile` cells from (kolumna, wiersz), both 1-based as everywhere in the tests, of a
  // screen the double recorded.
  static std::string wycinek(const std::vector<std::string>& ekran, int kolumna, int wiersz, int ile) {
    return wycinek_utf8(ekran.at(static_cast<std::size_t>(wiersz - 1)), static_cast<std::size_t>(kolumna - 1),
                        static_cast<std::size_t>(ile));
  }
  // The corrected clock, in whole seconds, as the fake clock stands.
  static std::int64_t teraz_skorygowany() { return testowa::teraz_ms() / 1000 + korekta_zegara; }

 private:
  std::filesystem::path katalog_;
  std::filesystem::path poprzedni_;
  static inline int licznik_ = 0;
};
