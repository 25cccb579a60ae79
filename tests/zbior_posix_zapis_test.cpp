// The alarm file's writer as the system sees it: what reaches the disk and in which
// order, what a refused write leaves, the modes it gives.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "console/konsola.h"
#include "program/petla.h"
#include "tests/zbior_posix.h"

// The writer's system calls, seen through the linker (--wrap): whether the new
// content reached the disk before it replaced the old cannot be seen by killing a
// writer, only by watching it. A rename can also be made to fail.
extern "C" int __real_fsync(int fd);
extern "C" int __real_renameat(int z, const char* stara, int do_, const char* nowa);
extern "C" mode_t __real_umask(mode_t maska);
namespace {
std::vector<std::string> wywolania;
int wywolania_umask = 0;
bool zepsuj_rename = false;

std::string nazwa_deskryptora(int fd) {
  char sciezka[4096];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), sciezka, sizeof sciezka - 1);
  return n > 0 ? std::filesystem::path(std::string(sciezka, static_cast<std::size_t>(n))).filename().string() : "?";
}
}  // namespace
extern "C" int __wrap_fsync(int fd) {
  wywolania.push_back("fsync " + nazwa_deskryptora(fd));
  return __real_fsync(fd);
}
extern "C" mode_t __wrap_umask(mode_t maska) {
  ++wywolania_umask;
  return __real_umask(maska);
}
extern "C" int __wrap_renameat(int z, const char* stara, int do_, const char* nowa) {
  wywolania.push_back(std::string("rename ") + std::filesystem::path(stara).filename().string() + " " +
                      std::filesystem::path(nowa).filename().string());
  if (zepsuj_rename) {
    errno = EIO;
    return -1;
  }
  return __real_renameat(z, stara, do_, nowa);
}

namespace {

TEST_F(ZbiorPosix, NowaTrescNaDyskuPrzedZamianaIKatalogPoNiej) {
  wywolania.clear();
  czas_alarmu = 1797307499;
  zapisz_czas();
  ASSERT_EQ(wywolania.size(), 3u) << ::testing::PrintToString(wywolania);
  const std::string tymczasowy = wywolania[0].substr(6);
  EXPECT_EQ(tymczasowy.rfind(".czas_alarmu.txt.", 0), 0u) << wywolania[0];
  EXPECT_EQ(wywolania[1], "rename " + tymczasowy + " czas_alarmu.txt") << "flushed, then renamed";
  EXPECT_EQ(wywolania[2], "fsync " + std::filesystem::current_path().filename().string())
      << "then the directory, so the rename itself lasts";
  EXPECT_EQ(zbior(), "1797307499");
}

TEST_F(ZbiorPosix, NieudanaZamianaNieZostawiaPlikuTymczasowego) {
  zapisz_zbior("1797307000");
  zepsuj_rename = true;
  czas_alarmu = 1797307499;
  zapisz_czas();
  zepsuj_rename = false;
  EXPECT_EQ(blad_zapisu, 1);
  EXPECT_EQ(zbior(), "1797307000");
  EXPECT_EQ(nazwy_bez_blokady("."), std::set<std::string>{nazwa_zbioru}) << "the temporary file is removed";
}

TEST_F(ZbiorPosix, ZapisZachowujeUprawnieniaPliku) {
  zapisz_zbior("1");
  ::chmod(nazwa_zbioru, 0600);
  czas_alarmu = 2;
  zapisz_czas();
  struct stat st{};
  ASSERT_EQ(::stat(nazwa_zbioru, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(zbior(), "2");
}

TEST_F(ZbiorPosix, KatalogTylkoDoOdczytuNieZmieniaNic) {
  zapisz_zbior("1797307499");
  ::chmod(".", 0555);
  const bool zapisany = jako_zwykly_uzytkownik([] { return konsola::zapisz_plik(nazwa_zbioru, "0").stan == konsola::Zapis::udany; });
  ::chmod(".", 0755);
  EXPECT_FALSE(zapisany);
  EXPECT_EQ(zbior(), "1797307499");
  EXPECT_EQ(nazwy_bez_blokady("."), std::set<std::string>{nazwa_zbioru}) << "no temporary file of the writer's left";
}

TEST_F(ZbiorPosix, PlikTylkoDoOdczytuNieJestZastepowany) {
  zapisz_zbior("1797307499");
  ::chmod(nazwa_zbioru, 0444);
  ::chmod(".", 0777);  // the directory itself would allow a rename
  const bool zapisany = jako_zwykly_uzytkownik([] { return konsola::zapisz_plik(nazwa_zbioru, "0").stan == konsola::Zapis::udany; });
  ::chmod(".", 0755);
  EXPECT_FALSE(zapisany);
  EXPECT_EQ(zbior(), "1797307499");
}

// The umask is the process's: the writer, which may run beside the flow, never sets
// it (reading it that way would, for a moment, for every thread creating files).
TEST_F(ZbiorPosix, NowyPlikDostajeTrybZUmask) {
  const mode_t stara = ::umask(027);
  wywolania_umask = 0;
  czas_alarmu = 1;
  zapisz_czas();
  EXPECT_EQ(wywolania_umask, 0);
  ::umask(stara);
  EXPECT_EQ(lstat_(nazwa_zbioru).st_mode & 07777, 0640u);
}

}  // namespace
