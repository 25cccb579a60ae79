// Replacing the alarm-time file where POSIX permissions say no.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "console/konsola.h"
#include "program/petla.h"
#include "tests/pliki_posix.h"
#include "tests/na_konsoli.h"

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

class ZbiorPosix : public NaKonsoli {};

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

}  // namespace

namespace {

namespace fs = std::filesystem;


// Every name in the working directory but the lock file: a write leaves nothing else
// of its own behind.
std::set<std::string> nazwy() { return nazwy_bez_blokady("."); }

// A link planted where a writer might put its temporary file must never be written
// through: its target keeps its content and its mode.
TEST_F(ZbiorPosix, LinkPodstawionyPodNazweTymczasowaNieJestRuszany) {
  for (const char* podstawiony : {"czas_alarmu.txt.tmp", "czas_alarmu.txt~", ".czas_alarmu.txt.tmp"}) {
    for (const bool jest_plik : {false, true}) {
      SCOPED_TRACE(std::string(podstawiony) + (jest_plik ? ", file present" : ", no file"));
      oproznij(".");
      std::ofstream("sekret", std::ios::binary) << "tajne";
      ::chmod("sekret", 0600);
      ASSERT_EQ(::symlink("sekret", podstawiony), 0);
      if (jest_plik) zapisz_zbior("1");
      const auto przed = nazwy();

      czas_alarmu = 1797307499;
      zapisz_czas();

      EXPECT_EQ(blad_zapisu, 0);
      EXPECT_EQ(tresc("sekret"), "tajne");
      EXPECT_EQ(lstat_("sekret").st_mode & 07777, 0600u);
      EXPECT_TRUE(S_ISLNK(lstat_(podstawiony).st_mode));
      EXPECT_TRUE(S_ISREG(lstat_(nazwa_zbioru).st_mode)) << "the alarm file is not turned into the link";
      EXPECT_EQ(zbior(), "1797307499");
      auto po = nazwy();
      po.erase(nazwa_zbioru);
      auto oczekiwane = przed;
      oczekiwane.erase(nazwa_zbioru);
      EXPECT_EQ(po, oczekiwane) << "no temporary file left";
    }
  }
}

// A user who keeps the file elsewhere links it here: the write reaches what the link
// points at, and the link stays.
TEST_F(ZbiorPosix, ZbiorJakoLinkZostajeLinkiem) {
  const struct {
    const char* opis;
    std::vector<std::pair<std::string, std::string>> linki;  // name -> what it points at
    std::string cel;  // the file that must end up holding the number
    bool cel_istnieje;
  } przypadki[] = {
      {"relative, into a subdirectory", {{nazwa_zbioru, "dane/czas.txt"}}, "dane/czas.txt", true},
      {"absolute", {{nazwa_zbioru, (fs::current_path() / "dane/czas.txt").string()}}, "dane/czas.txt", true},
      {"two links in a row", {{nazwa_zbioru, "dane/posredni"}, {"dane/posredni", "czas.txt"}}, "dane/czas.txt", true},
      {"pointing at no file yet", {{nazwa_zbioru, "dane/czas.txt"}}, "dane/czas.txt", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    oproznij(".");
    fs::create_directory("dane");
    if (p.cel_istnieje) {
      std::ofstream(p.cel, std::ios::binary) << "1797307000";
      ::chmod(p.cel.c_str(), 0640);
    }
    for (const auto& [nazwa, cel] : p.linki) ASSERT_EQ(::symlink(cel.c_str(), nazwa.c_str()), 0);

    czas_alarmu = 0;
    odczyt_zbioru_czasu();
    EXPECT_EQ(czas_alarmu, p.cel_istnieje ? 1797307000 : 0) << "read through the link";

    czas_alarmu = 1797307499;
    zapisz_czas();
    EXPECT_EQ(blad_zapisu, 0);
    for (const auto& l : p.linki) EXPECT_TRUE(S_ISLNK(lstat_(l.first.c_str()).st_mode)) << l.first;
    EXPECT_EQ(tresc(p.cel), "1797307499");
    if (p.cel_istnieje) {
      EXPECT_EQ(lstat_(p.cel.c_str()).st_mode & 07777, 0640u) << "mode kept";
    }
    const std::set<std::string> w_danych = nazwy_bez_blokady("dane");
    std::set<std::string> oczekiwane = {"czas.txt"};
    if (p.linki.size() == 2) oczekiwane.insert("posredni");
    EXPECT_EQ(w_danych, oczekiwane) << "no temporary file left beside the target";
    EXPECT_TRUE(fs::exists(fs::path("dane") / ".czas.txt.lock")) << "the lock is taken beside the target";
  }
}

TEST_F(ZbiorPosix, NieZwyklyPlikCzytaSieJakBrakPlikuINieJestZastepowany) {
  const struct {
    const char* opis;
    std::function<void()> zrob;
    bool (*jaki)(mode_t);
  } przypadki[] = {
      {"named pipe", [] { ASSERT_EQ(::mkfifo(nazwa_zbioru, 0644), 0); }, [](mode_t m) { return S_ISFIFO(m); }},
      {"directory", [] { fs::create_directory(nazwa_zbioru); }, [](mode_t m) { return S_ISDIR(m); }},
      {"link in a circle", [] { ASSERT_EQ(::symlink(nazwa_zbioru, nazwa_zbioru), 0); },
       [](mode_t m) { return S_ISLNK(m); }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    oproznij(".");
    p.zrob();
    // The read runs in a child, so one that would block cannot hang the suite.
    const pid_t pid = ::fork();
    if (pid == 0) {
      czas_alarmu = 5;
      odczyt_zbioru_czasu();
      ::_exit(czas_alarmu == 5 ? 0 : 1);
    }
    // Its end awaited through a descriptor that is readable once it has ended.
    const int koniec_dziecka = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    ASSERT_GE(koniec_dziecka, 0);
    pollfd p_koniec{koniec_dziecka, POLLIN, 0};
    const int skonczyl = ::poll(&p_koniec, 1, 5000);
    ::close(koniec_dziecka);
    int status = -1;
    if (skonczyl != 1) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "the read blocked";
      continue;
    }
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "read as no file";

    czas_alarmu = 1797307499;
    zapisz_czas();
    EXPECT_EQ(blad_zapisu, 1) << "the moment is not stored, and that is known";
    EXPECT_TRUE(p.jaki(lstat_(nazwa_zbioru).st_mode)) << "left as it was";
    EXPECT_EQ(nazwy().size(), 1u) << "no temporary file left";
  }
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

namespace {

namespace fs = std::filesystem;

// Owners other than root need root to set up: lchown on a link, chown on a directory.
#define TYLKO_ROOT()                                                      \
  do {                                                                  \
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away"; \
  } while (false)

constexpr uid_t inny = 4321;    // the user who planted the link
constexpr uid_t wlasciciel = 4322;  // the owner of the shared directory

// In a shared directory (sticky, writable by all, like /tmp) a link is followed only
// when it is the user's own or the directory owner's, as the kernel's protected links
// rule has it; anywhere else any link is. A link that may not be followed is neither
// read nor written through, nothing is created at its target, and it stays.
TEST_F(ZbiorPosix, ObceDowiazanieWKataloguWspolnym) {
  TYLKO_ROOT();
  const struct {
    const char* opis;
    mode_t katalog;
    uid_t link;
    bool cel_istnieje;
    bool podazany;
  } przypadki[] = {
      {"shared, another user's link", 01777, inny, true, false},
      {"shared, another user's dangling link", 01777, inny, false, false},
      {"shared, the user's own link", 01777, 0, true, true},
      {"shared, the directory owner's link", 01777, wlasciciel, true, true},
      {"sticky but not writable by all", 01755, inny, true, true},
      {"plain directory, another user's link", 0755, inny, true, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    oproznij(".");
    fs::create_directory("wspolny");
    fs::create_directory("cudzy");
    const std::string cel = (fs::current_path() / "cudzy" / "wazne").string();
    if (p.cel_istnieje) {
      std::ofstream(cel, std::ios::binary) << "1797307000";
      ::chmod(cel.c_str(), 0600);
    }
    const std::string link = "wspolny/czas_alarmu.txt";
    ASSERT_EQ(::symlink(cel.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), p.link, p.link), 0);
    ASSERT_EQ(::chown("wspolny", wlasciciel, wlasciciel), 0);
    ASSERT_EQ(::chmod("wspolny", p.katalog), 0);
    ASSERT_EQ(::chdir("wspolny"), 0);

    czas_alarmu = 0;
    odczyt_zbioru_czasu();
    EXPECT_EQ(czas_alarmu, p.podazany && p.cel_istnieje ? 1797307000 : 0) << "read through the link or not";
    const konsola::WynikZapisu wynik = konsola::zapisz_plik(nazwa_zbioru, "1797307499");
    ASSERT_EQ(::chdir(".."), 0);

    if (p.podazany) {
      EXPECT_EQ(wynik.stan, konsola::Zapis::udany);
      EXPECT_EQ(tresc(cel), "1797307499");
    } else {
      EXPECT_EQ(wynik.stan, konsola::Zapis::obce_dowiazanie);
      EXPECT_EQ(fs::exists(cel), p.cel_istnieje) << "nothing created at the target";
      if (p.cel_istnieje) {
        EXPECT_EQ(tresc(cel), "1797307000");
      }
      EXPECT_EQ(nazwy_bez_blokady("wspolny"), std::set<std::string>{nazwa_zbioru}) << "nothing left beside";
    }
    EXPECT_TRUE(S_ISLNK(lstat_(link).st_mode)) << "the link stays a link";
    ::chmod("wspolny", 0755);
  }
}

// Replaced by root, a file keeps its owner, group and mode, set-id bits too (the owner
// is given first: a change of owner clears them): a run with sudo in a user's directory
// leaves the file the user's.
TEST_F(ZbiorPosix, ZapisJakoRootZostawiaWlascicielaPliku) {
  TYLKO_ROOT();
  zapisz_zbior("1");
  ASSERT_EQ(::chown(nazwa_zbioru, inny, wlasciciel), 0);
  ASSERT_EQ(::chmod(nazwa_zbioru, 06750), 0);
  czas_alarmu = 1797307499;
  zapisz_czas();
  EXPECT_EQ(blad_zapisu, 0);
  const struct stat st = lstat_(nazwa_zbioru);
  EXPECT_EQ(st.st_uid, inny);
  EXPECT_EQ(st.st_gid, wlasciciel);
  EXPECT_EQ(st.st_mode & 07777, 06750u);
  EXPECT_EQ(zbior(), "1797307499");
}

// In a shared directory another user's plain file is not trusted (the kernel's
// protected-regular rule): it reads as no alarm, whose it is is known, and it is not
// replaced. Their lock file there is not honoured as a hold, held or not. The directory
// owner's file is the user's to use.
TEST_F(ZbiorPosix, ObcyPlikIBlokadaWKataloguWspolnym) {
  TYLKO_ROOT();
  const struct {
    const char* opis;
    uid_t zbior;            // the alarm file's owner
    uid_t blokada;          // the lock file's owner (0: no lock file)
    bool blokada_trzymana;  // held by another process
    bool ufany;             // the file is read and replaced
  } przypadki[] = {
      {"another user's alarm file", inny, 0, false, false},
      {"the directory owner's alarm file", wlasciciel, 0, false, true},
      {"another user's lock file", 0, inny, false, true},
      {"another user's lock file, held", 0, inny, true, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    oproznij(".");
    fs::create_directory("wspolny");
    std::ofstream("wspolny/czas_alarmu.txt", std::ios::binary) << "1797307000";
    ASSERT_EQ(::chown("wspolny/czas_alarmu.txt", p.zbior, p.zbior), 0);
    pid_t trzymajacy = -1;
    int do_rodzica[2] = {-1, -1};
    if (p.blokada != 0) {
      std::ofstream("wspolny/.czas_alarmu.txt.lock", std::ios::binary) << "99999";
      ASSERT_EQ(::chown("wspolny/.czas_alarmu.txt.lock", p.blokada, p.blokada), 0);
      ASSERT_EQ(::chmod("wspolny/.czas_alarmu.txt.lock", 0600), 0);
    }
    if (p.blokada_trzymana) {
      ASSERT_EQ(::pipe(do_rodzica), 0);
      trzymajacy = ::fork();
      if (trzymajacy == 0) {
        const int fd = ::open("wspolny/.czas_alarmu.txt.lock", O_RDONLY);
        const bool wziety = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
        [[maybe_unused]] const ssize_t w = ::write(do_rodzica[1], wziety ? "1" : "0", 1);
        ::pause();
        ::_exit(0);
      }
      char c = 0;
      ASSERT_EQ(::read(do_rodzica[0], &c, 1), 1);
      ASSERT_EQ(c, '1');
    }
    ASSERT_EQ(::chown("wspolny", wlasciciel, wlasciciel), 0);
    ASSERT_EQ(::chmod("wspolny", 01777), 0);
    ASSERT_EQ(::chdir("wspolny"), 0);

    czas_alarmu = 0;
    obcy_zbior = -1;
    odczyt_zbioru_czasu();
    const konsola::WynikZapisu wynik = konsola::zapisz_plik(nazwa_zbioru, "1797307499");
    konsola::zwolnij_plik();
    ASSERT_EQ(::chdir(".."), 0);
    if (trzymajacy > 0) {
      ::kill(trzymajacy, SIGKILL);
      ::waitpid(trzymajacy, nullptr, 0);
      ::close(do_rodzica[0]);
      ::close(do_rodzica[1]);
    }

    EXPECT_EQ(czas_alarmu, p.ufany ? 1797307000 : 0) << "read, or passed over";
    EXPECT_EQ(obcy_zbior, p.ufany ? -1 : static_cast<long>(inny)) << "whose the file passed over is";
    EXPECT_EQ(wynik.stan, p.ufany ? konsola::Zapis::udany : konsola::Zapis::obcy_plik);
    EXPECT_EQ(tresc("wspolny/czas_alarmu.txt"), p.ufany ? "1797307499" : "1797307000");
    EXPECT_EQ(lstat_("wspolny/czas_alarmu.txt").st_uid, p.zbior) << "whose it is stays so";
    if (p.blokada != 0) {
      EXPECT_EQ(tresc("wspolny/.czas_alarmu.txt.lock"), "99999") << "another user's lock file left alone";
      EXPECT_EQ(lstat_("wspolny/.czas_alarmu.txt.lock").st_uid, p.blokada);
    }
    ::chmod("wspolny", 0755);
  }
}

// The start menu says whose the file it passed over is.
TEST_F(ZbiorPosix, MenuStartoweMowiCzyjPlikPominieto) {
  TYLKO_ROOT();
  fs::create_directory("wspolny");
  std::ofstream("wspolny/czas_alarmu.txt", std::ios::binary) << "1797307000";
  ASSERT_EQ(::chown("wspolny/czas_alarmu.txt", inny, inny), 0);
  ASSERT_EQ(::chown("wspolny", wlasciciel, wlasciciel), 0);
  ASSERT_EQ(::chmod("wspolny", 01777), 0);
  ASSERT_EQ(::chdir("wspolny"), 0);
  testowa::klawisz('p');
  budzik();
  ASSERT_EQ(::chdir(".."), 0);
  ::chmod("wspolny", 0755);
  const std::string wiersz_7 = "czas_alarmu.txt nalezy do uzytkownika o uid 4321 - pominiety";
  EXPECT_EQ(komorki_przy_klawiszu(0, 10, 7, static_cast<int>(wiersz_7.size())), wiersz_7);
  EXPECT_EQ(komorki_przy_klawiszu(0, 10, 10, static_cast<int>(menu_startowe.size())), menu_startowe);
  EXPECT_EQ(tresc("wspolny/czas_alarmu.txt"), "1797307000") << "left as it was";
}

// A lock file that cannot serve (a link, a named pipe, a directory) is told, never
// silently dropped, and nothing is written through it; a link someone else planted there
// in a shared directory is not theirs to block the user with: the write goes ahead and
// the link's target is never touched.
TEST_F(ZbiorPosix, BlokadaKtoraNieMozeSluzyc) {
  TYLKO_ROOT();
  const struct {
    const char* opis;
    std::function<void()> podloz;  // in "wspolny", before the write
    bool wspolny;
    konsola::Zapis wynik;
  } przypadki[] = {
      {"a link of the user's", [] { ASSERT_EQ(::symlink("../sekret", ".czas_alarmu.txt.lock"), 0); }, false,
       konsola::Zapis::zla_blokada},
      {"a named pipe", [] { ASSERT_EQ(::mkfifo(".czas_alarmu.txt.lock", 0644), 0); }, false,
       konsola::Zapis::zla_blokada},
      {"a directory", [] { fs::create_directory(".czas_alarmu.txt.lock"); }, false, konsola::Zapis::zla_blokada},
      {"another user's link in a shared directory",
       [] {
         ASSERT_EQ(::symlink("../sekret", ".czas_alarmu.txt.lock"), 0);
         ASSERT_EQ(::lchown(".czas_alarmu.txt.lock", inny, inny), 0);
       },
       true, konsola::Zapis::udany},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    oproznij(".");
    std::ofstream("sekret", std::ios::binary) << "tajne";
    fs::create_directory("wspolny");
    std::ofstream("wspolny/czas_alarmu.txt", std::ios::binary) << "1797307000";
    ASSERT_EQ(::chdir("wspolny"), 0);
    p.podloz();
    if (p.wspolny) {
      ASSERT_EQ(::chown(".", wlasciciel, wlasciciel), 0);
      ASSERT_EQ(::chmod(".", 01777), 0);
    }
    const konsola::WynikZapisu wynik = konsola::zapisz_plik(nazwa_zbioru, "1797307499");
    konsola::zwolnij_plik();
    ASSERT_EQ(::chdir(".."), 0);
    EXPECT_EQ(wynik.stan, p.wynik);
    EXPECT_EQ(tresc("wspolny/czas_alarmu.txt"), p.wynik == konsola::Zapis::udany ? "1797307499" : "1797307000");
    EXPECT_EQ(tresc("sekret"), "tajne") << "nothing written through a link";
    ::chmod("wspolny", 0755);
  }
}

// The lock is ours by the file it is on: a lock file moved away and made anew under the
// same name, then held by another process, is that process's, and refuses the write.
TEST_F(ZbiorPosix, BlokadaPodTaSamaNazwaToInnyPlik) {
  czas_alarmu = 1;
  zapisz_czas();
  ASSERT_EQ(blad_zapisu, 0);
  fs::rename(nazwa_blokady, std::string(nazwa_blokady) + ".stara");
  int do_rodzica[2];
  ASSERT_EQ(::pipe(do_rodzica), 0);
  const pid_t dziecko = ::fork();
  if (dziecko == 0) {
    const bool dobrze = konsola::zapisz_plik(nazwa_zbioru, "2").stan == konsola::Zapis::udany;
    [[maybe_unused]] const ssize_t w = ::write(do_rodzica[1], dobrze ? "1" : "0", 1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(do_rodzica[0], &c, 1), 1);
  ASSERT_EQ(c, '1') << "the new lock file is free: the other process takes it";
  czas_alarmu = 3;
  zapisz_czas();
  ::kill(dziecko, SIGKILL);
  ::waitpid(dziecko, nullptr, 0);
  ::close(do_rodzica[0]);
  ::close(do_rodzica[1]);
  EXPECT_EQ(wynik_zapisu.stan, konsola::Zapis::zajety);
  EXPECT_EQ(wynik_zapisu.pid, static_cast<long>(dziecko));
  EXPECT_EQ(zbior(), "2");
}

// Created by root in another user's directory (sudo budzik where that user has no file
// yet), the file and its lock are that user's: a root-owned file would keep the user's
// own budzik from ever storing an alarm there.
TEST_F(ZbiorPosix, NowyPlikRootaWCudzymKataloguNalezyDoWlasciciela) {
  TYLKO_ROOT();
  ASSERT_EQ(::chown(".", inny, wlasciciel), 0);
  czas_alarmu = 1797307499;
  zapisz_czas();
  EXPECT_EQ(blad_zapisu, 0);
  for (const char* nazwa : {nazwa_zbioru, nazwa_blokady}) {
    SCOPED_TRACE(nazwa);
    const struct stat st = lstat_(nazwa);
    EXPECT_EQ(st.st_uid, inny);
    EXPECT_EQ(st.st_gid, wlasciciel);
  }
  EXPECT_EQ(zbior(), "1797307499");
}

// One writer per file: while another process holds it, a write is refused as such,
// naming that process, and the file keeps that process's number; once it has ended
// (killed, so it never let go itself), the next write goes through.
TEST_F(ZbiorPosix, JedenPiszacyNaRaz) {
  int do_rodzica[2];
  int do_dziecka[2];
  ASSERT_EQ(::pipe(do_rodzica), 0);
  ASSERT_EQ(::pipe(do_dziecka), 0);
  const pid_t dziecko = ::fork();
  if (dziecko == 0) {
    const bool dobrze = konsola::zapisz_plik(nazwa_zbioru, "1111111111").stan == konsola::Zapis::udany;
    [[maybe_unused]] const ssize_t w = ::write(do_rodzica[1], dobrze ? "1" : "0", 1);
    char c = 0;
    [[maybe_unused]] const ssize_t r = ::read(do_dziecka[0], &c, 1);  // held until killed
    ::_exit(0);
  }
  char odpowiedz = 0;
  ASSERT_EQ(::read(do_rodzica[0], &odpowiedz, 1), 1);
  ASSERT_EQ(odpowiedz, '1') << "the first writer is never refused";

  czas_alarmu = 1797307499;
  zapisz_czas();
  EXPECT_EQ(blad_zapisu, 1);
  EXPECT_EQ(wynik_zapisu.stan, konsola::Zapis::zajety);
  EXPECT_EQ(wynik_zapisu.pid, static_cast<long>(dziecko));
  EXPECT_EQ(powod(wynik_zapisu), "zapisuje go inny budzik (pid " + std::to_string(dziecko) + ")");
  EXPECT_EQ(zbior(), "1111111111");

  ::kill(dziecko, SIGKILL);
  int status = 0;
  ::waitpid(dziecko, &status, 0);
  zapisz_czas();
  EXPECT_EQ(blad_zapisu, 0) << "decided at each write: the holder is gone";
  EXPECT_EQ(zbior(), "1797307499");
  for (const int fd : {do_rodzica[0], do_rodzica[1], do_dziecka[0], do_dziecka[1]}) ::close(fd);
}

}  // namespace
