// Replacing the alarm-time file where POSIX permissions say no.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "console/konsola.h"
#include "tests/wspolne.h"

namespace {

class ZbiorPosix : public NaKonsoli {};

TEST_F(ZbiorPosix, ZapisZachowujeUprawnieniaPliku) {
  zapisz_zbior("1");
  ::chmod(nazwa_zbioru, 0600);
  czas_alarmu = 2;
  zapis_zbioru_czasu();
  struct stat st{};
  ASSERT_EQ(::stat(nazwa_zbioru, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(zbior(), "2");
}

// Permission checks do not bind root, so as root the attempt runs in a child that has
// become nobody.
bool jako_zwykly_uzytkownik(const std::function<bool()>& co) {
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

TEST_F(ZbiorPosix, KatalogTylkoDoOdczytuNieZmieniaNic) {
  zapisz_zbior("1797307499");
  ::chmod(".", 0555);
  const bool zapisany = jako_zwykly_uzytkownik([] { return konsola::zapisz_plik(nazwa_zbioru, "0"); });
  ::chmod(".", 0755);
  EXPECT_FALSE(zapisany);
  EXPECT_EQ(zbior(), "1797307499");
  EXPECT_FALSE(std::filesystem::exists(std::string(nazwa_zbioru) + ".tmp"));
}

TEST_F(ZbiorPosix, PlikTylkoDoOdczytuNieJestZastepowany) {
  zapisz_zbior("1797307499");
  ::chmod(nazwa_zbioru, 0444);
  ::chmod(".", 0777);  // the directory itself would allow a rename
  const bool zapisany = jako_zwykly_uzytkownik([] { return konsola::zapisz_plik(nazwa_zbioru, "0"); });
  ::chmod(".", 0755);
  EXPECT_FALSE(zapisany);
  EXPECT_EQ(zbior(), "1797307499");
}

}  // namespace
