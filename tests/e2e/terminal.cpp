/*
 * Runs a command on a pseudo-terminal and feeds what it writes to a libvterm screen that tests can
 * read cell by cell. The constructor forks the command; after that its output moves only when
 * pompuj reads the master side, which czekaj_na, czekaj_na_koniec and zmien_rozmiar do. The
 * readers of cells, bells and cursor therefore show the state as of the last such read, so a test
 * waits first and looks afterwards. dziala reaps the child and keeps its status for later calls.
 * The free functions at the end read times and digit positions off that screen.
 */
#include "tests/e2e/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern "C" {
#include <vterm.h>
}

#include "console/tekst/znaki.h"
#include "tests/pliki.h"

namespace {

using zegar = std::chrono::steady_clock;

// libvterm hands back as `dane` the pointer registered with the callbacks, here the terminal's
// kursor_widoczny_. Returning 1 reports the property as handled.
int ustaw_wlasciwosc(VTermProp wlasciwosc, VTermValue* wartosc, void* dane) {
  if (wlasciwosc == VTERM_PROP_CURSORVISIBLE) *static_cast<bool*>(dane) = wartosc->boolean != 0;
  return 1;
}

// Static, because libvterm keeps the pointer to this table rather than a copy of it.
const VTermScreenCallbacks wywolania = [] {
  VTermScreenCallbacks w{};
  w.settermprop = ustaw_wlasciwosc;
  return w;
}();

}  // namespace

Terminal::Terminal(const std::vector<std::string>& polecenie, const std::filesystem::path& katalog,
                   const std::map<std::string, std::string>& srodowisko, const char* wejscie, Opcje opcje)
    : kolumny_(opcje.kolumny), wiersze_(opcje.wiersze), jak_powloka_(opcje.jak_powloka) {
  vt_ = vterm_new(wiersze_, kolumny_);
  vterm_set_utf8(vt_, 1);
  ekran_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(ekran_, &wywolania, &kursor_widoczny_);
  vterm_screen_reset(ekran_, 1);

  // A minimal environment, where the test's own variables win (TERM among them).
  std::map<std::string, std::string> wszystkie = {{"PATH", "/usr/bin:/bin"}, {"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}};
  for (const auto& [k, v] : srodowisko) wszystkie[k] = v;
  std::vector<std::string> zmienne;
  for (const auto& [k, v] : wszystkie) zmienne.push_back(k + "=" + v);
  std::vector<char*> envp;
  // Pointers are taken only once `zmienne` is complete: a later push_back could move the strings
  // and leave them dangling.
  for (auto& z : zmienne) envp.push_back(z.data());
  envp.push_back(nullptr);

  winsize rozmiar{};
  rozmiar.ws_row = static_cast<unsigned short>(wiersze_);
  rozmiar.ws_col = static_cast<unsigned short>(kolumny_);
  // As a shell: the job closes its end of this pipe when it execs, once it leads the
  // foreground group; the test waits for that end instead of looking again and again.
  int gotowe[2] = {-1, -1};
  if (opcje.jak_powloka && pipe2(gotowe, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
  pid_ = forkpty(&master_, nullptr, nullptr, &rozmiar);
  if (pid_ < 0) throw std::runtime_error("forkpty");
  if (pid_ == 0) {
    if (chdir(katalog.c_str()) != 0) _exit(126);
    if (wejscie != nullptr) {
      const int fd = open(wejscie, O_RDONLY);
      if (fd < 0 || dup2(fd, STDIN_FILENO) < 0) _exit(126);
    }
    std::vector<char*> argv;
    for (const auto& a : polecenie) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (opcje.jak_powloka) {
      // The shell's part: the job in its own group, made the foreground, waited for
      // through its stops; its ending passed on as our own.
      signal(SIGTTOU, SIG_IGN);
      const pid_t zadanie = fork();
      if (zadanie == 0) {
        setpgid(0, 0);
        tcsetpgrp(STDOUT_FILENO, getpid());
        // An ignored signal stays ignored across execve, so the default is put back for the
        // program. It has to come after tcsetpgrp, which raises SIGTTOU in a caller from a
        // background group.
        signal(SIGTTOU, SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
      }
      // This process outlives the exec, so its copy of the write end must go too, or the test
      // would not see the pipe close while the job runs.
      close(gotowe[1]);
      // Both sides of the fork set the group and the foreground, so the result does not depend on
      // which runs first.
      setpgid(zadanie, zadanie);
      tcsetpgrp(STDOUT_FILENO, zadanie);
      int status = 0;
      // WUNTRACED makes waitpid return for a stop as well; the loop then goes back to waiting
      // until the job exits or is killed.
      while (waitpid(zadanie, &status, WUNTRACED) == zadanie && WIFSTOPPED(status)) {
      }
      if (WIFSIGNALED(status)) {
        // Dying of the same signal lets the test's waitpid see WIFSIGNALED with the job's own
        // number, as if it had run the job directly.
        signal(WTERMSIG(status), SIG_DFL);
        kill(getpid(), WTERMSIG(status));
      }
      _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Non-blocking, so that pompuj can read until nothing is left without hanging.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  if (jak_powloka_) {
    // Ready once the job leads the foreground group: its end of the pipe closed.
    close(gotowe[1]);
    pollfd p{gotowe[0], POLLIN, 0};
    const int r = poll(&p, 1, 5000);
    close(gotowe[0]);
    // The closed pipe wakes poll through POLLHUP, which needs no asking for. The group must then
    // differ from pid_, the waiting parent's own group.
    if (r != 1 || tcgetpgrp(master_) == pid_ || tcgetpgrp(master_) <= 0) throw std::runtime_error("no foreground job");
  }
}

Terminal::~Terminal() {
  if (dziala()) {
    // The job sits in its own group and would survive its parent's death, so it is killed first,
    // while the terminal can still name it.
    if (jak_powloka_) {
      const pid_t p = program();
      if (p > 0) kill(p, SIGKILL);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  vterm_free(vt_);
}

// Waits up to `limit_ms` for the first output, then takes everything available. Each piece goes
// raw into wypisane_ and into the emulator before po_odczycie is told.
void Terminal::pompuj(int limit_ms) {
  if (master_ < 0) return;
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, limit_ms) <= 0) return;
  char bufor[4096];
  for (;;) {
    const ssize_t n = read(master_, bufor, sizeof bufor);
    if (n <= 0) return;  // drained, or the program's side is gone
    wypisane_.append(bufor, static_cast<std::size_t>(n));
    vterm_input_write(vt_, bufor, static_cast<std::size_t>(n));
    if (po_odczycie) po_odczycie(static_cast<std::size_t>(n));
  }
}

// The condition is tested after a read and before the deadline, so it gets at least one try even
// with a limit of zero.
bool Terminal::czekaj_na(const std::function<bool()>& warunek, std::chrono::milliseconds limit) {
  const auto koniec = zegar::now() + limit;
  for (;;) {
    pompuj(0);
    if (warunek()) return true;
    const auto zostalo = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - zegar::now());
    if (zostalo.count() <= 0) return false;
    // Wake on output, or every few milliseconds for conditions outside the screen.
    pompuj(static_cast<int>(std::min<std::int64_t>(zostalo.count(), 5)));
  }
}

std::size_t Terminal::dzwonki() const {
  return static_cast<std::size_t>(std::count(wypisane_.begin(), wypisane_.end(), '\a'));
}

bool Terminal::czekaj_na_tekst(int kolumna, int wiersz_nr, const std::string& tekst,
                               std::chrono::milliseconds limit) {
  return czekaj_na([&] { return komorki(kolumna, wiersz_nr, static_cast<int>(dlugosc_utf8(tekst))) == tekst; },
                   limit);
}

std::string Terminal::komorki(int kolumna, int wiersz_nr, int ile) const {
  std::string tekst;
  for (int i = 0; i < ile; ++i) {
    VTermScreenCell komorka{};
    // libvterm counts from 0, row first: column 10, row 4 here is row 3, column 9 there.
    VTermPos pozycja{wiersz_nr - 1, kolumna - 1 + i};
    vterm_screen_get_cell(ekran_, pozycja, &komorka);
    const std::uint32_t c = komorka.chars[0];
    // The right half of a wide character holds no character of its own: the left
    // half stood for both. A cell's combining marks follow its character.
    if (c == 0xffffffffu) continue;
    // A cell never written holds 0 and reads as a space, so blank areas compare equal to strings
    // of spaces.
    dopisz_utf8(tekst, c == 0 ? U' ' : static_cast<char32_t>(c));
    for (int z = 1; z < VTERM_MAX_CHARS_PER_CELL && c != 0 && komorka.chars[z] != 0; ++z) {
      dopisz_utf8(tekst, static_cast<char32_t>(komorka.chars[z]));
    }
  }
  return tekst;
}

std::pair<int, int> Terminal::kursor() const {
  VTermPos pozycja{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pozycja);
  return {pozycja.col + 1, pozycja.row + 1};
}

std::string Terminal::ekran() const {
  std::string wszystko;
  // The bar closing each row makes trailing blanks visible in a failure message.
  for (int w = 1; w <= wiersze_; ++w) wszystko += wiersz(w) + "|\n";
  return wszystko;
}

void Terminal::wyslij(const std::string& bajty) {
  std::size_t wyslane = 0;
  while (wyslane < bajty.size()) {
    const ssize_t n = write(master_, bajty.data() + wyslane, bajty.size() - wyslane);
    // A write may take only part of the bytes, so the rest is sent from where it stopped; a full
    // buffer or an interruption is tried again.
    if (n > 0) wyslane += static_cast<std::size_t>(n);
    else if (n < 0 && errno != EAGAIN && errno != EINTR) return;
  }
}

pid_t Terminal::program() const {
  if (!jak_powloka_) return pid_;
  // The foreground group's number is also the job's pid, since the job leads that group.
  return master_ >= 0 ? tcgetpgrp(master_) : -1;
}

void Terminal::sygnal(int nr) {
  const pid_t p = program();
  // The check matters: kill with -1 would signal every process the user may signal.
  if (p > 0) kill(p, nr);
}

void Terminal::zmien_rozmiar(int kolumny, int wiersze) {
  // Output already waiting is laid out at the old size first. The emulator is then resized before
  // the pty, so what the program draws on SIGWINCH meets a screen of the new size.
  pompuj(0);
  kolumny_ = kolumny;
  wiersze_ = wiersze;
  vterm_set_size(vt_, wiersze_, kolumny_);
  winsize rozmiar{};
  rozmiar.ws_row = static_cast<unsigned short>(wiersze_);
  rozmiar.ws_col = static_cast<unsigned short>(kolumny_);
  ioctl(master_, TIOCSWINSZ, &rozmiar);
}

// Goes to the emulator only, so these bytes do not count in wypisane_ or dzwonki.
void Terminal::obcy_tekst(const std::string& bajty) { vterm_input_write(vt_, bajty.data(), bajty.size()); }

char Terminal::stan_programu() const {
  std::ifstream we("/proc/" + std::to_string(program()) + "/stat");
  std::string linia;
  if (!std::getline(we, linia)) return 0;
  // The name in parentheses may itself hold spaces or brackets, so the last ')' is sought. In "123
  // (a b) T 1" it is at index 8 and the state letter at 10.
  const std::size_t nawias = linia.rfind(')');
  return nawias == std::string::npos || nawias + 2 >= linia.size() ? 0 : linia[nawias + 2];
}

void Terminal::zamknij() {
  close(master_);
  // With -1, pompuj, program and the destructor leave the closed descriptor alone.
  master_ = -1;
}

bool Terminal::dziala() {
  if (zakonczony_) return false;
  int status = 0;
  // A child can be reaped only once, so the status is stored here and later calls answer from
  // zakonczony_.
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  zakonczony_ = true;
  status_ = status;
  return false;
}

int Terminal::czekaj_na_koniec(std::chrono::milliseconds limit) {
  if (!czekaj_na([&] { return !dziala(); }, limit)) return -1;
  // Picks up what the program wrote between the last read and its end.
  pompuj(0);
  return status_;
}

bool Terminal::tryb_kanoniczny_z_echem() const {
  // On Linux the master side reports the modes the program set on its own side.
  termios t{};
  if (tcgetattr(master_, &t) != 0) return false;
  return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0;
}

bool Terminal::echo() const {
  termios t{};
  return tcgetattr(master_, &t) == 0 && (t.c_lflag & ECHO) != 0;
}

void Terminal::ustaw_tryb_kanoniczny() {
  termios t{};
  tcgetattr(master_, &t);
  t.c_lflag |= ICANON | ECHO;
  tcsetattr(master_, TCSANOW, &t);
}


std::vector<std::string> sciezka_budzika() {
  // The binary a package installed, when a package test names one.
  const char* inny = std::getenv("BUDZIK_POD_TESTEM");
  return {inny != nullptr ? inny : BUDZIK_PROGRAM};
}
std::map<std::string, std::string> polacz(std::map<std::string, std::string> a,
                                          const std::map<std::string, std::string>& b) {
  // insert skips keys already present, which is what lets `a` win.
  a.insert(b.begin(), b.end());
  return a;
}

bool pokazuje_okolo(const Terminal& t, int sekund, int spoznienie) {
  // With 3725 and a delay of 1, both 3725 and 3724 pass; 3726 does not.
  const int s = pokazane_sekundy(t);
  return s <= sekund && s >= sekund - spoznienie;
}

bool cala_liczba(const std::string& s) {
  // The empty string needs its own test, as the search finds no wrong character in it either.
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

int pokazane_sekundy(const Terminal& t) {
  int g = 0, m = 0, s = 0;
  // "01 : 02 : 05" gives 3600 + 120 + 5 = 3725.
  if (std::sscanf(t.komorki(10, 4, 12).c_str(), "%d : %d : %d", &g, &m, &s) != 3) return -1;
  return g * 3600 + m * 60 + s;
}

bool duze_cyfry_na_srodku(const Terminal& t) {
  // Both start outside the screen, so the first filled cell replaces them; if the rows are blank,
  // do_ stays 0 and the answer is false.
  int od = t.kolumny() + 1;
  int do_ = 0;
  for (int nr = 17; nr <= 21; ++nr) {
    for (int c = 1; c <= t.kolumny(); ++c) {
      if (t.komorki(c, nr, 1) == " ") continue;
      od = std::min(od, c);
      do_ = std::max(do_, c);
    }
  }
  const int lewy = od - 1;
  const int prawy = t.kolumny() - do_;
  // On 120 columns, digits spanning 31 to 89 leave 30 blanks on the left and 31 on the right,
  // which still counts as centred.
  return do_ > 0 && std::abs(lewy - prawy) <= 1;
}
