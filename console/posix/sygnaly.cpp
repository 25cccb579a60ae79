// Everything in this file may run in a signal handler or be interrupted by one, so all
// of it is async-signal-safe: the handlers and the restore use only write, read,
// tcsetattr, unlinkat, kill, signal and raise, keep errno, and touch nothing but the
// sig_atomic_t flags, the descriptors and the two terminal modes, which are set before
// any handler is installed and never change after. What is laid over the terminal
// (title, reverse video) is undone by the shared half's zmiany::cofnij, the temporary
// file of a cut write removed by the step its owner, the file layer, registered in
// sprzatanie, and
// the flow woken through pobudka::zasygnalizuj, all under the same rules. Nothing here
// allocates or locks.
#include "console/posix/sygnaly.h"

#include "console/pobudka.h"
#include "console/posix/pobudka.h"
#include "console/posix/terminal.h"
#include "console/plik/sprzatanie.h"
#include "console/poza/zmiany.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace {

int tty = -1;
struct termios zastany;         // the terminal as we found it
struct termios klawisze_tryb;   // keys as they are pressed
struct termios wpisywanie_tryb; // a line of input, echoed

volatile std::sig_atomic_t w_mocy = 0;        // 1 while our modes are in force
volatile std::sig_atomic_t wpisywanie = 0;    // 1 while a number is typed in line mode
volatile std::sig_atomic_t zatrzymany = 0;    // 1 while stopped by a SIGTSTP we handled
volatile std::sig_atomic_t nowy_rozmiar = 0;  // a SIGWINCH not yet acted on
volatile std::sig_atomic_t wznowiony = 0;     // a continue not yet acted on
volatile std::sig_atomic_t najnizszy = 0;     // the lowest row holding text, from 1

void wyslij(const char* tekst, std::size_t dlugosc) {
  [[maybe_unused]] const ssize_t w = write(tty, tekst, dlugosc);
}

// The cursor to the start of the row under the screen's content, the sequence built on
// the stack.
void pod_zawartosc() {
  char sekwencja[32] = "\x1b[";
  std::size_t n = 2;
  char cyfry[12];
  std::size_t ile = 0;
  for (long w = static_cast<long>(najnizszy) + 1; w > 0; w /= 10) cyfry[ile++] = static_cast<char>('0' + w % 10);
  while (ile > 0) sekwencja[n++] = cyfry[--ile];
  for (const char c : {';', '1', 'H'}) sekwencja[n++] = c;
  wyslij(sekwencja, n);
}

void przywroc_tryby() {
  if (w_mocy == 0) return;
  w_mocy = 0;
  const int zachowany = errno;
  zmiany::cofnij();  // normal video, the terminal's own title
  pod_zawartosc();
  wyslij(sygnaly::pokaz_kursor, sizeof sygnaly::pokaz_kursor - 1);
  tcsetattr(tty, TCSANOW, &zastany);
  errno = zachowany;
}

// Ctrl+Z is a key here, so a SIGTSTP comes from outside (kill -TSTP): the terminal is
// given back as the shell expects of a stopped job, then we stop. SIGSTOP, unlike a
// re-raised SIGTSTP, also stops a process whose group has no parent left to resume it.
void po_zatrzymaniu(int) {
  const int zachowany = errno;
  if (w_mocy != 0) {
    przywroc_tryby();
    zatrzymany = 1;
  }
  kill(getpid(), SIGSTOP);
  errno = zachowany;
}

// Continued after any stop: the shell may have put its own modes on the terminal and
// written over the screen meanwhile, so our modes go back on and the flow draws the
// screen anew as soon as it wakes.
void po_wznowieniu(int) {
  if (w_mocy == 0 && zatrzymany == 0) return;
  const int zachowany = errno;
  tcsetattr(tty, TCSANOW, wpisywanie != 0 ? &wpisywanie_tryb : &klawisze_tryb);
  w_mocy = 1;
  zatrzymany = 0;
  wznowiony = 1;
  pobudka::zasygnalizuj();
  errno = zachowany;
}

void po_zmianie_rozmiaru(int) {
  nowy_rozmiar = 1;
  pobudka::zasygnalizuj();
}

void po_sygnale(int nr) {
  przywroc_tryby();
  sprzatanie::wykonaj();  // what its owners registered: the temporary file of a cut write
  // Then the signal's own ending, so the parent sees how we died. The signal is held
  // until this handler returns; a fault signal then strikes again at the same place.
  std::signal(nr, SIG_DFL);
  std::raise(nr);
}

// Every signal whose default action ends the process gives the terminal back first,
// the realtime ones too. Signals that stop, continue or are ignored by default are left
// alone, and so is one we were started with ignored (nohup) or that a runtime loaded
// before us already handles (a sanitizer's crash report).
bool konczy_proces(int nr) {
  switch (nr) {
    case SIGKILL: case SIGSTOP: case SIGTSTP: case SIGTTIN: case SIGTTOU:
    case SIGCONT: case SIGCHLD: case SIGURG: case SIGWINCH:
      return false;
    default:
      return true;
  }
}

void obsluz(int nr, void (*co)(int)) {
  // Without SA_RESTART: a read waiting for typed numbers returns, so the screen is
  // drawn anew at once.
  // Every other signal is held while a handler runs: a second ending signal in the
  // middle of the restore would otherwise find the terminal marked given back and end
  // the process with it still raw.
  struct sigaction sa{};
  sa.sa_handler = co;
  sigfillset(&sa.sa_mask);
  sigaction(nr, &sa, nullptr);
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

}  // namespace

namespace sygnaly {

bool przejmij(int terminal) {
  if (tcgetattr(terminal, &zastany) != 0) return false;
  tty = terminal;
  przygotuj_tryby();
  konsola_posix::pobudka().przygotuj();

  for (int nr = 1; nr < NSIG; ++nr) {
    if (!konczy_proces(nr)) continue;
    struct sigaction byla{};
    if (sigaction(nr, nullptr, &byla) != 0 || (byla.sa_flags & SA_SIGINFO) != 0 || byla.sa_handler != SIG_DFL) {
      continue;
    }
    obsluz(nr, po_sygnale);
  }
  obsluz(SIGCONT, po_wznowieniu);
  obsluz(SIGWINCH, po_zmianie_rozmiaru);
  struct sigaction byl{};
  if (sigaction(SIGTSTP, nullptr, &byl) == 0 && byl.sa_handler != SIG_IGN) obsluz(SIGTSTP, po_zatrzymaniu);

  w_mocy = 1;
  tryb_klawiszy();
  return true;
}

void oddaj() { przywroc_tryby(); }

bool przejety() { return w_mocy != 0; }

void tryb_wpisywania() {
  wpisywanie = 1;
  tcsetattr(tty, TCSANOW, &wpisywanie_tryb);
}

void tryb_klawiszy() {
  wpisywanie = 0;
  tcsetattr(tty, TCSANOW, &klawisze_tryb);
}

Zdarzenia odbierz() {
  Zdarzenia z;
  if (nowy_rozmiar != 0) {
    nowy_rozmiar = 0;
    z.rozmiar = true;
  }
  if (wznowiony != 0) {
    wznowiony = 0;
    z.wznowienie = true;
  }
  return z;
}

bool czeka() { return nowy_rozmiar != 0 || wznowiony != 0; }

int najnizszy_wiersz() { return static_cast<int>(najnizszy); }
void najnizszy_wiersz(int wiersz) { najnizszy = wiersz; }

void terminal_zniknal() {
  po_sygnale(SIGHUP);
  std::_Exit(1);
}

}  // namespace sygnaly
