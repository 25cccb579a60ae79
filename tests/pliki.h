// Looking at files the way the tests need to: what a name is (without following a
// link) and what a file holds, byte for byte.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline struct stat lstat_(const std::filesystem::path& p) {
  struct stat st{};
  ::lstat(p.c_str(), &st);
  return st;
}

inline std::string tresc(const std::filesystem::path& p) {
  std::ifstream we(p, std::ios::binary);
  std::ostringstream s;
  s << we.rdbuf();
  return s.str();
}

