// What a name is, without following a link: type, mode and owner as POSIX keeps them.
#pragma once

#include <sys/stat.h>

#include <filesystem>

#include "tests/pliki.h"

inline struct stat lstat_(const std::filesystem::path& p) {
  struct stat st{};
  ::lstat(p.c_str(), &st);
  return st;
}
