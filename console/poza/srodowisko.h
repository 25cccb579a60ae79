// The environment's variables, read in one place: a variable set to nothing reads as
// "", as one not set at all; jest tells the two apart, for the variables whose mere
// presence says something (TMUX, WT_SESSION).
#pragma once

#include <cstdlib>
#include <string>

namespace srodowisko {

inline std::string zmienna(const char* nazwa) {
  const char* w = std::getenv(nazwa);
  return w != nullptr ? w : "";
}

inline bool jest(const char* nazwa) { return std::getenv(nazwa) != nullptr; }

}  // namespace srodowisko
