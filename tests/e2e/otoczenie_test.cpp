// Hostile and unusual surroundings for the real program: links planted beside the
// alarm file, the file as a link, a pipe or a directory, a directory it may not write,
// two writers at once, every signal that ends a process, and a wall clock stepped
// either way. Nothing stored is lost and the terminal always comes back.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"
#include "tests/pliki_posix.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;


// From the start menu to a countdown of five minutes set with O.
void ustaw_piec_minut(Terminal& t) {
  do_pytania_o_godziny(t);
  t.wyslij("0\n5\n");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
}

TEST(Otoczenie, LinkPodstawionyObokZbioruNieJestRuszany) {
  for (const char* podstawiony : {"czas_alarmu.txt.tmp", "czas_alarmu.txt~", ".czas_alarmu.txt.tmp"}) {
    SCOPED_TRACE(podstawiony);
    Katalog k;
    const fs::path sekret = k.sciezka() / "sekret";
    std::ofstream(sekret) << "tajne";
    ::chmod(sekret.c_str(), 0600);
    ASSERT_EQ(::symlink(sekret.c_str(), (k.sciezka() / podstawiony).c_str()), 0);
    Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
    EXPECT_TRUE(zbior_bedzie(t, k, "0")) << k.zbior();
    EXPECT_EQ(tresc(sekret), "tajne");
    EXPECT_EQ(lstat_(sekret).st_mode & 07777, 0600u);
    EXPECT_TRUE(S_ISREG(lstat_(k.sciezka() / "czas_alarmu.txt").st_mode));
  }
}

TEST(Otoczenie, ZbiorJakoLinkDostajeZapisANieZnika) {
  Katalog k;
  fs::create_directory(k.sciezka() / "dane");
  std::ofstream(k.sciezka() / "dane" / "czas.txt") << "5";
  ASSERT_EQ(::symlink("dane/czas.txt", (k.sciezka() / "czas_alarmu.txt").c_str()), 0);
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ustaw_piec_minut(t);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(t.czekaj_na([&] { return tresc(k.sciezka() / "dane" / "czas.txt").size() > 1; }));
  const std::int64_t zapisany = std::stoll(tresc(k.sciezka() / "dane" / "czas.txt"));
  EXPECT_NEAR(static_cast<double>(zapisany), static_cast<double>(teraz_utc() + korekta_zegara + 300), 3);
  EXPECT_TRUE(S_ISLNK(lstat_(k.sciezka() / "czas_alarmu.txt").st_mode)) << "the link stays a link";
  EXPECT_EQ(t.komorki(10, 7, 70), std::string(70, ' ')) << "stored, so no warning";
}

TEST(Otoczenie, NazwanyPotokNieWstrzymujeStartu) {
  Katalog k;
  ASSERT_EQ(::mkfifo((k.sciezka() / "czas_alarmu.txt").c_str(), 0644), 0);
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  EXPECT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, 5s)) << t.ekran();
  EXPECT_TRUE(S_ISFIFO(lstat_(k.sciezka() / "czas_alarmu.txt").st_mode));
}

// Where the moment cannot be stored, the countdown says so, and leaving with P says it
// again once the terminal is back.
TEST(Otoczenie, NiezapisanyAlarmJestZgloszony) {
  const struct {
    const char* opis;
    bool katalog_tylko_do_odczytu;
    const char* powod;
  } przypadki[] = {{"a directory named czas_alarmu.txt", false, "to nie jest zwykly plik"},
                   {"a read-only directory", true, "brak prawa zapisu"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Katalog k;
    const JakoNikt nikt;
    std::vector<std::string> polecenie = sciezka_budzika();
    if (p.katalog_tylko_do_odczytu) {
      k.zapisz_zbior("0");
      ::chmod(k.sciezka().c_str(), 0555);
      polecenie = nikt.polecenie();
    } else {
      fs::create_directory(k.sciezka() / "czas_alarmu.txt");
    }
    Terminal t(polecenie, k.sciezka(), k.srodowisko());
    ustaw_piec_minut(t);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(t.czekaj_na_tekst(10, 7, nie_zapisano)) << t.ekran();
    t.wyslij("x");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
    t.wyslij("p");
    const int status = t.czekaj_na_koniec();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string linia =
        std::string("budzik: nie mozna zapisac czas_alarmu.txt (") + p.powod + ") - alarm nie zostal zachowany";
    EXPECT_EQ(t.komorki(1, 11, static_cast<int>(linia.size()) + 1), linia + " ") << t.ekran();
    ::chmod(k.sciezka().c_str(), 0700);
  }
}

// Two programs in one directory, each writing its own number again and again: the file
// always holds one of them whole. Only one of them may write while both run: the other
// is refused as soon as the first holds the file (unless the first was done before the
// second began).
TEST(Otoczenie, DwaProcesyPiszaceNarazZostawiajaCalaLiczbe) {
  Katalog k;
  k.zapisz_zbior("0");
  const std::set<std::string> dozwolone = {"0", "1111111111", "2111111111"};
  std::vector<pid_t> piszace;
  for (const char* liczba : {"1111111111", "2111111111"}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(k.sciezka().c_str()) != 0) ::_exit(126);
      ::execl(BUDZIK_ZAPISYWACZ, "zapisywacz", liczba, "400", nullptr);
      ::_exit(127);
    }
    piszace.push_back(pid);
  }
  int odczyty = 0;
  int zakonczone = 0;
  std::vector<int> statusy;
  const auto koniec = std::chrono::steady_clock::now() + 60s;
  while (zakonczone < 2 && std::chrono::steady_clock::now() < koniec) {
    const std::string t = k.zbior();
    ++odczyty;
    ASSERT_TRUE(dozwolone.count(t) == 1) << "read " << odczyty << ": \"" << t << '"';
    for (pid_t& pid : piszace) {
      int status = 0;
      if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
        statusy.push_back(status);
        pid = -1;
        ++zakonczone;
      }
    }
  }
  ASSERT_EQ(zakonczone, 2) << "both writers finished in time";
  int udane = 0;
  for (const int s : statusy) {
    ASSERT_TRUE(WIFEXITED(s) && (WEXITSTATUS(s) == 0 || WEXITSTATUS(s) == 3)) << s;
    udane += WEXITSTATUS(s) == 0 ? 1 : 0;
  }
  EXPECT_GE(udane, 1) << "the first writer is never refused";
  EXPECT_TRUE(k.zbior() == "1111111111" || k.zbior() == "2111111111") << k.zbior();
  const std::set<std::string> nazwy = nazwy_bez_blokady(k.sciezka());
  EXPECT_EQ(nazwy.count("czas_alarmu.txt"), 1u);
  for (const auto& n : nazwy) EXPECT_EQ(n.find("czas_alarmu.txt."), std::string::npos) << "left behind: " << n;
}

// Every signal whose default action ends a process, sent during a countdown: the
// terminal comes back, the cursor shown at the start of the row under the countdown, the
// program ends by that very signal, and the stored moment stays. One case a signal, so
// each start of the program has its own time limit.
class KazdySygnal : public ::testing::TestWithParam<int> {};

TEST_P(KazdySygnal, KonczacyOddajeTerminal) {
  const int nr = GetParam();
  Katalog k;
  const std::string moment = std::to_string(teraz_utc() + korekta_zegara + 600);
  k.zapisz_zbior(moment);
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), {{"ASAN_OPTIONS", "handle_abort=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:disable_coredump=1"}}));
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0 && !t.kursor_widoczny(); })) << t.ekran();
  t.sygnal(nr);
  sprawdz_koniec_od_sygnalu(t, nr);
  if (HasFatalFailure()) return;
  EXPECT_EQ(t.kursor(), std::make_pair(1, 5)) << "a fresh line under the countdown";
  EXPECT_EQ(k.zbior(), moment);
}

INSTANTIATE_TEST_SUITE_P(Otoczenie, KazdySygnal,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM,
                                           SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGSYS, SIGTRAP, SIGSEGV,
                                           SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGRTMIN, SIGRTMIN + 1, SIGRTMAX),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return i.param >= SIGRTMIN ? "SIGRTMIN_" + std::to_string(i.param - SIGRTMIN)
                                                      : std::string("SIG") + sigabbrev_np(i.param);
                         });

// The wall clock set back or forward during a countdown, a resize coming with each step:
// the time left on the screen follows within a second or two, never frozen for the
// length of the step (five minutes at the least).
TEST(Otoczenie, SkokZegaraWObieStrony) {
  Katalog k;
  const fs::path przesuniecie = k.sciezka() / "przesuniecie";
  przestaw_zegar(przesuniecie, 0);
  k.zapisz_zbior(std::to_string(teraz_utc() + korekta_zegara + 1200));
  const auto zegar = czas_z_pliku(przesuniecie);
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), zegar));
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  const std::int64_t koniec_utc = teraz_utc() + pokazane_sekundy(t);
  for (const int krok : {-300, 120, -7200}) {
    SCOPED_TRACE(krok);
    przestaw_zegar(przesuniecie, krok);
    // A wake that is no key comes with the step: the wait still ends at the next
    // second of the stepped clock.
    t.zmien_rozmiar(t.kolumny() == 120 ? 100 : 120, 30);
    // Time left = the moment minus the faked clock.
    EXPECT_TRUE(t.czekaj_na(
        [&] {
          const std::int64_t oczekiwane = koniec_utc - (teraz_utc() + krok);
          const int widac = pokazane_sekundy(t);
          return widac >= oczekiwane - 2 && widac <= oczekiwane + 1;
        },
        10s))
        << t.ekran();
  }
}

}  // namespace
