// What is laid over a POSIX terminal beside the screen: our title over the terminal's,
// the alarm's reverse video, the tab's progress and a notification, as the terminal is
// known to show them; laid aside to go out with the screen's one write.
#include <string>
#include <string_view>

#include "console/jezyk.h"
#include "console/platforma.h"
#include "console/poza/powiadomienia.h"
#include "console/posix/sygnaly.h"
#include "console/posix/terminal.h"
#include "console/poza/zmiany.h"

namespace {

// What is laid over the terminal beside the screen (title, progress, a notification),
// waiting to go out with the screen. Apart from it because a repaint throws away the
// screen's changes, never these. What a stop's restore has undone since it was laid
// (an undo in between) is thrown away: the flow lays what is in force over again, and
// what it laid after the continue stays.
std::string naklad_;
unsigned naklad_po_cofnieciu = 0;  // the undo count it was laid after
std::string& naklad() {
  const unsigned teraz = zmiany::cofniecia();
  if (naklad_po_cofnieciu != teraz) {
    naklad_.clear();
    naklad_po_cofnieciu = teraz;
  }
  return naklad_;
}

// What the terminal says it is, read from the environment as the terminal is taken
// (before any handler can need it), and the bytes that clear the progress, kept ready
// for a handler.
struct Zasieg {
  powiadomienia::Otoczenie otoczenie;
  bool pokazuje_postep = false;
  char zgas[64] = {};
  std::size_t zgas_dlugosc = 0;
};
Zasieg zasieg;

Zasieg z_otoczenia() {
  Zasieg wynik;
  auto& o = wynik.otoczenie;
  o = powiadomienia::z_srodowiska();
  wynik.pokazuje_postep = powiadomienia::pokazuje_postep(o);
  const std::string zgas = powiadomienia::do_terminala(o, powiadomienia::sekwencja_postepu(konsola::Postep::brak, 0));
  if (zgas.size() < sizeof wynik.zgas) {
    zgas.copy(wynik.zgas, zgas.size());
    wynik.zgas_dlugosc = zgas.size();
  }
  return wynik;
}

}  // namespace

namespace konsola_posix {

void przygotuj_naklad() { zasieg = z_otoczenia(); }

void dolacz_naklad(std::string& bufor) {
  bufor += naklad();
  naklad_.clear();
}

}  // namespace konsola_posix

namespace platforma {

// Whether the terminal has a title is looked up once the screen drawn so far is out:
// loading terminfo takes milliseconds the first screen need not wait for.
bool ma_tytul() {
  konsola_posix::wyslij_ekran();
  // Once the first screen is out, a terminal known by nothing else is asked what it is;
  // its answers come whenever they come, and the key decoder keeps what they say.
  if (platforma::powiadomienia_wlaczone() && powiadomienia::warto_pytac(zasieg.otoczenie)) {
    konsola_posix::wyslij_od_razu(powiadomienia::pytania, sizeof powiadomienia::pytania - 1);
  }
  return konsola_posix::terminal_ma_tytul(konsola_posix::tty());
}
void zachowaj_tytul() { naklad() += sygnaly::zachowaj_tytul; }
// Ended with ST, not BEL: no bell is ever rung by a title.
void pokaz_tytul(std::string_view tekst) {
  // In the terminal's character set, as the screen: a Latin-2 xterm reads its title
  // in Latin-2.
  std::string bajty(tekst);
  jezyk::do_wypisania(bajty);
  naklad() += "\x1b]2;";
  naklad() += bajty;
  naklad() += "\x1b\\";
}
void oddaj_tytul() { konsola_posix::wyslij_od_razu(sygnaly::oddaj_tytul, sizeof sygnaly::oddaj_tytul - 1); }

bool wyroznienie_z_tonami() { return true; }
void wyroznij(bool wlacz) {
  naklad() += wlacz ? sygnaly::odwroc_ekran : sygnaly::zwykly_ekran;
  konsola_posix::wyslij_ekran();
}
bool powiadom(std::string_view tytul, std::string_view tresc) {
  const std::string wersja = konsola_posix::wersja_terminala();
  const bool osc99 = konsola_posix::zna_osc99();
  const auto p = powiadomienia::protokol(zasieg.otoczenie, wersja, osc99);
  // A terminal asked what it is has not answered yet: whether it shows one is unknown.
  if (p == powiadomienia::Protokol::brak && powiadomienia::warto_pytac(zasieg.otoczenie) && wersja.empty() && !osc99) {
    return false;
  }
  naklad() += powiadomienia::do_terminala(zasieg.otoczenie, powiadomienia::powiadomienie(p, tytul, tresc));
  return true;
}
void pokaz_postep(konsola::Postep stan, int procent) {
  if (!zasieg.pokazuje_postep) return;
  naklad() += powiadomienia::do_terminala(zasieg.otoczenie, powiadomienia::sekwencja_postepu(stan, procent));
}
// A terminal's notification is the desktop's from then on.
void zgas_powiadomienie() {}
void zgas_postep() {
  if (zasieg.pokazuje_postep) konsola_posix::wyslij_od_razu(zasieg.zgas, zasieg.zgas_dlugosc);
}

void zgas_wyroznienie() { konsola_posix::wyslij_od_razu(sygnaly::zwykly_ekran, sizeof sygnaly::zwykly_ekran - 1); }

}  // namespace platforma
