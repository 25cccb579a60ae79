// The command line as GNU programs read theirs: one table of argument lines, each with
// what it sets or the refusal it gets, word for word (in the source texts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/opcje.h"

namespace {

// What a line set, in one string: "d=7:30 n=tea raz duze drzemka=10 bez pomoc wersja".
std::string co_ustawione(const CzytaneOpcje& c) {
  if (!c.blad.empty()) return "! " + c.blad;
  const Opcje& o = c.opcje;
  std::string w;
  const auto dodaj = [&](const std::string& s) { w += (w.empty() ? "" : " ") + s; };
  if (o.tryb != 0) dodaj(std::string(o.tryb == 1 ? "d=" : "o=") + o.czas);
  if (o.nazwa) dodaj("n=" + *o.nazwa);
  if (o.raz) dodaj("raz");
  if (o.duze) dodaj("duze");
  if (o.drzemka) dodaj("drzemka=" + std::to_string(*o.drzemka));
  if (o.bez_powiadomien) dodaj("bez");
  if (o.pomoc) dodaj("pomoc");
  if (o.wersja) dodaj("wersja");
  return w;
}

TEST(Opcje, WierszePolecenJakWGnu) {
  const std::string zobacz = " - zobacz: budzik --help";
  const struct {
    std::vector<std::string> argumenty;
    std::string wynik;
  } przypadki[] = {
      {{}, ""},
      // Values apart or attached, short and long; English names beside the Polish ones.
      {{"-o", "25m"}, "o=25m"},
      {{"-o25m"}, "o=25m"},
      {{"-d", "7:30"}, "d=7:30"},
      {{"-d7pm", "-ntea"}, "d=7pm n=tea"},
      {{"-n", "tea", "--raz", "--duze", "--drzemka", "10", "--bez-powiadomien"}, "n=tea raz duze drzemka=10 bez"},
      {{"--name=tea", "--once", "--big", "--snooze=10", "--no-notifications"}, "n=tea raz duze drzemka=10 bez"},
      {{"--nazwa", "herbata z cytryna"}, "n=herbata z cytryna"},
      {{"--snooze", "60"}, "drzemka=60"},
      // A value that begins with '-' is still the option's value.
      {{"-o", "-1m"}, "o=-1m"},
      {{"-n", "--raz"}, "n=--raz"},
      // Long names shortened while they stay one option; the Polish and English names of
      // one option are one.
      {{"--naz", "tea", "--on", "--bi", "--dr", "5", "--bez"}, "n=tea raz duze drzemka=5 bez"},
      {{"--na=tea", "--sn=5", "--no-"}, "n=tea drzemka=5 bez"},
      {{"--b"}, "! '--b' moze oznaczac: --big, --bez-powiadomien" + zobacz},
      {{"--n", "tea"}, "! '--n' moze oznaczac: --nazwa, --name, --no-notifications" + zobacz},
      // Options after other arguments are still options; "--" ends them.
      {{"x", "-o", "5m"}, "! nieoczekiwany argument 'x'" + zobacz},
      {{"-o", "5m", "--", "-d"}, "! nieoczekiwany argument '-d'" + zobacz},
      {{"--", "-o", "5m"}, "! nieoczekiwany argument '-o'" + zobacz},
      {{"-o", "5m", "--"}, "o=5m"},
      // Unknown, and values where none belong or missing.
      {{"--budz"}, "! nieznany argument '--budz'" + zobacz},
      {{"-x"}, "! nieznany argument '-x'" + zobacz},
      {{"-hx"}, "! nieznany argument '-x'" + zobacz},
      {{"--raz=1"}, "! --raz nie przyjmuje wartosci" + zobacz},
      {{"--on=1"}, "! --once nie przyjmuje wartosci" + zobacz},
      {{"--help=x"}, "! --help nie przyjmuje wartosci" + zobacz},
      {{"-o"}, "! -o wymaga czasu trwania, np. -o 25m lub -o 1:30"},
      {{"-d"}, "! -d wymaga godziny, np. -d 7:30 lub -d 7pm"},
      {{"-n"}, "! -n wymaga nazwy do 30 kolumn, bez odstepu na poczatku i koncu"},
      {{"--name"}, "! --name wymaga nazwy do 30 kolumn, bez odstepu na poczatku i koncu"},
      {{"--nazwa="}, "! --nazwa wymaga nazwy do 30 kolumn, bez odstepu na poczatku i koncu"},
      {{"--naz", "a\x1b]2;x"}, "! --nazwa: nazwa nie moze zawierac znaku sterujacego U+001B"},
      {{"-n", "a\u0085b"}, "! -n: nazwa nie moze zawierac znaku sterujacego U+0085"},
      {{"-n", "ab\u202ecd"}, "! -n: nazwa nie moze zawierac niewidocznego znaku U+202E"},
      {{"-n", "\u0301a"}, "! -n: nazwa zawiera znak U+0301, ktorego terminal nie narysuje"},
      {{"-n", "a\xc5"}, "! -n: nazwa nie jest tekstem UTF-8"},
      {{"-n", std::string(31, 'a')}, "! -n wymaga nazwy do 30 kolumn, bez odstepu na poczatku i koncu"},
      {{"--snooze"}, "! --snooze wymaga liczby minut od 1 do 60, np. --snooze 10"},
      {{"--dr", "0"}, "! --drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"},
      {{"--drzemka=61"}, "! --drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"},
      {{"--drzemka", "5x"}, "! --drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"},
      {{"--drzemka", "+5"}, "! --drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"},
      // Each option once, whichever of its names came the second time; one alarm.
      {{"--raz", "--once"}, "! opcja --once podana dwa razy" + zobacz},
      {{"-n", "a", "--nazwa", "b"}, "! opcja --nazwa podana dwa razy" + zobacz},
      {{"--name", "a", "-n", "b"}, "! opcja -n podana dwa razy" + zobacz},
      {{"--drzemka", "5", "--snooze", "5"}, "! opcja --snooze podana dwa razy" + zobacz},
      {{"--big", "--duze"}, "! opcja --duze podana dwa razy" + zobacz},
      {{"--bez-powiadomien", "--no-notifications"}, "! opcja --no-notifications podana dwa razy" + zobacz},
      {{"-o", "5m", "-d", "7:00"}, "! jeden alarm naraz: -o albo -d, raz"},
      {{"-o", "5m", "-o", "6m"}, "! jeden alarm naraz: -o albo -d, raz"},
      // -h and -V: the first one given is answered; either may come again.
      {{"--help", "-V"}, "pomoc"},
      {{"-V", "--help", "-h"}, "wersja"},
      {{"-hV"}, "pomoc"},
      {{"--ver", "--ver"}, "wersja"},
      {{"--drzemka", "10", "--help"}, "drzemka=10 pomoc"},
      {{"--version", "x"}, "! nieoczekiwany argument 'x'" + zobacz},
      // What a refusal shows of an argument is never a control character.
      {{"--\x1b[2J"}, "! nieznany argument '--?[2J'" + zobacz},
  };
  for (const auto& p : przypadki) {
    std::string linia;
    for (const std::string& a : p.argumenty) linia += " " + a;
    EXPECT_EQ(co_ustawione(czytaj_opcje(p.argumenty)), p.wynik) << "budzik" << linia;
  }
}

// Read twice in one process, the second line is read afresh: nothing of the first
// reading's place carries over.
TEST(Opcje, KazdyOdczytOdNowa) {
  EXPECT_EQ(co_ustawione(czytaj_opcje({"-hxV"})), "! nieznany argument '-x' - zobacz: budzik --help");
  EXPECT_EQ(co_ustawione(czytaj_opcje({"-o", "1m", "x"})), "! nieoczekiwany argument 'x' - zobacz: budzik --help");
  EXPECT_EQ(co_ustawione(czytaj_opcje({"-V"})), "wersja");
}

}  // namespace
