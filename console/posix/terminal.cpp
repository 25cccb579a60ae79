// The seam on a POSIX terminal: keys and screen on the controlling terminal, numbers
// from standard input, the wall clock from clock_gettime.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "console/klawisze.h"
#include "console/konsola.h"
#include "console/liczby.h"
#include "console/platforma.h"
#include "console/posix/sygnaly.h"
#include "console/posix/terminal.h"
#include "console/rysownik.h"
#include "console/siatka.h"
#include "console/zmiany.h"

namespace {

int tty = -1;
std::string bufor;  // output waiting for its one write
klawisze::Dekoder dekoder;

// What the program has drawn, kept so the terminal can be shown it again whole: after
// a resize, or when the program is continued after a stop and the shell has written
// over it.
Siatka ekran;
Rysownik rysownik;
bool kursor_pokazany = true;
bool do_odnowienia = false;  // the grid scrolled: every row moved, drawn whole next

using sygnaly::terminal_zniknal;

std::int64_t monotoniczny_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1'000'000;
}

// Looked up in the whole grid after a clear or a repaint; raised by each write of text
// in between, so a write does not scan the grid.
void zapamietaj_najnizszy() {
  sygnaly::najnizszy_wiersz(std::min(ekran.ostatni_zajety() + 1, rysownik.wiersze() - 1));
}

void zapamietaj_najnizszy(const std::vector<Siatka::Odcinek>& odcinki) {
  for (const auto& o : odcinki) {
    const std::string& wiersz = ekran.wiersz(o.wiersz);
    const auto od = wiersz.begin() + o.od;
    const bool tekst = std::find_if(od, od + (o.do_ - o.od), [](char c) { return c != ' '; }) != od + (o.do_ - o.od);
    if (tekst && o.wiersz + 1 > sygnaly::najnizszy_wiersz()) {
      sygnaly::najnizszy_wiersz(std::min(o.wiersz + 1, rysownik.wiersze() - 1));
    }
  }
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
  // Asked first: a signal that comes after this leaves a byte that wakes the next
  // wait, so no resize is ever left unseen.
  const sygnaly::Zdarzenia z = sygnaly::odbierz();
  do_odnowienia = false;
  if (z.rozmiar) czytaj_rozmiar();
  bufor.clear();
  rysownik.calosc(ekran, bufor);
  bufor += kursor_pokazany ? sygnaly::pokaz_kursor : sygnaly::ukryj_kursor;
  zapamietaj_najnizszy();
  // Continued after a stop, which gave the terminal its own title back: ours again.
  if (sygnaly::przejety()) zmiany::odnow();
}

// For the restore, from a handler too: one write, nothing else.
void wyslij_od_razu(const char* tekst, std::size_t dlugosc) {
  [[maybe_unused]] const ssize_t w = write(tty, tekst, dlugosc);
}

void wyslij() {
  if (do_odnowienia || sygnaly::czeka()) przerysuj();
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

// Every wait of the terminal: until the terminal has bytes, a handler wakes the flow,
// `ns` nanoseconds have passed (below 0: no limit) or a started Escape sequence must be
// settled; then whatever bytes are ready are taken. True when a time ran out.
bool czekaj_na_terminal(std::int64_t ns) {
  pollfd p[2] = {{tty, POLLIN, 0}, {sygnaly::pobudka(), POLLIN, 0}};
  const int r = ns < 0 ? poll(p, 2, do_terminu_escape()) : konsola_posix::czekaj(p, 2, ns, do_terminu_escape());
  if (r < 0 && errno != EINTR) terminal_zniknal();
  if (p[0].revents != 0) pobierz_dostepne();
  return r == 0;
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
      pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {sygnaly::pobudka(), POLLIN, 0}};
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
  if (!sygnaly::przejmij(fd)) {
    close(fd);
    return false;
  }
  tty = fd;
  czytaj_rozmiar();
  std::atexit(przywroc);
  kursor_pokazany = false;
  bufor += sygnaly::ukryj_kursor;
  return true;
}

void przywroc() {
  if (tty < 0 || !sygnaly::przejety()) return;
  wyslij();
  sygnaly::oddaj();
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
    do_odnowienia = true;  // every row moved: drawn whole at the next send
  } else {
    rysownik.zapisane(ekran, odcinki, bufor);
    zapamietaj_najnizszy(odcinki);
  }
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
    czekaj_na_terminal(-1);
  }
}

}  // namespace konsola

namespace platforma {

bool wejscie_z_terminala() { return isatty(STDIN_FILENO) == 1; }

void zacznij_wpisywanie(bool w_polu) {
  if (!w_polu) sygnaly::tryb_wpisywania();
  kursor_pokazany = true;
  bufor += sygnaly::pokaz_kursor;
  wyslij();
}

void skoncz_wpisywanie(bool w_polu) {
  if (!w_polu) {
    sygnaly::tryb_klawiszy();
    // The terminal echoed the typing and its Enter: its cursor is no longer where we
    // left it.
    rysownik.zapomnij_kursor();
  }
  kursor_pokazany = false;
  bufor += sygnaly::ukryj_kursor;
}

ZrodloZnakow& wejscie() { return ::wejscie; }

std::int64_t monotoniczny_ms() { return ::monotoniczny_ms(); }

std::int64_t zegar_ns() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

bool czekaj_ns(std::int64_t ns) {
  // Few system calls a second: the caller has just looked for keys, and bytes that
  // arrive meanwhile end the wait at once anyway.
  wyslij();
  dekoder.uplyw(monotoniczny_ms());
  if (dekoder.jest()) return true;
  return czekaj_na_terminal(ns) || dekoder.jest();
}

// Whether the terminal has a title is looked up once the screen drawn so far is out:
// loading terminfo takes milliseconds the first screen need not wait for.
bool ma_tytul() {
  wyslij();
  return konsola_posix::terminal_ma_tytul(tty);
}
void zachowaj_tytul() { bufor += sygnaly::zachowaj_tytul; }
// Ended with ST, not BEL: no bell is ever rung by a title.
void pokaz_tytul(std::string_view tekst) {
  bufor += "\x1b]2;";
  bufor += tekst;
  bufor += "\x1b\\";
}
void oddaj_tytul() { wyslij_od_razu(sygnaly::oddaj_tytul, sizeof sygnaly::oddaj_tytul - 1); }

bool wyroznienie_z_tonami() { return true; }
void wyroznij(bool wlacz) {
  bufor += wlacz ? sygnaly::odwroc_ekran : sygnaly::zwykly_ekran;
  wyslij();
}
void zgas_wyroznienie() { wyslij_od_razu(sygnaly::zwykly_ekran, sizeof sygnaly::zwykly_ekran - 1); }

void obudz() { sygnaly::obudz(); }
void zapis_zlecony() {}

}  // namespace platforma

namespace konsola_posix {

void wyslij_ekran() { wyslij(); }

}  // namespace konsola_posix
