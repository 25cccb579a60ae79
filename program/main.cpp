#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/tekst/znaki.h"
#include "program/opcje.h"
#include "program/petla.h"
#include "core/stan.h"
#include "core/wpis_czasu.h"
#include "core/zbior.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

namespace {

// In the locale's character set: the texts are UTF-8, the streams the locale's.
bool wypisz(std::FILE* strumien, std::string_view surowy) {
  // Whatever a catalog or an argument put in it, nothing but text reaches the terminal.
  return jezyk::wypisz(strumien, wiersze_do_pokazania(surowy));
}

// "budzik: " and the reason, on standard error.
void blad(const std::string& powod) { wypisz(stderr, "budzik: " + powod + "\n"); }

int odmowa(const std::string& powod) {
  blad(powod);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  jezyk::wybierz();
  // Arguments are answered before anything else: no terminal taken, no file touched.
  const CzytaneOpcje czytane = czytaj_opcje(jezyk::argumenty(argc, argv));
  if (!czytane.blad.empty()) return odmowa(czytane.blad);
  const Opcje& opcje = czytane.opcje;
  if (opcje.pomoc || opcje.wersja) {
    // A write that fails (a full disk, a closed pipe) is said, as GNU tools say it:
    // an empty file with status 0 would pass for the usage.
    const std::string tekst = opcje.pomoc ? pomoc()
                                          : "budzik " BUDZIK_WERSJA "\n" +
                                                wstaw(jezyk::tlumacz("Jezyki: %s (w pozostalych teksty zrodlowe)\n"),
                                                      jezyk::jezyki()) +
                                                // Translators: %s is the Unicode version, as 15.0.0.
                                                wstaw(jezyk::tlumacz("Szerokosci znakow: Unicode %s\n"),
                                                      wersja_unicode());
    const bool wypisane = wypisz(stdout, tekst);
    if (std::fflush(stdout) == 0 && wypisane) return 0;
    blad(wstaw(jezyk::tlumacz("blad zapisu na standardowe wyjscie: %s"), std::strerror(errno)));
    return 1;
  }

  // A zone TZ names that this system cannot read: times of day are the system zone's,
  // and the user is told so once the terminal is given back (a screen would clear it).
  const std::string strefa = konsola::strefa_nieodczytana();

  // An alarm given here is judged as the entry would judge it, and refused the same
  // way, before the terminal or the file is touched.
  std::optional<std::int32_t> z_wiersza_polecen;
  if (opcje.tryb != 0) {
    const Ocena ocena = ocen_argument(opcje.tryb, opcje.czas);
    if (ocena.powod != Odmowa::brak) return odmowa(powod_odmowy(ocena));
    z_wiersza_polecen = dolne_32(ocena.moment);
    podwojna_godzina = ocena.podwojna ? *z_wiersza_polecen : 0;
  }

  if (opcje.bez_powiadomien) konsola::bez_powiadomien();
  if (opcje.raz) jeden_alarm = 1;
  if (opcje.zastap) zastap_bez_pytania = 1;
  if (opcje.duze) duze_cyfry = 1;
  if (opcje.drzemka) minuty_drzemki = *opcje.drzemka;
  if (opcje.nazwa) nazwa_nowych = *opcje.nazwa;
  if (!konsola::start()) {
    blad(jezyk::tlumacz("brak terminala - program potrzebuje konsoli tekstowej"));
    return 1;
  }
  const int wynik = budzik(z_wiersza_polecen);
  // An alarm the file was last seen to hold is looked for once more, so the line below
  // is true when it is said: another budzik may have set the file to 0 since.
  if (stary_alarm != 0) sprawdz_zbior();
  // A write of the file still under way (the alarm's reset to 0) is not cut short by a
  // quit, but a hung disk does not hold the user for long either.
  const bool zapisane = dokoncz_zapis(5000);
  konsola::przywroc();
  if (!strefa.empty()) {
    // Translators: %s is the value of TZ, as "Europe/Warsaw"; on standard error.
    blad(wstaw(jezyk::tlumacz("TZ=%s: tej strefy nie da sie tu odczytac - godziny byly wedlug strefy systemu"),
               strefa.c_str()));
  }
  if (koniec_wejscia != 0) {
    blad(jezyk::tlumacz("standardowe wejscie zamkniete - koniec programu"));
  }
  if (!zapisane) {
    konsola::porzuc_zapis();
    blad(jezyk::tlumacz("zapis czas_alarmu.txt nie skonczyl sie w 5 s - koniec bez czekania"));
    std::fflush(stderr);
    std::_Exit(wynik);
  }
  if (alarm_niezapisany()) {
    // Left with the alarm pending, but the file does not hold it.
    blad(wstaw(jezyk::tlumacz("nie mozna zapisac czas_alarmu.txt (%s) - alarm nie zostal zachowany"),
               powod_niezachowania(wynik_zapisu).c_str()));
  }
  if (stary_alarm != 0) {
    blad(wstaw(jezyk::tlumacz("czas_alarmu.txt nadal zawiera alarm na %s (%s)"), chwila_alarmu(stary_alarm).c_str(),
               powod(wynik_zapisu).c_str()));
  }
  return wynik;
}
