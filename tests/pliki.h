// Files as the tests look at them: what one holds, what a directory holds (leaving out
// the lock file a writing budzik keeps beside the alarm file), and a directory emptied.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

// The lock file a writing budzik keeps beside the alarm file, named after the file it
// guards.
inline constexpr const char* nazwa_blokady = ".czas_alarmu.txt.lock";
inline bool jest_blokada(const std::string& nazwa) {
  return nazwa.size() > 6 && nazwa.front() == '.' && nazwa.compare(nazwa.size() - 5, 5, ".lock") == 0;
}

// The names in a directory, leaving out a lock file.
inline std::set<std::string> nazwy_bez_blokady(const std::filesystem::path& katalog) {
  std::set<std::string> n;
  for (const auto& w : std::filesystem::directory_iterator(katalog)) {
    if (!jest_blokada(w.path().filename().string())) n.insert(w.path().filename().string());
  }
  return n;
}

// Everything in a directory removed, the directory kept.
inline void oproznij(const std::filesystem::path& katalog) {
  for (const auto& w : std::filesystem::directory_iterator(katalog)) std::filesystem::remove_all(w.path());
}

// What a file holds, byte for byte; "" when it cannot be read.
inline std::string tresc(const std::filesystem::path& p) {
  std::ifstream we(p, std::ios::binary);
  std::ostringstream s;
  s << we.rdbuf();
  return s.str();
}
