// The seam on a POSIX terminal, its screen: the controlling terminal taken and given
// back, what is drawn kept in a grid and sent in one write, repainted whole after a
// resize or a continue. What is laid over it (title, reverse video, progress, a
// notification) is in naklad.cpp, the thread beside the flow in watek.cpp, the keys and
// the waits in klawiatura.cpp, standard input in wejscie.cpp.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/platforma.h"
#include "console/poza/powiadomienia.h"
#include "console/posix/sygnaly.h"
#include "console/posix/terminal.h"
#include "console/tekst/rysownik.h"
#include "console/tekst/siatka.h"
#include "console/poza/zmiany.h"

namespace {

int tty = -1;
std::string bufor;  // output waiting for its one write
// What the program has drawn, kept so the terminal can be shown it again whole: after
// a resize, or when the program is continued after a stop and the shell has written
// over it.
Siatka ekran;
Rysownik rysownik;
bool kursor_pokazany = true;
bool do_odnowienia = false;  // the grid scrolled: every row moved, drawn whole next

using sygnaly::terminal_zniknal;

// Looked up in the whole grid after a clear or a repaint; raised by each write of text
// in between, so a write does not scan the grid.
void zapamietaj_najnizszy() {
  sygnaly::najnizszy_wiersz(rysownik.widok().pod_zawartoscia(ekran));
}

void zapamietaj_najnizszy(const std::vector<Siatka::Odcinek>& odcinki) {
  for (const auto& o : odcinki) {
    const std::u32string& wiersz = ekran.komorki(o.wiersz);
    const auto od = wiersz.begin() + o.od;
    const bool tekst = std::find_if(od, od + (o.do_ - o.od), [](char32_t c) { return c != U' '; }) != od + (o.do_ - o.od);
    if (tekst && o.wiersz + 1 > sygnaly::najnizszy_wiersz()) {
      sygnaly::najnizszy_wiersz(rysownik.widok().pod_wierszem(o.wiersz));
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
  // Continued after a stop, which gave the terminal its own title and tab back: ours
  // again.
  if (sygnaly::przejety()) zmiany::odnow();
}

// For the restore, from a handler too: one write, nothing else.
void wyslij_od_razu(const char* tekst, std::size_t dlugosc) {
  [[maybe_unused]] const ssize_t w = write(tty, tekst, dlugosc);
}

void wyslij() {
  if (do_odnowienia || sygnaly::czeka()) przerysuj();
  // At a prompt the terminal's cursor is where the typing will echo; a hidden one
  // follows the grid's whenever something was drawn, so the screen is left with it
  // where the program last put it (after a menu, not after the lines drawn below it).
  // Where a write ended there already, nothing is added.
  if (kursor_pokazany || !bufor.empty()) rysownik.kursor(ekran, bufor);
  // The screen in the locale's character set; the notification stays UTF-8, as
  // terminals take them (the title, laid aside, is converted as it is laid).
  jezyk::do_wypisania(bufor);
  konsola_posix::dolacz_naklad(bufor);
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

}  // namespace

namespace konsola {

bool start() {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  konsola_posix::przygotuj_naklad();
  if (!sygnaly::przejmij(fd)) {
    close(fd);
    return false;
  }
  tty = fd;
  ekran.ustaw_zestaw(&jezyk::ma_znak);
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

void srodkuj_wiersze(int od, int do_) { ekran.srodkuj(od, do_); }

void cls() {
  ekran.wyczysc();
  rysownik.wyczyszczony(bufor);
  zapamietaj_najnizszy();
}

// A resize not yet seen is taken now: the screen is shown anew for the new size, and
// the caller draws for it.
Rozmiar rozmiar() {
  if (do_odnowienia || sygnaly::czeka()) przerysuj();
  return {rysownik.kolumny(), rysownik.wiersze()};
}

// Only the grid's cursor moves: the terminal's follows when something is written.
void ustaw_kursor(int kolumna, int wiersz) { ekran.ustaw_kursor(kolumna, wiersz); }
Polozenie kursor() { return {ekran.kursor_kolumna(), ekran.kursor_wiersz()}; }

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

}  // namespace konsola

namespace platforma {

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

void zapis_zlecony() {}

}  // namespace platforma

namespace konsola_posix {

void wyslij_ekran() { wyslij(); }
void wyslij_od_razu(const char* tekst, std::size_t dlugosc) { ::wyslij_od_razu(tekst, dlugosc); }
int tty() { return ::tty; }

}  // namespace konsola_posix
