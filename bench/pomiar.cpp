// What a countdown costs: budzik against a reference that spins, the least countdown
// written plainly (bench/minimalny.cpp: poll to the next second, one write) and tty-clock
// where it is installed, each run in a pseudo-terminal and read through a terminal
// emulator, measured side by side in one run.
//
//   pomiar [seconds of countdown] [file for the results table]
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

double teraz_s() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// CPU time, in nanoseconds, summed over the process's threads.
double cpu_ns(pid_t pid) { return koszt_procesu(pid).cpu_ns; }

double szczyt_rss_mib(pid_t pid) {
  std::ifstream we("/proc/" + std::to_string(pid) + "/status");
  for (std::string linia; std::getline(we, linia);) {
    if (linia.rfind("VmHWM:", 0) == 0) return std::stod(linia.substr(6)) / 1024.0;
  }
  return NAN;
}

// Proportional set size: the process's share of the pages it maps, its own whole.
double pss_mib(pid_t pid) {
  std::ifstream we("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string linia; std::getline(we, linia);) {
    if (linia.rfind("Pss:", 0) == 0) return std::stod(linia.substr(4)) / 1024.0;
  }
  return NAN;
}

double rss_mib(pid_t pid) {
  std::ifstream we("/proc/" + std::to_string(pid) + "/status");
  for (std::string linia; std::getline(we, linia);) {
    if (linia.rfind("VmRSS:", 0) == 0) return std::stod(linia.substr(6)) / 1024.0;
  }
  return NAN;
}

// The system calls a second the process makes over `sekund` seconds, counted by strace
// attached to it (after the CPU was measured: strace itself costs the process time).
double wywolan_na_s(Terminal& t, int sekund) {
  char wzor[] = "/tmp/budzik-pomiar-XXXXXX";
  const int fd = mkstemp(wzor);
  if (fd < 0) return NAN;
  close(fd);
  const std::string polecenie = "timeout " + std::to_string(sekund) + " strace -f -qq -o " + wzor + " -p " +
                                std::to_string(t.pid()) + " 2>/dev/null";
  std::FILE* strace = popen(polecenie.c_str(), "r");
  if (strace == nullptr) return NAN;
  t.czekaj_na([] { return false; }, std::chrono::seconds(sekund) + 200ms);
  pclose(strace);
  std::ifstream we(wzor);
  int wywolan = 0;
  for (std::string linia; std::getline(we, linia);) {
    // A call strace split in two is counted once; what it says of signals and exits not.
    if (linia.find("resumed>") != std::string::npos || linia.find("+++") != std::string::npos ||
        linia.find("---") != std::string::npos) {
      continue;
    }
    ++wywolan;
  }
  std::remove(wzor);
  return static_cast<double>(wywolan) / sekund;
}

double mediana(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// What the screen showed of the seconds, for any program measured.
struct WynikSekund {
  double bajtow_na_s = NAN;        // the screen's, without the title's
  double bajtow_tytulu_na_s = NAN;  // the window's title (OSC 2), apart
  double opoznienie_mediana_ms = NAN;
  double opoznienie_max_ms = NAN;
  int pominiete = 0;
  int powtorzone = 0;
  int zmian = 0;
};

struct Wynik : WynikSekund {
  double cpu_ms_na_minute = NAN;
  double wybudzen_na_s = NAN;
  double przelaczen_na_s = NAN;
  double klawisz_mediana_ms = NAN;
  double klawisz_max_ms = NAN;
  double rss_mib = NAN;
  double pss_mib = NAN;
  double wywolan_na_s = NAN;
  double start_mediana_ms = NAN;
  double start_cpu_ms = NAN;
};

// budzik.exe under wine: its own process, and wine's (the server, the console host and
// the services a prefix starts), told apart by the prefix in their environment.
struct WynikWine : WynikSekund {
  bool zmierzony = false;
  double cpu_exe_ms_na_minute = NAN;
  double cpu_wine_ms_na_minute = NAN;
};

std::vector<pid_t> procesy_prefiksu(const std::string& prefiks) {
  std::vector<pid_t> pidy;
  const std::string szukane = "WINEPREFIX=" + prefiks;
  if (DIR* d = opendir("/proc")) {
    while (dirent* w = readdir(d)) {
      const pid_t pid = static_cast<pid_t>(std::atoi(w->d_name));
      if (pid <= 0) continue;
      std::ifstream we("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
      std::string srodowisko((std::istreambuf_iterator<char>(we)), std::istreambuf_iterator<char>());
      if (srodowisko.find(szukane + '\0') != std::string::npos) pidy.push_back(pid);
    }
    closedir(d);
  }
  return pidy;
}

bool to_budzik_exe(pid_t pid) {
  std::ifstream we("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::string linia((std::istreambuf_iterator<char>(we)), std::istreambuf_iterator<char>());
  return linia.find("budzik.exe") != std::string::npos;
}

// Every change of the seconds on the screen, when it arrived (past the second it
// belongs to), and every byte the program sent meanwhile.
class Sekundy {
 public:
  explicit Sekundy(Terminal& t) : t_(t), od_(t.wszystko_wypisane().size()), ostatnio_(pokazane_sekundy(t)) {
    t.po_odczycie = [this, &t](std::size_t n) {
      bajty_ += n;
      const int teraz = pokazane_sekundy(t);
      if (teraz == ostatnio_ || teraz < 0) return;
      const double chwila = teraz_s();
      opoznienia_.push_back((chwila - std::floor(chwila)) * 1000.0);
      if (teraz != ostatnio_ - 1) (teraz < ostatnio_ ? pominiete_ : powtorzone_)++;
      ostatnio_ = teraz;
    };
  }
  void wpisz(WynikSekund& w, double czas) const {
    // The title's sequences (OSC 0 or 2 ... ST or BEL; wine's console sends OSC 0)
    // counted apart from the screen's.
    const std::string wypisane = t_.wszystko_wypisane().substr(od_);
    std::size_t tytul = 0;
    for (std::size_t p = wypisane.find("\x1b]"); p != std::string::npos; p = wypisane.find("\x1b]", p + 1)) {
      if (wypisane.compare(p + 2, 2, "0;") != 0 && wypisane.compare(p + 2, 2, "2;") != 0) continue;
      const std::size_t st = wypisane.find("\x1b\\", p);
      const std::size_t bel = wypisane.find('\a', p);
      const std::size_t koniec = std::min(st == std::string::npos ? st : st + 2, bel == std::string::npos ? bel : bel + 1);
      if (koniec == std::string::npos) break;
      tytul += koniec - p;
    }
    w.bajtow_tytulu_na_s = static_cast<double>(tytul) / czas;
    w.bajtow_na_s = static_cast<double>(bajty_ - std::min(tytul, bajty_)) / czas;
    w.zmian = static_cast<int>(opoznienia_.size());
    w.pominiete = pominiete_;
    w.powtorzone = powtorzone_;
    w.opoznienie_mediana_ms = mediana(opoznienia_);
    w.opoznienie_max_ms = opoznienia_.empty() ? NAN : *std::max_element(opoznienia_.begin(), opoznienia_.end());
  }

 private:
  const Terminal& t_;
  std::size_t od_;
  std::vector<double> opoznienia_;
  int ostatnio_;
  std::size_t bajty_ = 0;
  int pominiete_ = 0;
  int powtorzone_ = 0;
};

struct Program {
  std::string nazwa;
  std::vector<std::string> polecenie;
  bool budzik;  // reads its alarm from the file
};

Terminal uruchom(const Program& p, const Katalog& k, int sekund) {
  if (p.budzik) k.zapisz_zbior(std::to_string(static_cast<std::int64_t>(std::time(nullptr)) + 3600 + sekund + 30));
  return Terminal(p.polecenie, k.sciezka(), k.srodowisko());
}

void poczekaj_do_ulamka(double ulamek) {
  const double t = teraz_s();
  double cel = std::floor(t) + ulamek;
  if (cel <= t) cel += 1;
  const double czekaj = cel - t;
  timespec ts{static_cast<time_t>(czekaj), static_cast<long>((czekaj - std::floor(czekaj)) * 1e9)};
  nanosleep(&ts, nullptr);
}

// What the process cost over `sekund` seconds while its terminal was read, per minute
// and per second of the time that really passed; the writer's thread (any thread but
// the first) apart.
struct Okno {
  double czas = 0;
  double cpu_ms_na_minute = NAN;
  double wybudzen_na_s = NAN;
  double wywlaszczen_na_s = NAN;
  double wybudzen_pisarza_na_s = NAN;
};

Okno zmierz_okno(Terminal& t, int sekund) {
  const auto pisarz = [&] {
    double n = 0;
    for (const KosztWatku& kw : koszt_watkow(t.pid())) n += kw.tid != t.pid() ? kw.wybudzen : 0;
    return n;
  };
  const KosztWatku od = koszt_procesu(t.pid());
  const double pisarz_od = pisarz();
  const double start = teraz_s();
  t.czekaj_na([] { return false; }, std::chrono::seconds(sekund));
  Okno o;
  o.czas = teraz_s() - start;
  const KosztWatku po = koszt_procesu(t.pid());
  o.cpu_ms_na_minute = (po.cpu_ns - od.cpu_ns) / 1e6 * 60.0 / o.czas;
  o.wybudzen_na_s = (po.wybudzen - od.wybudzen) / o.czas;
  o.wywlaszczen_na_s = (po.wywlaszczen - od.wywlaszczen) / o.czas;
  o.wybudzen_pisarza_na_s = (pisarz() - pisarz_od) / o.czas;
  return o;
}

Wynik zmierz(const Program& p, int sekund) {
  Wynik w;
  Katalog k;

  // Start-up: from the start of the process to the countdown on the screen.
  std::vector<double> starty;
  std::vector<double> starty_cpu;
  for (int i = 0; i < 15; ++i) {
    if (p.budzik) k.zapisz_zbior(std::to_string(static_cast<std::int64_t>(std::time(nullptr)) + 3600 + sekund + 30));
    const auto t0 = std::chrono::steady_clock::now();
    Terminal t(p.polecenie, k.sciezka(), k.srodowisko());
    if (!t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 10s)) continue;
    starty.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    starty_cpu.push_back(cpu_ns(t.pid()) / 1e6);
  }
  w.start_mediana_ms = mediana(starty);
  w.start_cpu_ms = mediana(starty_cpu);

  Terminal t = uruchom(p, k, sekund);
  if (!t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 10s)) return w;
  poczekaj_do_ulamka(0.5);
  t.czekaj_na([] { return false; }, 1ms);

  // The steady countdown: every change of the seconds, when it reached the screen.
  Sekundy sekundy(t);
  const Okno o = zmierz_okno(t, sekund);
  w.cpu_ms_na_minute = o.cpu_ms_na_minute;
  w.wybudzen_na_s = o.wybudzen_na_s;
  w.przelaczen_na_s = o.wybudzen_na_s + o.wywlaszczen_na_s;
  sekundy.wpisz(w, o.czas);
  t.po_odczycie = nullptr;
  w.rss_mib = szczyt_rss_mib(t.pid());
  w.pss_mib = pss_mib(t.pid());
  w.wywolan_na_s = wywolan_na_s(t, std::min(sekund, 20));

  // A key to the interruption menu on the screen, away from the second's redraw.
  std::vector<double> klawisze;
  for (int i = 0; i < 10; ++i) {
    poczekaj_do_ulamka(0.4);
    t.czekaj_na([] { return false; }, 1ms);
    const auto t0 = std::chrono::steady_clock::now();
    t.wyslij("x");
    if (!t.czekaj_na_tekst(10, 10, "P - PRZERWANIE PROGRAMU", 2s)) break;
    klawisze.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    t.wyslij("k");
    t.czekaj_na([] { return false; }, 20ms);
    t.wyslij("c");
    t.czekaj_na([&] { return t.komorki(10, 10, 5) == "     " && pokazane_sekundy(t) > 0; }, 2s);
  }
  w.klawisz_mediana_ms = mediana(klawisze);
  w.klawisz_max_ms = klawisze.empty() ? NAN : *std::max_element(klawisze.begin(), klawisze.end());
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
  return w;
}

// A waiting state as a user reaches it, from an empty folder, so the program has
// written its file first: the CPU a minute, the wake-ups a second of the whole process
// and of the writer's thread alone.
struct WynikCzekania {
  double cpu_ms_na_minute = NAN;
  double wybudzen_na_s = NAN;
  double wybudzen_pisarza_na_s = NAN;
};

// A state reached: let its first second draw, then measure its window.
WynikCzekania zmierz_stan(Terminal& t, int sekund) {
  t.czekaj_na([] { return false; }, 500ms);
  const Okno o = zmierz_okno(t, sekund);
  return {o.cpu_ms_na_minute, o.wybudzen_na_s, o.wybudzen_pisarza_na_s};
}

WynikCzekania zmierz_czekanie(const std::vector<std::string>& argumenty, bool menu, int sekund) {
  WynikCzekania w;
  Katalog k;
  std::vector<std::string> polecenie{BUDZIK_PROGRAM};
  polecenie.insert(polecenie.end(), argumenty.begin(), argumenty.end());
  Terminal t(polecenie, k.sciezka(), k.srodowisko());
  const bool gotowy = menu ? t.czekaj_na_tekst(10, 10, "A - ALARM", 10s) && zbior_bedzie(t, k, "0")
                           : t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 10s) && moment_w_zbiorze(t, k) > 0;
  if (gotowy) w = zmierz_stan(t, sekund);
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
  return w;
}

// The start menu of a budzik whose alarm rang while another held the file (this
// benchmark, holding the lock beside it): the reset refused, the file read back still
// holding the alarm, the menu says so and has the writer read the file again each
// second.
WynikCzekania zmierz_nadal_zawiera(int sekund) {
  WynikCzekania w;
  Katalog k;
  const std::string blokada = (k.sciezka() / ".czas_alarmu.txt.lock").string();
  const int fd = open(blokada.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) return w;
  const std::string pid = std::to_string(static_cast<long>(getpid()));
  if (write(fd, pid.data(), pid.size()) != static_cast<ssize_t>(pid.size())) return w;
  k.zapisz_zbior(std::to_string(static_cast<std::int64_t>(std::time(nullptr)) + 3600 + 2));
  Terminal t({BUDZIK_PROGRAM}, k.sciezka(), k.srodowisko());
  if (t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) {
    t.wyslij("x");
    if (t.czekaj_na([&] { return t.ekran().find("nadal zawiera") != std::string::npos; }, 10s)) {
      w = zmierz_stan(t, sekund);
    }
  }
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
  close(fd);
  return w;
}

// A program that is no countdown (tty-clock, showing the time of day): what its steady
// second costs, as the countdowns' is measured.
Wynik zmierz_obcy(const std::vector<std::string>& polecenie, int sekund) {
  Wynik w;
  if (access(polecenie.front().c_str(), X_OK) != 0) return w;
  Katalog k;
  Terminal t(polecenie, k.sciezka(), k.srodowisko());
  t.czekaj_na([] { return false; }, 2s);
  if (!t.dziala()) return w;
  const Okno o = zmierz_okno(t, sekund);
  w.cpu_ms_na_minute = o.cpu_ms_na_minute;
  w.wybudzen_na_s = o.wybudzen_na_s;
  w.przelaczen_na_s = o.wybudzen_na_s + o.wywlaszczen_na_s;
  w.rss_mib = szczyt_rss_mib(t.pid());
  w.pss_mib = pss_mib(t.pid());
  w.wywolan_na_s = wywolan_na_s(t, std::min(sekund, 20));
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
  return w;
}

// After a ring: the alarm two seconds ahead rings, a key stops it, and the start menu
// that follows holds what a program that never rang would.
struct PoDzwonieniu {
  double rss_przed_mib = NAN;
  double rss_po_mib = NAN;
  double szczyt_mib = NAN;
};
PoDzwonieniu zmierz_po_dzwonieniu() {
  PoDzwonieniu w;
  Katalog k;
  k.zapisz_zbior(std::to_string(static_cast<std::int64_t>(std::time(nullptr)) + 3600 + 3));
  Terminal t({BUDZIK_PROGRAM}, k.sciezka(), k.srodowisko());
  if (!t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 10s)) return w;
  w.rss_przed_mib = rss_mib(t.pid());
  if (!t.czekaj_na([&] { return t.dzwonki() > 1; }, 10s)) return w;
  t.wyslij("x");
  if (!t.czekaj_na_tekst(10, 10, "A - ALARM", 10s)) return w;
  t.czekaj_na([] { return false; }, 1s);
  w.rss_po_mib = rss_mib(t.pid());
  w.szczyt_mib = szczyt_rss_mib(t.pid());
  t.wyslij("p");
  t.czekaj_na_koniec();
  return w;
}

WynikWine zmierz_wine(int sekund) {
  WynikWine w;
  if (std::string(BUDZIK_WINE).empty() || access(BUDZIK_EXE_WINDOWS, R_OK) != 0) return w;
  Katalog k;
  const std::string prefiks = (k.sciezka() / "wineprefix").string();
  auto srodowisko = k.srodowisko();
  srodowisko["WINEPREFIX"] = prefiks;
  srodowisko["WINEDEBUG"] = "-all";
  // A prefix made first, and its services left to settle, so the run measures a
  // countdown and not wine's first start.
  const std::string przygotuj = "WINEPREFIX='" + prefiks + "' WINEDEBUG=-all wineboot -i >/dev/null 2>&1 && WINEPREFIX='" +
                                prefiks + "' wineserver -w";
  if (std::system(przygotuj.c_str()) != 0) return w;
  k.zapisz_zbior(std::to_string(static_cast<std::int64_t>(std::time(nullptr)) + 3600 + sekund + 60));
  Terminal t({BUDZIK_WINE, BUDZIK_EXE_WINDOWS}, k.sciezka(), srodowisko);
  if (!t.czekaj_na([&] { return pokazane_sekundy(t) > 0; }, 60s)) return w;
  t.czekaj_na([] { return false; }, 3s);  // wine's own start-up work settles
  poczekaj_do_ulamka(0.5);
  t.czekaj_na([] { return false; }, 1ms);

  Sekundy sekundy(t);
  const auto cpu = [&](bool exe) {
    double suma = 0;
    for (const pid_t pid : procesy_prefiksu(prefiks))
      if (to_budzik_exe(pid) == exe) suma += cpu_ns(pid);
    return suma;
  };
  const double exe0 = cpu(true);
  const double wine0 = cpu(false);
  const double start = teraz_s();
  t.czekaj_na([] { return false; }, std::chrono::seconds(sekund));
  const double czas = teraz_s() - start;
  w.cpu_exe_ms_na_minute = (cpu(true) - exe0) / 1e6 * 60.0 / czas;
  w.cpu_wine_ms_na_minute = (cpu(false) - wine0) / 1e6 * 60.0 / czas;
  sekundy.wpisz(w, czas);
  t.po_odczycie = nullptr;
  t.wyslij("xp");
  t.czekaj_na_koniec(20s);
  if (std::system(("WINEPREFIX='" + prefiks + "' wineserver -k >/dev/null 2>&1").c_str()) != 0) {
    std::cerr << "wineserver -k failed\n";
  }
  w.zmierzony = true;
  return w;
}

std::string liczba(double v, int miejsc) {
  if (std::isnan(v)) return "-";
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", miejsc, v);
  return b;
}

std::string stosunek(double a, double b) {
  if (std::isnan(a) || std::isnan(b) || a <= 0) return "-";
  char s[32];
  std::snprintf(s, sizeof s, "%.0fx", b / a);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const int sekund = argc > 1 ? std::atoi(argv[1]) : 60;
  const Program budzik{"budzik", {BUDZIK_PROGRAM}, true};
  const Program wzorzec{"wzorzec", {BUDZIK_WZORZEC, std::to_string(sekund + 60)}, false};
  const Program minimalny{"minimalny", {BUDZIK_MINIMALNY, std::to_string(sekund + 600)}, false};

  std::cerr << "Mierze budzik przez " << sekund << " s...\n";
  const Wynik b = zmierz(budzik, sekund);
  std::cerr << "Mierze budzik --duze przez " << sekund << " s...\n";
  const Wynik d = zmierz(Program{"budzik --duze", {BUDZIK_PROGRAM, "--duze"}, true}, sekund);
  std::cerr << "Mierze wzorzec przez " << sekund << " s...\n";
  const Wynik r = zmierz(wzorzec, sekund);
  std::cerr << "Mierze minimalny licznik przez " << sekund << " s...\n";
  const Wynik m = zmierz(minimalny, sekund);
  std::cerr << "Mierze tty-clock przez " << sekund << " s...\n";
  const Wynik zegar = zmierz_obcy({"/usr/bin/tty-clock", "-s", "-c"}, sekund);
  std::cerr << "Mierze pamiec po dzwonieniu...\n";
  const PoDzwonieniu po = zmierz_po_dzwonieniu();
  std::cerr << "Mierze budzik.exe pod wine przez " << sekund << " s...\n";
  const WynikWine x = zmierz_wine(sekund);
  std::cerr << "Mierze budzik -o 2:00 i menu startowe po zapisie przez " << sekund << " s...\n";
  const WynikCzekania z_o = zmierz_czekanie({"-o", "2:00"}, false, sekund);
  const WynikCzekania w_menu = zmierz_czekanie({}, true, sekund);
  std::cerr << "Mierze menu startowe, gdy plik nadal zawiera alarm, przez " << sekund << " s...\n";
  const WynikCzekania nadal = zmierz_nadal_zawiera(sekund);

  std::ostringstream o;
  char data[64];
  const std::time_t t = std::time(nullptr);
  std::strftime(data, sizeof data, "%Y-%m-%d %H:%M UTC", std::gmtime(&t));
  o << "Countdown of " << sekund << " s, measured " << data << " on " << sysconf(_SC_NPROCESSORS_ONLN)
    << " cores, by `bench/pomiar`.\n\n";
  o << "| measure | budzik | minimal poll timer | tty-clock | spinning reference | reference / budzik | budzik.exe under wine | target | met |\n";
  o << "|---|---|---|---|---|---|---|---|---|\n";
  std::vector<std::string> chybione;
  // `vx`: the figure for budzik.exe under wine, where one is measured (NAN: not); `vm`,
  // `vc`: the minimal timer's and tty-clock's.
  const auto wiersz = [&](const char* co, double vb, double vr, int miejsc, const char* cel, bool ok, bool z_stosunkiem,
                          double vx = NAN, double vm = NAN, double vc = NAN) {
    if (!ok) chybione.push_back(std::string(co) + ": " + liczba(vb, miejsc) + " against a target of " + cel);
    o << "| " << co << " | " << liczba(vb, miejsc) << " | " << liczba(vm, miejsc) << " | " << liczba(vc, miejsc) << " | "
      << liczba(vr, miejsc) << " | " << (z_stosunkiem ? stosunek(vb, vr) : "-") << " | " << liczba(vx, miejsc) << " | "
      << cel << " | " << (ok ? "yes" : "**no**") << " |\n";
  };
  wiersz("CPU time per minute of countdown (ms)", b.cpu_ms_na_minute, r.cpu_ms_na_minute, 2,
         "<= the minimal timer's", b.cpu_ms_na_minute <= m.cpu_ms_na_minute, true, x.cpu_exe_ms_na_minute,
         m.cpu_ms_na_minute, zegar.cpu_ms_na_minute);
  wiersz("system calls per second (strace)", b.wywolan_na_s, r.wywolan_na_s, 2, "<= 2", b.wywolan_na_s <= 2.05, false,
         NAN, m.wywolan_na_s, zegar.wywolan_na_s);
  wiersz("CPU time per minute of wine's own processes (ms)", NAN, NAN, 2, "-", true, false, x.cpu_wine_ms_na_minute);
  wiersz("wake-ups per second (sleeps ended)", b.wybudzen_na_s, r.wybudzen_na_s, 2, "<= 1.2", b.wybudzen_na_s <= 1.2,
         false, NAN, m.wybudzen_na_s, zegar.wybudzen_na_s);
  wiersz("all context switches per second (with preemptions)", b.przelaczen_na_s, r.przelaczen_na_s, 2, "<= 1.2",
         b.przelaczen_na_s <= 1.2, false, NAN, m.przelaczen_na_s, zegar.przelaczen_na_s);
  wiersz("bytes to the terminal per second (the screen)", b.bajtow_na_s, r.bajtow_na_s, 1, "<= 11",
         b.bajtow_na_s <= 11, false, x.bajtow_na_s, m.bajtow_na_s);
  // The big digits draw only the cells of the glyphs that changed: a few rows of a
  // glyph a second, each block character three bytes of UTF-8.
  wiersz("with --duze: bytes to the terminal per second (the screen)", d.bajtow_na_s, NAN, 1, "<= 120",
         d.bajtow_na_s <= 120, false);
  wiersz("with --duze: CPU time per minute of countdown (ms)", d.cpu_ms_na_minute, NAN, 2, "<= 10",
         d.cpu_ms_na_minute <= 10, false);
  wiersz("bytes of the window's title per second (apart)", b.bajtow_tytulu_na_s, r.bajtow_tytulu_na_s, 1, "-", true,
         false, x.bajtow_tytulu_na_s);
  wiersz("second boundary to screen, median (ms)", b.opoznienie_mediana_ms, r.opoznienie_mediana_ms, 3, "<= 0.5",
         b.opoznienie_mediana_ms <= 0.5, false, x.opoznienie_mediana_ms, m.opoznienie_mediana_ms);
  wiersz("second boundary to screen, worst (ms)", b.opoznienie_max_ms, r.opoznienie_max_ms, 3, "<= 5",
         b.opoznienie_max_ms <= 5, false, x.opoznienie_max_ms, m.opoznienie_max_ms);
  o << "| seconds skipped / repeated on screen | " << b.pominiete << " / " << b.powtorzone << " of " << b.zmian
    << " | " << m.pominiete << " / " << m.powtorzone << " of " << m.zmian << " | - | " << r.pominiete << " / "
    << r.powtorzone << " of " << r.zmian << " | - | "
    << (x.zmierzony ? std::to_string(x.pominiete) + " / " + std::to_string(x.powtorzone) + " of " + std::to_string(x.zmian)
                    : std::string("-"))
    << " | 0 / 0 | " << (b.pominiete == 0 && b.powtorzone == 0 ? "yes" : "**no**") << " |\n";
  wiersz("key to interruption menu, median (ms)", b.klawisz_mediana_ms, r.klawisz_mediana_ms, 3, "-", true, false,
         NAN, m.klawisz_mediana_ms);
  wiersz("key to interruption menu, worst (ms)", b.klawisz_max_ms, r.klawisz_max_ms, 3, "<= 5", b.klawisz_max_ms <= 5,
         false, NAN, m.klawisz_max_ms);
  wiersz("peak resident memory (MiB)", b.rss_mib, r.rss_mib, 2, "<= tty-clock's", std::isnan(zegar.rss_mib) || b.rss_mib <= zegar.rss_mib,
         false, NAN, m.rss_mib, zegar.rss_mib);
  wiersz("proportional set size, PSS (MiB)", b.pss_mib, r.pss_mib, 2, "-", true, false, NAN, m.pss_mib, zegar.pss_mib);
  wiersz("resident memory in the start menu after a ring (MiB)", po.rss_po_mib, NAN, 2, "<= 3", po.rss_po_mib <= 3,
         false);
  wiersz("the same before the ring, in its countdown (MiB)", po.rss_przed_mib, NAN, 2, "-", true, false);
  wiersz("peak resident memory over the ring (MiB)", po.szczyt_mib, NAN, 2, "-", true, false);
  wiersz("start-up to first drawn screen, median (ms)", b.start_mediana_ms, r.start_mediana_ms, 2, "<= 5",
         b.start_mediana_ms <= 5, false, NAN, m.start_mediana_ms);
  wiersz("CPU time of the process up to its first screen, median (ms)", b.start_cpu_ms, r.start_cpu_ms, 2, "-",
         true, false, NAN, m.start_cpu_ms);

  o << "\nWaiting as users reach it, the file written first (from an empty folder) or refused (the last row), " << sekund
    << " s each; the resumed countdown above writes nothing.\n\n";
  o << "| state | CPU time per minute (ms) | wake-ups per second | of them the writer's thread | spinning reference's CPU per minute (ms) | target | met |\n";
  o << "|---|---|---|---|---|---|---|\n";
  const auto czekanie = [&](const char* co, const WynikCzekania& c, double najwiecej_wybudzen,
                            double najwiecej_pisarza) {
    const bool ok = c.cpu_ms_na_minute <= 10 && c.wybudzen_na_s <= najwiecej_wybudzen &&
                    c.wybudzen_pisarza_na_s <= najwiecej_pisarza;
    if (!ok) chybione.push_back(std::string(co) + ": " + liczba(c.cpu_ms_na_minute, 2) + " ms a minute, " +
                                liczba(c.wybudzen_na_s, 2) + " wake-ups a second");
    o << "| " << co << " | " << liczba(c.cpu_ms_na_minute, 2) << " | " << liczba(c.wybudzen_na_s, 2) << " | "
      << liczba(c.wybudzen_pisarza_na_s, 2) << " | " << liczba(r.cpu_ms_na_minute, 2) << " | <= 10 ms, <= "
      << liczba(najwiecej_wybudzen, 1) << " a second, the writer "
      << (najwiecej_pisarza == 0 ? std::string("0") : "<= " + liczba(najwiecej_pisarza, 1)) << " | "
      << (ok ? "yes" : "**no**") << " |\n";
  };
  czekanie("countdown of `budzik -o 2:00`", z_o, 1.2, 0);
  czekanie("start menu after writing 0", w_menu, 0.1, 0);
  // Wakes each second while it says the file holds an alarm, and the writer reads the
  // file back at 1, 2, 4 ... 60 s apart, so the lines go once another budzik has set it
  // to 0.
  czekanie("start menu while the file still holds the rung alarm", nadal, 1.2, 0.5);

  if (!chybione.empty()) {
    o << "\nTargets missed in this run:\n";
    for (const auto& c : chybione) o << "- " << c << "\n";
  }
  std::cout << o.str();
  if (argc > 2) std::ofstream(argv[2]) << o.str();
  return 0;
}
