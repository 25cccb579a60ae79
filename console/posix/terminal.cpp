// The seam on a POSIX terminal: keys and screen on the controlling terminal, numbers
// from standard input, the wall clock from clock_gettime.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "console/klawisze.h"
#include "console/konsola.h"
#include "console/liczby.h"
#include "console/platforma.h"
#include "console/posix/terminal.h"
#include "console/rysownik.h"
#include "console/siatka.h"

namespace {

int tty = -1;
struct termios zastany;                    // the terminal as we found it
struct termios klawisze_tryb;              // keys as they are pressed
struct termios wpisywanie_tryb;            // a line of input, echoed
volatile std::sig_atomic_t przejety = 0;   // 1 while our modes are in force
volatile std::sig_atomic_t wpisywanie = 0; // 1 while a number is being typed
std::string bufor;                         // output waiting for its one write
klawisze::Dekoder dekoder;

// What the program has drawn, kept so the terminal can be shown it again whole: after
// a resize, or when the program is continued after a stop and the shell has written
// over it.
Siatka ekran;
Rysownik rysownik;
bool kursor_pokazany = true;

// Set by signal handlers, acted on by the program's own flow: the handler writes a byte
// to the pipe so a wait wakes.
volatile std::sig_atomic_t nowy_rozmiar = 0;
volatile std::sig_atomic_t do_odnowienia = 0;
volatile std::sig_atomic_t zatrzymany = 0;  // 1 while stopped by a SIGTSTP of our own handling
int budzik_fd[2] = {-1, -1};

void obudz() {
  if (budzik_fd[1] < 0) return;
  const int zachowany = errno;
  [[maybe_unused]] const ssize_t w = write(budzik_fd[1], "x", 1);
  errno = zachowany;
}

constexpr char pokaz_kursor[] = "\x1b[?25h";
constexpr char ukryj_kursor[] = "\x1b[?25l";
// xterm's title stack: the terminal's own title saved when we take the terminal and
// given back on every way out.
constexpr char zachowaj_tytul[] = "\x1b[22;0t";
constexpr char oddaj_tytul[] = "\x1b[23;0t";
constexpr char odwroc_ekran[] = "\x1b[?5h";
constexpr char zwykly_ekran[] = "\x1b[?5l";

bool ma_tytul = false;                         // terminfo says the terminal has one
std::string biezacy_tytul;                     // what we last set
volatile std::sig_atomic_t tytul_zachowany = 0;  // 1 while ours stands over the terminal's
volatile std::sig_atomic_t odwrocony = 0;      // 1 while the screen is in reverse video

std::int64_t monotoniczny_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1'000'000;
}

// The lowest row (1-based) that holds text: under it the shell's prompt goes when we
// leave, so it never runs on from the last field.
volatile std::sig_atomic_t najnizszy_wiersz = 0;

// Looked up in the whole grid after a clear or a repaint; raised by each write of text
// in between, so a write does not scan the grid.
void zapamietaj_najnizszy() {
  najnizszy_wiersz = std::min(ekran.ostatni_zajety() + 1, rysownik.wiersze() - 1);
}

void zapamietaj_najnizszy(const std::vector<Siatka::Odcinek>& odcinki) {
  for (const auto& o : odcinki) {
    const std::string& wiersz = ekran.wiersz(o.wiersz);
    const auto od = wiersz.begin() + o.od;
    const bool tekst = std::find_if(od, od + (o.do_ - o.od), [](char c) { return c != ' '; }) != od + (o.do_ - o.od);
    if (tekst && o.wiersz + 1 > najnizszy_wiersz) najnizszy_wiersz = std::min(o.wiersz + 1, rysownik.wiersze() - 1);
  }
}

// The cursor to the start of the row under the screen's content. Async-signal-safe:
// the sequence is built on the stack.
void pod_zawartosc() {
  char sekwencja[32] = "\x1b[";
  std::size_t n = 2;
  char cyfry[12];
  std::size_t ile = 0;
  for (long w = static_cast<long>(najnizszy_wiersz) + 1; w > 0; w /= 10) cyfry[ile++] = static_cast<char>('0' + w % 10);
  while (ile > 0) sekwencja[n++] = cyfry[--ile];
  for (const char c : {';', '1', 'H'}) sekwencja[n++] = c;
  [[maybe_unused]] const ssize_t w = write(tty, sekwencja, n);
}

// Async-signal-safe: only write and tcsetattr.
void przywroc_tryby() {
  if (przejety == 0) return;
  przejety = 0;
  const int zachowany = errno;
  if (odwrocony != 0) {
    odwrocony = 0;
    [[maybe_unused]] const ssize_t w = write(tty, zwykly_ekran, sizeof zwykly_ekran - 1);
  }
  if (tytul_zachowany != 0) {
    tytul_zachowany = 0;
    [[maybe_unused]] const ssize_t w = write(tty, oddaj_tytul, sizeof oddaj_tytul - 1);
  }
  pod_zawartosc();
  [[maybe_unused]] const ssize_t w = write(tty, pokaz_kursor, sizeof pokaz_kursor - 1);
  tcsetattr(tty, TCSANOW, &zastany);
  errno = zachowany;
}

// Ctrl+Z is a key here, so a SIGTSTP comes from outside (kill -TSTP): the terminal is
// given back as the shell expects of a stopped job, then we stop. SIGSTOP, unlike a
// re-raised SIGTSTP, also stops a process whose group has no parent left to resume it.
void po_zatrzymaniu(int) {
  const int zachowany = errno;
  if (przejety != 0) {
    przywroc_tryby();
    zatrzymany = 1;
  }
  kill(getpid(), SIGSTOP);
  errno = zachowany;
}

// Continued after any stop: the shell may have put its own modes on the terminal and
// written over the screen meanwhile, so our modes go back on and the screen is drawn
// anew as soon as the program's flow wakes.
void po_wznowieniu(int) {
  if (przejety == 0 && zatrzymany == 0) return;
  const int zachowany = errno;
  tcsetattr(tty, TCSANOW, wpisywanie != 0 ? &wpisywanie_tryb : &klawisze_tryb);
  przejety = 1;
  zatrzymany = 0;
  do_odnowienia = 1;
  obudz();
  errno = zachowany;
}

void po_zmianie_rozmiaru(int) {
  nowy_rozmiar = 1;
  obudz();
}

void po_sygnale(int nr) {
  przywroc_tryby();
  // Then the signal's own ending, so the parent sees how we died. The signal is held
  // until this handler returns; a fault signal then strikes again at the same place.
  std::signal(nr, SIG_DFL);
  std::raise(nr);
}

// Every signal whose default action ends the process gives the terminal back first.
// Signals that stop, continue or are ignored by default are left alone, and so is one
// we were started with ignored (nohup) or that a runtime loaded before us already
// handles (a sanitizer's crash report).
bool konczy_proces(int nr) {
  switch (nr) {
    case SIGKILL: case SIGSTOP: case SIGTSTP: case SIGTTIN: case SIGTTOU:
    case SIGCONT: case SIGCHLD: case SIGURG: case SIGWINCH:
      return false;
    default:
      return true;
  }
}

void przejmij_sygnaly() {
  struct sigaction sa{};
  sa.sa_handler = po_sygnale;
  sigemptyset(&sa.sa_mask);
  for (int nr = 1; nr < NSIG; ++nr) {
    if (!konczy_proces(nr)) continue;
    struct sigaction byla{};
    if (sigaction(nr, nullptr, &byla) != 0 || (byla.sa_flags & SA_SIGINFO) != 0 || byla.sa_handler != SIG_DFL) {
      continue;
    }
    sigaction(nr, &sa, nullptr);
  }
}

// Our keys: no echo, no line editing, Ctrl+Z and Ctrl+\ delivered as keys (as on a
// Windows console), Ctrl+C still ending the program. Number entry: echoed and
// line-edited, Ctrl+Z still no suspend.
void przygotuj_tryby() {
  klawisze_tryb = zastany;
  klawisze_tryb.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
  klawisze_tryb.c_lflag |= ISIG;
  klawisze_tryb.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IGNCR | IXON | ISTRIP));
  klawisze_tryb.c_cc[VSUSP] = _POSIX_VDISABLE;
  klawisze_tryb.c_cc[VQUIT] = _POSIX_VDISABLE;
  klawisze_tryb.c_cc[VMIN] = 1;
  klawisze_tryb.c_cc[VTIME] = 0;

  wpisywanie_tryb = zastany;
  wpisywanie_tryb.c_lflag |= ICANON | ECHO | ECHOE | ISIG;
  wpisywanie_tryb.c_iflag |= ICRNL;
  wpisywanie_tryb.c_cc[VSUSP] = _POSIX_VDISABLE;
  wpisywanie_tryb.c_cc[VQUIT] = _POSIX_VDISABLE;
}

void tryb_klawiszy() {
  wpisywanie = 0;
  tcsetattr(tty, TCSANOW, &klawisze_tryb);
}

void tryb_wpisywania() {
  wpisywanie = 1;
  tcsetattr(tty, TCSANOW, &wpisywanie_tryb);
}

[[noreturn]] void terminal_zniknal() {
  // The same ending a hang-up signal gives: modes put back (as far as they still can
  // be), the file untouched.
  po_sygnale(SIGHUP);
  std::_Exit(1);
}

void czytaj_rozmiar() {
  winsize w{};
  if (ioctl(tty, TIOCGWINSZ, &w) == 0) {
    rysownik.ustaw_rozmiar(w.ws_col, w.ws_row);
  } else {
    rysownik.ustaw_rozmiar(0, 0);
  }
}

// The whole screen in one write, in place of whatever was waiting: its content is
// in the grid already.
void przerysuj() {
  // The pipe first: a signal that comes after this leaves a byte that wakes the next
  // wait, so no resize is ever left unseen.
  char smieci[64];
  while (read(budzik_fd[0], smieci, sizeof smieci) > 0) {
  }
  do_odnowienia = 0;
  if (nowy_rozmiar != 0) {
    nowy_rozmiar = 0;
    czytaj_rozmiar();
  }
  bufor.clear();
  rysownik.calosc(ekran, bufor);
  bufor += kursor_pokazany ? pokaz_kursor : ukryj_kursor;
  zapamietaj_najnizszy();
  // Continued after a stop, which gave the terminal its own title back: ours again.
  if (ma_tytul && tytul_zachowany == 0 && przejety != 0) {
    bufor += zachowaj_tytul;
    tytul_zachowany = 1;
    if (!biezacy_tytul.empty()) bufor += "\x1b]2;" + biezacy_tytul + "\x1b\\";
  }
}

void wyslij() {
  if (nowy_rozmiar != 0 || do_odnowienia != 0) przerysuj();
  // At a prompt the terminal's cursor is where the typing will echo.
  if (kursor_pokazany) rysownik.kursor(ekran, bufor);
  std::size_t wyslane = 0;
  while (wyslane < bufor.size()) {
    const ssize_t n = write(tty, bufor.data() + wyslane, bufor.size() - wyslane);
    if (n > 0) {
      wyslane += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{tty, POLLOUT, 0};
      poll(&p, 1, -1);
    } else {
      bufor.clear();
      terminal_zniknal();
    }
  }
  bufor.clear();
}

// Takes bytes the terminal has ready, without waiting, until a whole key is decoded.
// One byte at a time: what the user typed ahead of a number prompt must stay in the
// terminal for that prompt, as it stays in a Windows console's input buffer.
void pobierz_dostepne() {
  while (!dekoder.jest() || dekoder.czeka()) {
    pollfd p{tty, POLLIN, 0};
    const int r = poll(&p, 1, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    if ((p.revents & POLLIN) == 0) terminal_zniknal();  // hung up or gone
    unsigned char bajt = 0;
    const ssize_t n = read(tty, &bajt, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) terminal_zniknal();
    dekoder.podaj(bajt, monotoniczny_ms());
  }
  dekoder.uplyw(monotoniczny_ms());
}

// How long poll may sleep before a started escape sequence must be settled.
int do_terminu_escape() {
  if (!dekoder.czeka()) return -1;
  const std::int64_t zostalo = dekoder.termin_ms() - monotoniczny_ms();
  return zostalo < 0 ? 0 : static_cast<int>(zostalo) + 1;
}

// Standard input, read by the number entry. On a terminal an end of input (Ctrl+D) is
// dropped and the read waits again; a pipe or file at its end is finished for good.
class Wejscie final : public ZrodloZnakow {
 public:
  int podejrzyj() override {
    while (poz_ >= dlugosc_) {
      if (koniec_) return -1;
      // A resize or a continue while the user types: the screen is drawn anew; what
      // was typed so far stays in the terminal's line and is read with the rest of it.
      pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {budzik_fd[0], POLLIN, 0}};
      if (poll(p, 2, -1) < 0 || p[1].revents != 0) {
        wyslij();
        if (p[0].revents == 0) continue;
      }
      const ssize_t n = read(STDIN_FILENO, dane_, sizeof dane_);
      if (n > 0) {
        poz_ = 0;
        dlugosc_ = static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n == 0 && isatty(STDIN_FILENO) && !rozlaczony()) {
        continue;
      } else {
        koniec_ = true;
      }
    }
    return dane_[poz_];
  }
  void pomin() override { ++poz_; }

 private:
  static bool rozlaczony() {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  }
  unsigned char dane_[4096];
  std::size_t poz_ = 0;
  std::size_t dlugosc_ = 0;
  bool koniec_ = false;
};

Wejscie wejscie;

}  // namespace

namespace konsola {

bool start() {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  if (tcgetattr(fd, &zastany) != 0) {
    close(fd);
    return false;
  }
  tty = fd;

  if (pipe(budzik_fd) == 0) {
    for (const int k : budzik_fd) {
      fcntl(k, F_SETFL, fcntl(k, F_GETFL) | O_NONBLOCK);
      fcntl(k, F_SETFD, FD_CLOEXEC);
    }
  }
  czytaj_rozmiar();

  przejmij_sygnaly();
  // Without SA_RESTART: a read waiting for typed numbers returns, so the screen is
  // drawn anew at once.
  const auto obsluz = [](int nr, void (*co)(int)) {
    struct sigaction sa{};
    sa.sa_handler = co;
    sigemptyset(&sa.sa_mask);
    sigaction(nr, &sa, nullptr);
  };
  obsluz(SIGCONT, po_wznowieniu);
  obsluz(SIGWINCH, po_zmianie_rozmiaru);
  struct sigaction byl{};
  if (sigaction(SIGTSTP, nullptr, &byl) == 0 && byl.sa_handler != SIG_IGN) obsluz(SIGTSTP, po_zatrzymaniu);
  std::atexit(przywroc);

  przygotuj_tryby();
  przejety = 1;
  tryb_klawiszy();
  kursor_pokazany = false;
  bufor += ukryj_kursor;
  return true;
}

void przywroc() {
  if (tty < 0 || przejety == 0) return;
  wyslij();
  przywroc_tryby();
}

void cls() {
  ekran.wyczysc();
  rysownik.wyczyszczony(bufor);
  zapamietaj_najnizszy();
}

// Only the grid's cursor moves: the terminal's follows when something is written.
void ustaw_kursor(int kolumna, int wiersz) { ekran.ustaw_kursor(kolumna, wiersz); }

void pisz(std::string_view tekst) {
  const auto odcinki = ekran.pisz(tekst);
  if (ekran.przewinieta()) {
    ekran.zapomnij_przewiniecie();
    do_odnowienia = 1;  // every row moved: drawn whole at the next send
  } else {
    rysownik.zapisane(ekran, odcinki, bufor);
    zapamietaj_najnizszy(odcinki);
  }
}

void tytul(std::string_view tekst) {
  // Whether the terminal has a title is looked up at the first one, once the screen
  // drawn so far is out: loading terminfo takes milliseconds the first screen need not
  // wait for.
  static bool sprawdzony = false;
  if (!sprawdzony) {
    sprawdzony = true;
    wyslij();
    ma_tytul = konsola_posix::terminal_ma_tytul(tty);
    if (ma_tytul) {
      bufor += zachowaj_tytul;
      tytul_zachowany = 1;
    }
  }
  if (!ma_tytul || tekst == biezacy_tytul) return;
  biezacy_tytul = tekst;
  // Ended with ST, not BEL: no bell is ever rung by a title.
  bufor += "\x1b]2;";
  bufor += tekst;
  bufor += "\x1b\\";
}

void blysk(Blysk b) {
  if (b == Blysk::jasno) {
    odwrocony = 1;
    bufor += odwroc_ekran;
  } else if (odwrocony != 0) {
    odwrocony = 0;
    bufor += zwykly_ekran;
  }
  wyslij();
}

void dzwonek() {
  wyslij();
  [[maybe_unused]] const ssize_t w = write(tty, "\a", 1);
}

int _kbhit() {
  wyslij();
  pobierz_dostepne();
  return dekoder.jest() ? 1 : 0;
}

int _getch() {
  for (;;) {
    wyslij();
    pobierz_dostepne();
    if (dekoder.jest()) return dekoder.wez();
    pollfd p[2] = {{tty, POLLIN, 0}, {budzik_fd[0], POLLIN, 0}};
    if (poll(p, 2, do_terminu_escape()) < 0 && errno != EINTR) terminal_zniknal();
  }
}

std::int64_t time() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return ts.tv_sec;
}

void czekaj_do(std::int64_t sekunda) {
  // Few system calls a second: the caller has just looked for keys, and bytes that
  // arrive meanwhile end the poll at once anyway.
  for (;;) {
    wyslij();
    dekoder.uplyw(monotoniczny_ms());
    if (dekoder.jest()) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (ts.tv_sec >= sekunda) return;

    // Never past the next whole second of this reading: after the wall clock is set
    // back, the caller looks at it again within a second instead of sleeping through
    // the step. The wait is relative, so a faked or stepped wall clock cannot strand
    // it either.
    pollfd p[2] = {{tty, POLLIN, 0}, {budzik_fd[0], POLLIN, 0}};
    const int r = konsola_posix::czekaj(p, 2, 1'000'000'000 - ts.tv_nsec, do_terminu_escape());
    if (r < 0 && errno != EINTR) terminal_zniknal();
    if (p[0].revents != 0) pobierz_dostepne();
    if (r == 0) return;  // a whole second came
  }
}

}  // namespace konsola

namespace platforma {

bool wejscie_z_terminala() { return isatty(STDIN_FILENO) == 1; }

void zacznij_wpisywanie(bool w_polu) {
  if (!w_polu) tryb_wpisywania();
  kursor_pokazany = true;
  bufor += pokaz_kursor;
  wyslij();
}

void skoncz_wpisywanie(bool w_polu) {
  if (!w_polu) {
    tryb_klawiszy();
    // The terminal echoed the typing and its Enter: its cursor is no longer where we
    // left it.
    rysownik.zapomnij_kursor();
  }
  kursor_pokazany = false;
  bufor += ukryj_kursor;
}

ZrodloZnakow& wejscie() { return ::wejscie; }

std::int64_t monotoniczny_ms() { return ::monotoniczny_ms(); }

bool czekaj_na_klawisz_ms(std::int64_t ms) { return konsola_posix::klawisz_w_ciagu_ms(ms); }

}  // namespace platforma

namespace konsola_posix {

void wyslij_ekran() { wyslij(); }

bool klawisz_w_ciagu_ms(std::int64_t ms) {
  const std::int64_t koniec = monotoniczny_ms() + ms;
  for (;;) {
    wyslij();  // a resize or a continue is repainted here, while a tone plays
    pobierz_dostepne();
    if (dekoder.jest()) return true;
    const std::int64_t zostalo = koniec - monotoniczny_ms();
    if (zostalo <= 0) return false;
    pollfd p[2] = {{tty, POLLIN, 0}, {budzik_fd[0], POLLIN, 0}};
    const int r = konsola_posix::czekaj(p, 2, zostalo * 1'000'000, do_terminu_escape());
    if (r < 0 && errno != EINTR) terminal_zniknal();
  }
}

}  // namespace konsola_posix
