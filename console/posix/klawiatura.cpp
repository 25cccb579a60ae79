// Keys on a POSIX terminal: the bytes it sends decoded into key codes, every wait of the
// flow (for keys, a second, a handler's wake), and the clocks those waits run on.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "console/jezyk.h"
#include "console/tekst/klawisze.h"
#include "console/konsola.h"
#include "console/platforma.h"
#include "console/pobudka.h"
#include "console/posix/sygnaly.h"
#include "console/posix/pobudka.h"
#include "console/posix/terminal.h"

namespace {

using konsola_posix::wyslij_ekran;
using sygnaly::terminal_zniknal;

klawisze::Dekoder dekoder;

std::int64_t monotoniczny_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}
std::int64_t monotoniczny_ms() { return monotoniczny_ns() / 1'000'000; }

// When a wait's poll last found the terminal with nothing to read (-1: not since the
// last look). The first look after it, within a millisecond (the second's screen drawn
// in between), takes that answer instead of asking again: a byte that came meanwhile
// ends the next wait at once, which polls the terminal too. So a countdown's second
// costs its wait and its write, not a poll more.
std::int64_t bez_bajtow_ns = -1;

// Takes bytes the terminal has ready, without waiting, until a whole key is decoded.
// One byte at a time: what the user typed ahead of a number prompt must stay in the
// terminal for that prompt, as it stays in a Windows console's input buffer.
void pobierz_dostepne() {
  // The keys read in the terminal's character set, decided once: the locale is chosen
  // before the terminal is taken.
  static const bool zestaw = (dekoder.ustaw_zestaw(jezyk::klawisze_w_zestawie()), true);
  (void)zestaw;
  const bool swiezo = bez_bajtow_ns >= 0 && monotoniczny_ns() - bez_bajtow_ns < 1'000'000;
  bez_bajtow_ns = -1;
  if (swiezo && !dekoder.jest() && !dekoder.czeka()) return;
  const int przedstawienia = dekoder.przedstawienia();
  while (!dekoder.jest() || dekoder.czeka()) {
    pollfd p{konsola_posix::tty(), POLLIN, 0};
    const int r = poll(&p, 1, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    if ((p.revents & POLLIN) == 0) terminal_zniknal();  // hung up or gone
    unsigned char bajt = 0;
    const ssize_t n = read(konsola_posix::tty(), &bajt, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) terminal_zniknal();
    dekoder.podaj(bajt, monotoniczny_ms());
  }
  dekoder.uplyw(monotoniczny_ms());
  // The terminal said what it is: what waited for that goes out at once.
  if (dekoder.przedstawienia() != przedstawienia) {
    platforma::terminal_sie_przedstawil();
    wyslij_ekran();
  }
}

// How long poll may sleep before a started escape sequence must be settled.
int do_terminu_escape() {
  if (!dekoder.czeka()) return -1;
  const std::int64_t zostalo = dekoder.termin_ms() - monotoniczny_ms();
  return zostalo < 0 ? 0 : static_cast<int>(zostalo) + 1;
}

// Every wait of the terminal: until the terminal has bytes, the flow's wake is
// signalled, `ns` nanoseconds have passed (below 0: no limit) or a started Escape
// sequence must be settled; then a wake found is taken and whatever bytes are ready are
// read. True when a time ran out.
bool czekaj_na_terminal(std::int64_t ns) {
  pollfd p[2] = {{konsola_posix::tty(), POLLIN, 0}, {konsola_posix::pobudka().fd(), POLLIN, 0}};
  const int r = ns < 0 ? poll(p, 2, do_terminu_escape()) : konsola_posix::czekaj(p, 2, ns, do_terminu_escape());
  if (r < 0 && errno != EINTR) terminal_zniknal();
  if (p[1].revents != 0) pobudka::potwierdz();
  if (p[0].revents != 0) {
    pobierz_dostepne();
  } else if (r >= 0) {
    bez_bajtow_ns = monotoniczny_ns();
  }
  return r == 0;
}

}  // namespace

namespace konsola {

int _kbhit() {
  wyslij_ekran();
  pobierz_dostepne();
  return dekoder.jest() ? 1 : 0;
}

void _ungetch(int kod) { dekoder.oddaj(kod); }

int klawisz_ze_znakiem() {
  for (;;) {
    wyslij_ekran();
    pobierz_dostepne();
    if (dekoder.jest()) return dekoder.wez();
    czekaj_na_terminal(-1);
  }
}

}  // namespace konsola

namespace konsola_posix {

std::string wersja_terminala() { return dekoder.wersja_terminala(); }
bool zna_osc99() { return dekoder.zna_osc99(); }

}  // namespace konsola_posix

namespace platforma {

std::int64_t monotoniczny_ms() { return ::monotoniczny_ms(); }

std::int64_t zegar_ns() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

bool czekaj_ns(std::int64_t ns) {
  // Few system calls a second: the caller has just looked for keys, and bytes that
  // arrive meanwhile end the wait at once anyway.
  wyslij_ekran();
  dekoder.uplyw(monotoniczny_ms());
  if (dekoder.jest()) return true;
  return czekaj_na_terminal(ns) || dekoder.jest();
}

}  // namespace platforma
