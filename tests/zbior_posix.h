// What the POSIX tests of the alarm file share: the fixture, a user permissions bind,
// the owners a root-only case gives files to, and the names a write leaves.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "tests/na_konsoli.h"
#include "tests/pliki_posix.h"

namespace fs = std::filesystem;

class ZbiorPosix : public NaKonsoli {};

// Owners other than root need root to set up: lchown on a link, chown on a directory.
#define TYLKO_ROOT()                                                        \
  do {                                                                      \
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away"; \
  } while (false)

inline constexpr uid_t inny = 4321;        // another user: who planted a link or a file
inline constexpr uid_t wlasciciel = 4322;  // the owner of the shared directory

// Permission checks do not bind root, so as root the attempt runs in a child that has
// become nobody.
inline bool jako_zwykly_uzytkownik(const std::function<bool()>& co) {
  if (::geteuid() != 0) return co();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(co() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every name in the working directory but the lock file: a write leaves nothing else
// of its own behind.
inline std::set<std::string> nazwy() { return nazwy_bez_blokady("."); }
