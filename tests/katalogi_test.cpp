// Every catalog's texts fit where the screens put them: a translation is as wide as the
// row it is drawn on allows, its values put in at their widest, or no wider than its
// source text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/jezyk.h"
#include "console/testowa/testowa.h"
#include "console/tekst/znaki.h"
#include "program/opcje.h"

namespace {

// The messages of the template the build extracts from the code: PO strings are C's,
// with \n, \" and \\ escaped.
std::vector<std::string> zrodla_z_szablonu(const std::string& sciezka) {
  std::ifstream plik(sciezka);
  std::vector<std::string> wynik;
  std::string linia;
  bool w_msgid = false;
  const auto odkoduj = [](const std::string& cytat) {
    std::string w;
    for (std::size_t i = 1; i + 1 < cytat.size(); ++i) {
      if (cytat[i] == '\\' && i + 2 < cytat.size()) {
        const char c = cytat[++i];
        w += c == 'n' ? '\n' : c == 't' ? '\t' : c;
      } else {
        w += cytat[i];
      }
    }
    return w;
  };
  while (std::getline(plik, linia)) {
    if (linia.rfind("msgid ", 0) == 0) {
      wynik.push_back(odkoduj(linia.substr(6)));
      w_msgid = true;
    } else if (w_msgid && !linia.empty() && linia[0] == '"') {
      wynik.back() += odkoduj(linia);
    } else {
      w_msgid = false;
    }
  }
  if (!wynik.empty() && wynik.front().empty()) wynik.erase(wynik.begin());  // the header
  return wynik;
}

// The room each text has where it is drawn, in cells, and the widest value each of its
// %s takes. Not listed: a row from column 10 (71 cells), a %s of a date and time.
struct Miejsce {
  int kolumn;
  int szerokosc_s;
  int druga_s = -1;  // the second %s's, where it differs from the first's
};
const std::map<std::string, Miejsce> miejsca = {
    {"Godzina konca alarmu", {31, 0}},  // column 50 to the edge
    {"jutro", {18, 0}},                 // column 63 to the edge
    {"Czas do konca alarmu", {40, 0}},  // column 10, before the block at 50
    {"godz ", {20, 0}},                 // the field follows
    {"min ", {20, 0}},
    {"Podaj czas alarmu ", {40, 0}},
    {"D - do danego czasu    ", {59, 0}},  // the time of day follows, 12 cells
    {"Klawisz zostal wcisniety za pozno. Czas alarmu zostal przesuniety. Mozna zatrzymac alarm.", {160, 0}},
    {"'%s' to nie godzina dnia (np. 7:30, 7pm, 31:00)", {71, 20}},  // 17 and "..."
    {"'%s' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)", {71, 20}},
    {"'%s' to nie minuty: wpisz liczbe od 0 do 59", {71, 20}},
    {"'%s' bez jednostki: dopisz s, m lub h (np. 25m, 90s, 2h)", {71, 20}},
    {"'%s': tygodni budzik nie liczy - podaj dni (np. 7d)", {71, 20}},
    {"%s%c%s: minuty zapisz dwiema cyframi", {71, 8}},
    {"Plik zajety: %s - alarm nie przetrwa wyjscia (P)", {71, 0}},  // filled in by what follows
    {"zapisuje go %s", {71, 0}},
    {"Nie mozna go skasowac: %s", {71, 0}},
    {"Minal alarm '%s' na %s", {71, 30, 19}},  // a name of 30 cells, a date and time
    {"W czas_alarmu.txt czeka alarm na %s", {71, 19}},
    {"Nowy alarm: %s", {71, 19}},
    {"Zastapiono '%s' na %s", {71, 30, 19}},
    {"T - ZASTAP GO NOWYM  N - ZOSTAW GO I ODLICZAJ", {71, 0}},
    // After "budzik: ": an option as typed (--nazwa), a character's code (U+E0041).
    {"%s wymaga nazwy do %d kolumn, bez odstepu na poczatku i koncu", {71, 7}},
    {"%s: nazwa nie moze zawierac znaku sterujacego %s", {71, 7}},
    {"%s: nazwa nie moze zawierac niewidocznego znaku %s", {71, 7}},
    {"%s: nazwa zawiera znak %s, ktorego terminal nie narysuje", {71, 7}},
    {"%s: nazwa nie jest tekstem UTF-8", {71, 7}},
};

// The widest a message shows with its values put in.
int szerokosc(const std::string& tekst, int szerokosc_s, int druga_s = -1) {
  static const std::regex konwersja("%(0?[0-9]*)(l{0,2})([sdc])");
  std::string bez;
  int dodane = 0;
  int ktore_s = 0;
  auto od = tekst.cbegin();
  for (std::sregex_iterator i(tekst.begin(), tekst.end(), konwersja), koniec; i != koniec; ++i) {
    bez.append(od, (*i)[0].first);
    od = (*i)[0].second;
    const char rodzaj = (*i)[3].str()[0];
    const int s = ++ktore_s == 2 && druga_s >= 0 ? druga_s : szerokosc_s;
    dodane += rodzaj == 's' ? s : rodzaj == 'c' ? 1 : (*i)[2].length() == 0 && (*i)[1].length() == 0 ? 10 : 4;
  }
  bez.append(od, tekst.cend());
  return static_cast<int>(dlugosc_utf8(bez)) + dodane;
}

TEST(Katalogi, TlumaczeniaMieszczaSieNaEkranie) {
  const auto zrodla = zrodla_z_szablonu(BUDZIK_SZABLON);
  ASSERT_GT(zrodla.size(), 50u);
  for (const char* jezyk : {"pl", "en"}) {
    SCOPED_TRACE(jezyk);
    testowa::zmienna_srodowiska("LANGUAGE", jezyk);
    testowa::zmienna_srodowiska("LC_ALL", "C.UTF-8");
    jezyk::wybierz(BUDZIK_KATALOGI_TESTOW);
    for (const std::string& zrodlo : zrodla) {
      const std::string tekst = jezyk::tlumacz(zrodlo.c_str());
      EXPECT_FALSE(tekst.empty()) << zrodlo;
      if (zrodlo.find('\n') != std::string::npos) {
        // The usage's paragraphs: no line past 80 (the whole usage is held below).
        std::istringstream linie(tekst);
        for (std::string l; std::getline(linie, l);) EXPECT_LE(dlugosc_utf8(l), 80u) << l;
        continue;
      }
      const auto m = miejsca.find(zrodlo);
      const Miejsce miejsce = m != miejsca.end() ? m->second : Miejsce{71, 19};
      const int pozwolone = std::max(miejsce.kolumn, szerokosc(zrodlo, miejsce.szerokosc_s, miejsce.druga_s));
      EXPECT_LE(szerokosc(tekst, miejsce.szerokosc_s, miejsce.druga_s), pozwolone) << zrodlo << "\n -> " << tekst;
    }
    // --help as it is put together, each option's line beside its names: 23 lines at
    // most under a 24-row terminal's prompt, none past 80.
    std::istringstream linie(pomoc());
    int ile = 0;
    for (std::string l; std::getline(linie, l); ++ile) EXPECT_LE(dlugosc_utf8(l), 80u) << l;
    EXPECT_LE(ile, 23);
  }
  jezyk::zrodlowy();
  testowa::zmienna_srodowiska("LANGUAGE", nullptr);
  testowa::zmienna_srodowiska("LC_ALL", nullptr);
}

}  // namespace
