#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/liczby.h"
#include "console/znaki.h"
#include "program/petla.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

namespace {

// Fits a 24-row terminal, in every language.
const char* pomoc() {
  return jezyk::tlumacz(
      "Uzycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]\n"
      "Budzik i minutnik dla konsoli tekstowej: odlicza sekundy do alarmu, a o czasie\n"
      "gra na zmiane dwa tony (z dzwonkiem terminala), az do nacisniecia klawisza.\n"
      "Menu startowe: A - alarm, P - koniec programu. Po A tryb alarmu:\n"
      "  D - do danej godziny  godzina i minuty (strefa TZ lub systemu, bez nich UTC)\n"
      "  O - o dany czas       alarm za tyle godzin i minut\n"
      "Odliczanie: dowolny klawisz otwiera menu przerwania: P - koniec (alarm zostaje\n"
      "  w pliku i wraca przy nastepnym uruchomieniu), K - dalej: D - do danego czasu,\n"
      "  C - o czas pozostaly widoczny na ekranie; A - nowy: S - skasuj, K - dalej\n"
      "Dzwonienie: D - drzemka, inny klawisz konczy alarm (i wybiera w menu startowym).\n"
      "Plik czas_alarmu.txt w katalogu biezacym: chwila alarmu (0 - brak) i jego nazwa.\n"
      "  -o CZAS         od razu alarm za tyle: 0:25, 7.30, 25m, 1h30m, 90s\n"
      "  -d GODZINA      od razu alarm o godzinie: 7:30, 19.05, 7pm, 7:30am (minela:\n"
      "                  jutro; 24 i wiecej: kolejne dni); G:MM, G.MM, G,MM, \"G MM\"\n"
      "  -n, --nazwa NAZWA  nazwa alarmu (do 30 znakow): na ekranie, w tytule okna\n"
      "                  i w powiadomieniu, zapisana z alarmem\n"
      "  --raz           koniec programu po uciszeniu alarmu, bez menu startowego\n"
      "  --duze          pozostaly czas takze duzymi cyframi\n"
      "  --drzemka M     drzemka trwa M minut, od 1 do 60 (bez tego: 5)\n"
      "  --bez-powiadomien  bez powiadomien pulpitu i postepu na karcie terminala\n"
      "  -h, --help      ten opis;  -V, --version  wersja;  --  koniec opcji\n"
      "Kod wyjscia: 0 koniec, 1 brak terminala, 2 zly argument, 3 z --raz: koniec,\n"
      "  zanim alarm zadzwonil i zostal uciszony (P, koniec wejscia). Zob. man budzik.\n");
}

// A snooze's length: 1 to 60 minutes, in plain digits (no sign, no blanks, nothing after).
std::optional<std::int32_t> minuty_z_tekstu(const char* tekst) {
  if (*tekst < '0' || *tekst > '9') return std::nullopt;
  ZrodloTekstu zrodlo(tekst);
  const Skan skan = skanuj_liczbe(zrodlo);
  if (!zrodlo.reszta().empty() || skan.wartosc < 1 || skan.wartosc > drzemka_najdluzsza) return std::nullopt;
  return static_cast<std::int32_t>(skan.wartosc);
}

bool jest(const char* argument, const char* krotki, const char* dlugi) {
  return std::strcmp(argument, krotki) == 0 || std::strcmp(argument, dlugi) == 0;
}

// In the locale's character set: the texts are UTF-8, the streams the locale's.
bool wypisz(std::FILE* strumien, std::string tekst) {
  jezyk::do_wypisania(tekst);
  return std::fputs(tekst.c_str(), strumien) >= 0;
}

// An argument as it may be shown: its control characters as "?", so none reaches the
// terminal.
std::string widoczny(const char* argument) {
  std::string w;
  for (const char32_t c : z_utf8(argument)) dopisz_utf8(w, sterujacy(c) ? U'?' : c);
  return w;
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
  bool pokaz_pomoc = false;
  bool pokaz_wersje = false;
  std::int32_t tryb = 0;  // an alarm given here: 1 = to an hour (-d), 2 = after a time (-o)
  const char* czas = nullptr;
  bool opcje = true;  // until "--"
  bool bez_powiadomien = false;
  bool drzemka_podana = false;
  bool raz = false;
  bool duze = false;
  const char* nazwa = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (!opcje) {
      return odmowa(wstaw(jezyk::tlumacz("nieoczekiwany argument '%s' - zobacz: budzik --help"), widoczny(a).c_str()));
    } else if (std::strcmp(a, "--") == 0) {
      opcje = false;
    } else if (jest(a, "-h", "--help")) {
      pokaz_pomoc = pokaz_pomoc || !pokaz_wersje;
    } else if (jest(a, "-V", "--version")) {
      pokaz_wersje = pokaz_wersje || !pokaz_pomoc;
    } else if ((std::strcmp(a, "-o") == 0 || std::strcmp(a, "-d") == 0) && tryb == 0) {
      tryb = a[1] == 'd' ? 1 : 2;
      if (i + 1 == argc) return odmowa(wstaw(jezyk::tlumacz("%s wymaga czasu G:MM, np. %s 0:25"), a, a));
      czas = argv[++i];
    } else if (std::strcmp(a, "-o") == 0 || std::strcmp(a, "-d") == 0) {
      return odmowa(jezyk::tlumacz("jeden alarm naraz: -o albo -d, raz"));
    } else if (jest(a, "-n", "--nazwa") || std::strncmp(a, "--nazwa=", 8) == 0) {
      // A name shown on the terminal, in its title and notification: nothing in it may
      // act on the terminal, so a name that could is refused, not cleaned.
      if (nazwa) return odmowa(jezyk::tlumacz("--nazwa podana dwa razy - jedna nazwa alarmu"));
      const bool po_rownosci = std::strncmp(a, "--nazwa=", 8) == 0;
      nazwa = po_rownosci ? a + 8 : (i + 1 < argc ? argv[++i] : nullptr);
      if (nazwa == nullptr || !nazwa_poprawna(nazwa)) {
        return odmowa(wstaw(jezyk::tlumacz("--nazwa wymaga nazwy do %d znakow, bez znakow sterujacych"),
                            static_cast<int>(najdluzsza_nazwa)));
      }
    } else if (std::strcmp(a, "--duze") == 0) {
      if (duze) return odmowa(jezyk::tlumacz("--duze podane dwa razy"));
      duze = true;
    } else if (std::strcmp(a, "--raz") == 0) {
      if (raz) return odmowa(jezyk::tlumacz("--raz podane dwa razy"));
      raz = true;
    } else if (std::strcmp(a, "--bez-powiadomien") == 0) {
      if (bez_powiadomien) return odmowa(jezyk::tlumacz("--bez-powiadomien podane dwa razy"));
      bez_powiadomien = true;
    } else if (std::strcmp(a, "--drzemka") == 0 || std::strncmp(a, "--drzemka=", 10) == 0) {
      // Which of two lengths was meant is not guessed.
      if (drzemka_podana) return odmowa(jezyk::tlumacz("--drzemka podana dwa razy - jedna dlugosc drzemki"));
      drzemka_podana = true;
      const char* m = a[9] == '=' ? a + 10 : (i + 1 < argc ? argv[++i] : nullptr);
      const auto minut = m != nullptr ? minuty_z_tekstu(m) : std::nullopt;
      if (!minut) return odmowa(jezyk::tlumacz("--drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"));
      minuty_drzemki = *minut;
    } else {
      return odmowa(wstaw(jezyk::tlumacz("nieznany argument '%s' - zobacz: budzik --help"), widoczny(a).c_str()));
    }
  }
  if (pokaz_pomoc || pokaz_wersje) {
    // A write that fails (a full disk, a closed pipe) is said, as GNU tools say it:
    // an empty file with status 0 would pass for the usage.
    const std::string tekst = pokaz_pomoc ? pomoc()
                                          : "budzik " BUDZIK_WERSJA "\n" +
                                                wstaw(jezyk::tlumacz("Jezyki: %s (w pozostalych teksty zrodlowe)\n"),
                                                      jezyk::jezyki());
    const bool wypisane = wypisz(stdout, tekst);
    if (std::fflush(stdout) == 0 && wypisane) return 0;
    blad(wstaw(jezyk::tlumacz("blad zapisu na standardowe wyjscie: %s"), std::strerror(errno)));
    return 1;
  }

  // An alarm given here is judged as the entry would judge it, and refused the same
  // way, before the terminal or the file is touched.
  std::optional<std::int32_t> z_wiersza_polecen;
  if (tryb != 0) {
    std::int64_t moment = 0;
    const auto [powod, godziny, minuty, odczytany] = czas_z_tekstu(tryb, czas, moment);
    if (powod != Odmowa::brak) return odmowa(powod_odmowy(powod, godziny, minuty, odczytany));
    z_wiersza_polecen = dolne_32(moment);
  }

  if (bez_powiadomien) konsola::bez_powiadomien();
  if (raz) jeden_alarm = 1;
  if (duze) duze_cyfry = 1;
  if (nazwa != nullptr) nazwa_nowych = nazwa;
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
