// The alarm file among other programs and a slow disk: several budziks in one
// directory, a disk that takes seconds to flush, a directory turned read-only under the
// running program. The alarm is never late, nothing is lost without a word.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"
#include "tests/pliki.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A sanitized build's leak check at exit stops the process's threads with ptrace, which
// cannot work under strace, nor in a process that setpriv has made another user's.
// The leak check is left out there; the rest of the sanitizers stay.
std::map<std::string, std::string> bez_sprawdzania_wyciekow(std::map<std::string, std::string> s) {
  s["ASAN_OPTIONS"] = (s.count("ASAN_OPTIONS") != 0 ? s["ASAN_OPTIONS"] + ":" : "") + "detect_leaks=0";
  return s;
}

// The program with every flush of the disk held three seconds, as a slow or hung
// network home directory holds it.
std::vector<std::string> z_wolnym_dyskiem(std::vector<std::string> polecenie) {
  polecenie.insert(polecenie.begin(), {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync,fdatasync",
                                       "-e", "inject=fsync,fdatasync:delay_enter=3000000"});
  return polecenie;
}

// The temporary files of the alarm file's writer in a directory (its lock left out).
std::vector<std::string> pliki_tymczasowe(const fs::path& katalog) {
  std::vector<std::string> nazwy;
  for (const auto& n : nazwy_bez_blokady(katalog)) {
    if (n.rfind(".czas_alarmu.txt.", 0) == 0) nazwy.push_back(n);
  }
  return nazwy;
}

// The alarm's first bell comes at its moment, while the file's reset to 0 waits for the
// disk beside it; the file holds 0 once the disk has answered.
TEST(Dysk, AlarmNieCzekaNaDysk) {
  Katalog k;
  const AlarmNaZegarze alarm(k);
  Terminal t(z_wolnym_dyskiem(sciezka_budzika()), k.sciezka(), bez_sprawdzania_wyciekow(alarm.srodowisko()));
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 60s)) << t.ekran();

  // However long the start took: the moment is now two seconds ahead of the faked clock.
  alarm.przed_momentem(2);
  // The bell comes while the reset's flush is still held: it never waited for the disk.
  ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 30s)) << t.ekran();
  EXPECT_NE(k.zbior(), "0") << "the disk has not answered yet";
  EXPECT_TRUE(t.czekaj_na([&] { return k.zbior() == "0"; }, 30s)) << "the reset lands once the disk answers";
  t.wyslij("p");  // silences it, and the start menu takes it: the program ends
  const int status = t.czekaj_na_koniec(30s);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Every write waits for a disk that holds each flush three seconds, and none holds the
// program: each screen comes, and each key is answered, while the write before it is
// still under way (the file not yet changed); the file is right once the disk answers.
TEST(Dysk, ZadenZapisNieWstrzymujeEkranuIKlawiszy) {
  {
    SCOPED_TRACE("a fresh start");
    Katalog k;
    Terminal t(z_wolnym_dyskiem(sciezka_budzika()), k.sciezka(), bez_sprawdzania_wyciekow(k.srodowisko()));
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, 60s)) << t.ekran();
    EXPECT_FALSE(k.jest_zbior()) << "the start's 0 still waits for the disk";
    t.wyslij("a");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
    EXPECT_FALSE(k.jest_zbior()) << "a key answered meanwhile";
    EXPECT_TRUE(zbior_bedzie(t, k, "0", 30s)) << k.zbior();
  }
  {
    SCOPED_TRACE("an alarm from the command line, replacing a pending one");
    Katalog k;
    const std::string stary = std::to_string(teraz_utc() + korekta_zegara + 7200);
    k.zapisz_zbior(stary);
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), {"-o", "0:10", "--replace"});
    Terminal t(z_wolnym_dyskiem(polecenie), k.sciezka(), bez_sprawdzania_wyciekow(k.srodowisko()));
    ASSERT_TRUE(t.czekaj_na(
        [&] { return t.komorki(10, 3, 20) == naglowek_odliczania && pokazane_sekundy(t) > 590; }, 60s))
        << t.ekran();
    EXPECT_EQ(k.zbior(), stary) << "the countdown came while its write waits for the disk";
    EXPECT_EQ(t.komorki(10, 8, 10), std::string(10, ' ')) << "nothing said replaced before it is stored";
    // Said as soon as the disk has the new alarm, not before.
    ASSERT_TRUE(t.czekaj_na_tekst(10, 8, "Zastapiono alarm na ", 30s)) << t.ekran();
    EXPECT_NE(k.zbior(), stary);
    EXPECT_NE(moment_w_zbiorze(t, k), 0);
  }
  {
    SCOPED_TRACE("A S");
    Katalog k;
    const AlarmNaZegarze alarm(k);
    Terminal t(z_wolnym_dyskiem(sciezka_budzika()), k.sciezka(), bez_sprawdzania_wyciekow(alarm.srodowisko()));
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 60s)) << t.ekran();
    t.wyslij("xas");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
    t.wyslij("o");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
    EXPECT_EQ(k.zbior(), std::to_string(alarm.moment)) << "the deletion still waits for the disk";
    EXPECT_TRUE(zbior_bedzie(t, k, "0", 30s)) << k.zbior();
  }
}

// K D a few seconds before the moment: the continuation's write still waits for the
// disk when the moment comes, and the first bell is on time all the same; the file ends
// at 0.
TEST(Dysk, KontynuacjaTuzPrzedMomentemNieSpozniaAlarmu) {
  Katalog k;
  const AlarmNaZegarze alarm(k);
  Terminal t(z_wolnym_dyskiem(sciezka_budzika()), k.sciezka(), bez_sprawdzania_wyciekow(alarm.srodowisko()));
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 60s)) << t.ekran();
  alarm.przed_momentem(6);
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) <= 6; })) << t.ekran();
  t.wyslij("x");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
  t.wyslij("kd");
  ASSERT_TRUE(t.czekaj_na([&] { return t.komorki(10, 3, 20) == naglowek_odliczania && pokazane_sekundy(t) > 0; }))
      << t.ekran();
  // However long that took: the moment is now two seconds ahead of the faked clock.
  alarm.przed_momentem(2);
  // The bell comes while the writes queued before it (the continuation's, then the
  // reset) still wait for the disk: it waited for neither.
  ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 30s)) << t.ekran();
  EXPECT_NE(k.zbior(), "0") << "the disk has not answered yet";
  EXPECT_TRUE(zbior_bedzie(t, k, "0", 30s)) << k.zbior();
  t.wyslij("p");
  EXPECT_EQ(t.czekaj_na_koniec(30s), 0);
}

// A quit while a write hangs longer than the quit will wait: the program ends anyway,
// says so, leaves no temporary file, and the file as it was.
TEST(Dysk, WyjscieNieCzekaNaZawieszonyDysk) {
  Katalog k;
  const std::string stary = std::to_string(teraz_utc() + korekta_zegara + 7200);
  k.zapisz_zbior(stary);
  std::vector<std::string> polecenie = sciezka_budzika();
  polecenie.insert(polecenie.end(), {"-o", "0:10", "--zastap"});
  // Each flush held 9 s: past the 5 s a quit waits.
  polecenie.insert(polecenie.begin(), {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync",
                                       "-e", "inject=fsync:delay_enter=9000000"});
  Terminal t(polecenie, k.sciezka(), bez_sprawdzania_wyciekow(k.srodowisko()));
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 60s)) << t.ekran();
  t.wyslij("xp");
  const std::string linia = "budzik: zapis czas_alarmu.txt nie skonczyl sie w 5 s - koniec bez czekania";
  ASSERT_TRUE(t.czekaj_na([&] { return t.ekran().find(linia) != std::string::npos; }, 30s)) << t.ekran();
  // Told while the disk still held the write: the old alarm stands, whole, and the
  // write's temporary file is gone with the program.
  EXPECT_EQ(k.zbior(), stary);
  EXPECT_EQ(pliki_tymczasowe(k.sciezka()), std::vector<std::string>{});
  // strace lets go of the program once the held flush is over.
  const int status = t.czekaj_na_koniec(30s);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
  EXPECT_EQ(k.zbior(), stary);
}

// An ending signal while a write waits for the disk: the old number stays and the write's
// temporary file goes with the process.
TEST(Dysk, SygnalWTrakcieZapisuUsuwaPlikTymczasowy) {
  Katalog k;
  const AlarmNaZegarze alarm(k);
  Terminal t(z_wolnym_dyskiem(sciezka_budzika()), k.sciezka(), bez_sprawdzania_wyciekow(alarm.srodowisko()));
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 60s)) << t.ekran();
  alarm.przed_momentem(1);
  // The reset to 0 has begun: its temporary file stands while the flush is held.
  ASSERT_TRUE(t.czekaj_na([&] { return !pliki_tymczasowe(k.sciezka()).empty(); }, 30s)) << t.ekran();
  // To the program itself, not to strace, which runs it.
  std::ifstream dzieci("/proc/" + std::to_string(t.pid()) + "/task/" + std::to_string(t.pid()) + "/children");
  pid_t budzik = 0;
  ASSERT_TRUE(dzieci >> budzik);
  ASSERT_EQ(::kill(budzik, SIGTERM), 0);
  t.czekaj_na_koniec(30s);
  EXPECT_EQ(pliki_tymczasowe(k.sciezka()), std::vector<std::string>{});
  EXPECT_EQ(k.zbior(), std::to_string(alarm.moment)) << "the old number, whole";
}

// Three budziks in one directory: only the first to write the file stores to it, the
// others' countdowns say who holds it, and what the file holds after everyone quits is
// the holder's alarm. Once the holder is killed, the next write of another goes through.
// Three budziks started in one directory, the first holding the file from its start's
// write, then each given an alarm in turn: 10, 20 and 30 minutes.
void trzy_budziki_z_alarmami(const Katalog& k, std::vector<std::unique_ptr<Terminal>>& t) {
  for (int i = 0; i < 3; ++i) {
    t.push_back(std::make_unique<Terminal>(sciezka_budzika(), k.sciezka(), k.srodowisko()));
    ASSERT_TRUE(t.back()->czekaj_na_tekst(10, 10, menu_startowe, 30s)) << t.back()->ekran();
    if (i == 0) {
      // The first took the file with its start's write: the lock beside it names it.
      const auto trzyma = [&] { return tresc(k.sciezka() / ".czas_alarmu.txt.lock") == std::to_string(t[0]->pid()); };
      ASSERT_TRUE(t[0]->czekaj_na(trzyma)) << tresc(k.sciezka() / ".czas_alarmu.txt.lock");
    }
  }
  for (int i = 0; i < 3; ++i) {
    Terminal& ti = *t[static_cast<std::size_t>(i)];
    do_pytania_o_godziny(ti);
    if (::testing::Test::HasFatalFailure()) return;
    ti.wyslij("0\n" + std::to_string(10 * (i + 1)) + "\n");
    ASSERT_TRUE(ti.czekaj_na([&] { return pokazane_sekundy(ti) > 0; })) << ti.ekran();
  }
}

TEST(Dysk, TrzyBudzikiWJednymKatalogu) {
  Katalog k;
  std::vector<std::unique_ptr<Terminal>> t;
  trzy_budziki_z_alarmami(k, t);
  if (HasFatalFailure()) return;
  const std::string zajety = "Plik zajety: inny budzik (pid " + std::to_string(t[0]->pid()) +
                             ") - alarm nie przetrwa wyjscia (P)";
  const std::int64_t pierwszy = moment_w_zbiorze(*t[0], k);
  EXPECT_NEAR(static_cast<double>(pierwszy), static_cast<double>(teraz_utc() + korekta_zegara + 600), 5);
  EXPECT_EQ(t[0]->komorki(10, 7, 71), std::string(71, ' ')) << "the holder stores its alarm";
  for (std::size_t i = 1; i < 3; ++i) EXPECT_TRUE(t[i]->czekaj_na_tekst(10, 7, zajety)) << t[i]->ekran();

  // The holder dies without a chance to let go: the second takes the file at its next
  // write, a continuation.
  t[0]->sygnal(SIGKILL);
  t[0]->czekaj_na_koniec();
  t[1]->wyslij("x");
  ASSERT_TRUE(t[1]->czekaj_na_tekst(10, 10, menu_przerwania)) << t[1]->ekran();
  t[1]->wyslij("kc");
  EXPECT_TRUE(t[1]->czekaj_na([&] {
    return t[1]->komorki(10, 3, 20) == naglowek_odliczania && t[1]->komorki(10, 7, 71) == std::string(71, ' ') &&
           k.zbior() != std::to_string(pierwszy);
  })) << "stored now\n" << t[1]->ekran();
  const std::int64_t drugi = std::stoll(k.zbior());
  EXPECT_NEAR(static_cast<double>(drugi), static_cast<double>(teraz_utc() + korekta_zegara + 1200), 5);

  // The third quits: it was never able to store, and says so; the holder it met at its
  // last write has ended, and is not named as if it still held the file. The file keeps
  // the second's alarm, which the second then quits with.
  t[2]->wyslij("xp");
  EXPECT_EQ(t[2]->czekaj_na_koniec(), 0);
  const std::string linia =
      "budzik: nie mozna zapisac czas_alarmu.txt (zapisywal go inny budzik, gdy alarm ustawiono) - alarm nie "
      "zostal zachowany";
  EXPECT_EQ(t[2]->komorki(1, 11, static_cast<int>(linia.size())), linia) << t[2]->ekran();
  t[1]->wyslij("xp");
  EXPECT_EQ(t[1]->czekaj_na_koniec(), 0);
  EXPECT_EQ(std::stoll(k.zbior()), drugi);
}

// Three budziks in one directory; the holder quits first, its alarm kept in the file.
// The others' lines stop naming it once it has ended, and each quit says truly why its
// own alarm was not stored; the file keeps the holder's alarm.
TEST(Dysk, WlascicielKonczyPierwszy) {
  Katalog k;
  std::vector<std::unique_ptr<Terminal>> t;
  trzy_budziki_z_alarmami(k, t);
  if (HasFatalFailure()) return;
  ASSERT_NE(moment_w_zbiorze(*t[0], k), 0);
  const std::string pierwszy = k.zbior();
  const std::string z_pid = "Plik zajety: inny budzik (pid " + std::to_string(t[0]->pid()) + ")";
  for (std::size_t i = 1; i < 3; ++i) ASSERT_TRUE(t[i]->czekaj_na_tekst(10, 7, z_pid)) << t[i]->ekran();
  t[0]->wyslij("xp");
  EXPECT_EQ(t[0]->czekaj_na_koniec(), 0);
  const std::string bez_pid = "Plik zajety: inny budzik - alarm nie przetrwa wyjscia (P)";
  EXPECT_TRUE(t[2]->czekaj_na_tekst(10, 7, bez_pid + std::string(71 - bez_pid.size(), ' '))) << t[2]->ekran();
  const std::string linia =
      "budzik: nie mozna zapisac czas_alarmu.txt (zapisywal go inny budzik, gdy alarm ustawiono) - alarm nie "
      "zostal zachowany";
  for (std::size_t i = 1; i < 3; ++i) {
    t[i]->wyslij("xp");
    EXPECT_EQ(t[i]->czekaj_na_koniec(), 0);
    EXPECT_NE(t[i]->ekran().find(linia), std::string::npos) << t[i]->ekran();
    EXPECT_EQ(t[i]->ekran().find("(pid "), std::string::npos) << t[i]->ekran();
  }
  EXPECT_EQ(k.zbior(), pierwszy) << "the holder's alarm kept";
}

// Two budziks in one directory, the first holding the file. An alarm the second is given
// on its command line is refused: it never says it replaced the pending one, which the
// file still holds, and says why. When both ring for one alarm, the holder's reset to 0
// is no failure of the second's: the file holds no alarm, and nothing says it does.
TEST(Dysk, DrugiBudzikMowiTylkoPrawde) {
  Katalog k;
  const fs::path zegar_0 = k.sciezka() / "zegar_0";
  const fs::path zegar_1 = k.sciezka() / "zegar_1";
  przestaw_zegar(zegar_0, 0);
  przestaw_zegar(zegar_1, 0);
  Terminal t0(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), czas_z_pliku(zegar_0)));
  do_pytania_o_godziny(t0);
  if (HasFatalFailure()) return;
  t0.wyslij("0\n10\n");
  const std::int64_t moment = moment_w_zbiorze(t0, k);
  ASSERT_NE(moment, 0);
  {
    SCOPED_TRACE("a refused alarm from the command line");
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), {"-o", "0:05", "--zastap"});
    Terminal t(polecenie, k.sciezka(), k.srodowisko());
    const std::string zajety = "Plik zajety: inny budzik (pid " + std::to_string(t0.pid()) + ")";
    ASSERT_TRUE(t.czekaj_na_tekst(10, 7, zajety)) << t.ekran();
    EXPECT_EQ(t.komorki(10, 8, 71), std::string(71, ' ')) << "no 'Zastapiono': the old alarm is still stored";
    EXPECT_EQ(k.zbior(), std::to_string(moment));
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
  }
  SCOPED_TRACE("both ring for one alarm");
  Terminal t1(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), czas_z_pliku(zegar_1)));
  ASSERT_TRUE(t1.czekaj_na([&] { return pokazane_sekundy(t1) > 0; })) << t1.ekran();
  przestaw_zegar(zegar_0, moment - korekta_zegara - teraz_utc() - 1);
  ASSERT_TRUE(t0.czekaj_na([&] { return t0.dzwonki() > 0; }, 30s));
  ASSERT_TRUE(zbior_bedzie(t0, k, "0")) << "the holder's reset";
  przestaw_zegar(zegar_1, moment - korekta_zegara - teraz_utc() - 1);
  ASSERT_TRUE(t1.czekaj_na([&] { return t1.dzwonki() > 0; }, 30s));
  t1.wyslij("x");
  ASSERT_TRUE(t1.czekaj_na_tekst(10, 10, menu_startowe)) << t1.ekran();
  t1.wyslij("p");
  EXPECT_EQ(t1.czekaj_na_koniec(), 0);
  EXPECT_EQ(t1.ekran().find("nadal zawiera"), std::string::npos) << t1.ekran();
  EXPECT_EQ(k.zbior(), "0");
  t0.wyslij("p");
  EXPECT_EQ(t0.czekaj_na_koniec(), 0);
}

// The directory turned read-only under a running program (run as nobody: permissions
// do not bind root). A deletion and an alarm that rang cannot set the file back to 0:
// the next screen says the file still holds the old alarm and why, and so does
// standard error after a quit.
TEST(Dysk, NieudaneZerowanieJestZgloszone) {
  for (const bool po_dzwonieniu : {false, true}) {
    SCOPED_TRACE(po_dzwonieniu ? "after the alarm rang" : "after A S");
    Katalog k;
    // The clock in a folder of its own, which the test may still write once the
    // program's directory is read-only.
    fs::create_directory(k.sciezka() / "czas");
    const fs::path zegar = k.sciezka() / "czas" / "zegar";
    przestaw_zegar(zegar, 0);
    // The clock library is loaded into the program alone, after setpriv has made it
    // nobody: loaded into setpriv, still root, it would make shared memory nobody could
    // not open.
    auto zegar_programu = czas_z_pliku(zegar);
    const JakoNikt nikt;
    nikt.oddaj(k.sciezka());
    const std::vector<std::string> polecenie =
        nikt.polecenie({"/usr/bin/env", "LD_PRELOAD=" + zegar_programu["LD_PRELOAD"]});
    zegar_programu.erase("LD_PRELOAD");
    std::int64_t moment = teraz_utc() + korekta_zegara + 600;
    if (po_dzwonieniu) {
      k.zapisz_zbior(std::to_string(moment));
      ::chmod(k.sciezka().c_str(), 0555);
    }
    Terminal t(polecenie, k.sciezka(), bez_sprawdzania_wyciekow(polacz(k.srodowisko(), zegar_programu)));
    if (po_dzwonieniu) {
      ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 30s)) << t.ekran();
      przestaw_zegar(zegar, moment - korekta_zegara - teraz_utc() - 1);
      ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 30s));
      t.wyslij("x");
      ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
    } else {
      do_pytania_o_godziny(t);
      if (HasFatalFailure()) return;
      t.wyslij("0\n10\n");
      ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
      moment = moment_w_zbiorze(t, k);
      ASSERT_NE(moment, 0) << k.zbior();
      ::chmod(k.sciezka().c_str(), 0555);
      t.wyslij("xas");
      ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
    }
    // The program's clock: stepped to the moment when it rang, the real one otherwise.
    const std::int64_t dzis = po_dzwonieniu ? moment : teraz_utc() + korekta_zegara;
    EXPECT_TRUE(t.czekaj_na_tekst(10, 14, nadal_zawiera + chwila_na_ekranie(moment, dzis))) << t.ekran();
    EXPECT_TRUE(t.czekaj_na_tekst(10, 15, nie_mozna_skasowac + "brak prawa zapisu")) << t.ekran();
    // The lines below the menu leave the cursor where the menu did, after its text.
    const std::string& menu = po_dzwonieniu ? menu_startowe : menu_trybu;
    EXPECT_EQ(t.kursor(), std::make_pair(10 + static_cast<int>(menu.size()), 10));
    if (po_dzwonieniu) {
      // Said once: the file read back (1, 2 s after) finds the same, and nothing is sent
      // again.
      const auto ile_razy = [&] {
        const std::string& w = t.wszystko_wypisane();
        int n = 0;
        for (std::size_t i = w.find(nadal_zawiera); i != std::string::npos; i = w.find(nadal_zawiera, i + 1)) ++n;
        return n;
      };
      EXPECT_FALSE(t.czekaj_na([&] { return ile_razy() > 1; }, 3500ms)) << ile_razy() << " times";
      t.wyslij("p");
    } else {
      t.wyslij("o");  // the entry screen says it too; Ctrl+D there is no end of input
      EXPECT_TRUE(t.czekaj_na_tekst(10, 14, nadal_zawiera + chwila_na_ekranie(moment, dzis))) << t.ekran();
      t.wyslij("\x04");
      EXPECT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
      t.sygnal(SIGTERM);
    }
    const int status = t.czekaj_na_koniec();
    if (!po_dzwonieniu) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      const std::string linia =
          "budzik: czas_alarmu.txt nadal zawiera alarm na " + chwila_na_ekranie(moment, dzis) + " (brak prawa zapisu)";
      EXPECT_NE(t.ekran().find(linia), std::string::npos) << t.ekran();
    }
    EXPECT_EQ(std::stoll(k.zbior()), moment) << "the file as it was";
    ::chmod(k.sciezka().c_str(), 0700);
  }
}

}  // namespace
