// The lock file a writing budzik keeps beside the alarm file, which the tests leave out
// when they look for files a write left behind.
#pragma once

#include <filesystem>
#include <set>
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
