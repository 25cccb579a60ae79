// The usage, built from the options' one table: a line an option, its names from the
// table, its description in the user's language.
#include <string>

#include "console/jezyk.h"
#include "console/tekst/znaki.h"
#include "program/opcje.h"
#include "program/tabela_opcji.h"

namespace {

using namespace opcje;

// The value's name in the usage, and the option's line there. Each its own message,
// so a change to one option asks the translators for that line alone.
const char* nazwa_wartosci(const Opcja& o) {
  switch (o.dluga) {
    // Translators: the value of -o in the usage, in capitals; "-o CZAS" and the line's
    // other names take at most 24 cells before the description.
    case id_o: return jezyk::tlumacz("CZAS");
    // Translators: the value of -d in the usage, in capitals.
    case id_d: return jezyk::tlumacz("GODZINA");
    // Translators: the value of -n, --nazwa, --name in the usage, in capitals.
    case id_nazwa: return jezyk::tlumacz("NAZWA");
    // Translators: the value of --drzemka, --snooze in the usage: a number of minutes.
    case id_drzemka: return jezyk::tlumacz("M");
    default: return "";
  }
}

const char* opis(const Opcja& o) {
  switch (o.dluga) {
    // Translators: the usage's line for -o, after its names; at most 54 cells, so that
    // it stays beside them on an 80-column terminal.
    case id_o: return jezyk::tlumacz("alarm za tyle: 0:25, 25m, 1h30m, 90s, 1,5 h");
    // Translators: the usage's line for -d; at most 54 cells.
    case id_d: return jezyk::tlumacz("alarm o godzinie: 7:30, 19.05, 7pm (minela: jutro)");
    // Translators: the usage's line for -n, --nazwa, --name; at most 51 cells to stay
    // on the names' row, else it takes a row of its own under them.
    case id_nazwa: return jezyk::tlumacz("nazwa alarmu, do 30 kolumn: na ekranie i w tytule");
    // Translators: the usage's line for --raz, --once; at most 54 cells.
    case id_raz: return jezyk::tlumacz("koniec po uciszeniu alarmu, bez menu startowego");
    // Translators: the usage's line for --duze, --big; at most 54 cells.
    case id_duze: return jezyk::tlumacz("pozostaly czas takze duzymi cyframi");
    // Translators: the usage's line for --drzemka, --snooze; at most 54 cells.
    case id_drzemka: return jezyk::tlumacz("drzemka trwa M minut, od 1 do 60 (bez tego: 5)");
    // Translators: the usage's line for --bez-powiadomien, --no-notifications; at most
    // 39 cells to stay on the names' row, else at most 54 on a row of its own.
    case id_bez_powiadomien: return jezyk::tlumacz("bez powiadomien pulpitu i postepu");
    // Translators: the usage's line for --zastap, --replace; at most 54 cells.
    case id_zastap: return jezyk::tlumacz("-o/-d zastepuje czekajacy alarm bez pytania");
    // Translators: the usage's line for -h, --help; at most 54 cells.
    case id_help: return jezyk::tlumacz("ten opis");
    // Translators: the usage's line for -V, --version; at most 54 cells.
    case id_version: return jezyk::tlumacz("wersja i jezyki programu");
    default: return "";
  }
}

// The option's names as the usage lists them: "-n, --nazwa, --name NAZWA".
std::string nazwy(const Opcja& o) {
  std::string w;
  const auto dodaj = [&](const std::string& nazwa) { w += (w.empty() ? "" : ", ") + nazwa; };
  if (o.krotka != '\0') dodaj(std::string("-") + o.krotka);
  if (o.polska != nullptr) dodaj(std::string("--") + o.polska);
  if (o.angielska != nullptr) dodaj(std::string("--") + o.angielska);
  if (o.wartosc) w += std::string(" ") + nazwa_wartosci(o);
  return w;
}

}  // namespace

std::string pomoc() {
  // Translators: the usage's first line; 80 cells at most, as every line of it: the
  // whole usage fits an 80x24 terminal.
  std::string w = jezyk::tlumacz("Uzycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]\n");
  // Translators: what the program does and its keys: ten lines of at most 80 cells.
  w += jezyk::tlumacz(
      "Budzik i minutnik dla konsoli tekstowej: odlicza sekundy do alarmu, a o czasie\n"
      "gra na zmiane dwa tony (z dzwonkiem terminala), az do nacisniecia klawisza.\n"
      "Menu startowe: A - alarm, P - koniec programu. Po A tryb alarmu:\n"
      "  D - do danej godziny  godzina i minuty (strefa TZ lub systemu, bez nich UTC)\n"
      "  O - o dany czas       alarm za tyle godzin i minut\n"
      "Odliczanie: dowolny klawisz otwiera menu przerwania: P - koniec (alarm zostaje\n"
      "  w pliku i wraca przy nastepnym uruchomieniu), K - dalej: D - do danego czasu,\n"
      "  C - o czas pozostaly widoczny na ekranie; A - nowy: S - skasuj, K - dalej\n"
      "Dzwonienie: D - drzemka, inny klawisz konczy alarm (i wybiera w menu startowym).\n"
      "Plik czas_alarmu.txt w katalogu biezacym: chwila alarmu (0 - brak) i jego nazwa.\n");
  // Each option on a line: its names, then its description from column 27 (on a row
  // of its own where the names leave no room for it).
  constexpr std::size_t kolumna_opisu = 26;
  constexpr std::size_t szerokosc = 80;
  for (const Opcja& o : opcje_tabela) {
    std::string wiersz = "  " + nazwy(o);
    const std::string tekst = opis(o);
    const std::size_t zajete = dlugosc_utf8(wiersz);
    if (zajete + 2 <= kolumna_opisu) {
      wiersz.append(kolumna_opisu - zajete, ' ');
    } else if (zajete + 2 + dlugosc_utf8(tekst) <= szerokosc) {
      wiersz += "  ";
    } else {
      wiersz += "\n" + std::string(kolumna_opisu, ' ');
    }
    w += wiersz + tekst + "\n";
  }
  // Translators: the exit statuses: two lines of at most 80 cells.
  w += jezyk::tlumacz(
      "Kod wyjscia: 0 koniec, 1 brak terminala, 2 zly argument, 3 z --raz: koniec,\n"
      "  zanim alarm zadzwonil i zostal uciszony (P, koniec wejscia). Zob. man budzik.\n");
  return w;
}
