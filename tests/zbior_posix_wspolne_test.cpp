// Whose the file is: root in another user's directory, shared directories with other
// users' links, files and lock files, and one writer per file among several programs.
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
