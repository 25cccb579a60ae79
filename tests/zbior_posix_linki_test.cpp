// Links and names that are not plain files, at the alarm file's name and beside it.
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

namespace {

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

}  // namespace
