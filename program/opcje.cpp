#include "program/opcje.h"

#include <getopt.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string_view>

#include "console/jezyk.h"
#include "console/tekst/liczby.h"
#include "console/tekst/znaki.h"
#include "core/stan.h"
#include "program/tabela_opcji.h"

namespace {

using namespace opcje;

// Whether "--" and what follows in `wpisana` (up to any "=value") begins the long name.
bool skrot(const char* dluga, std::string_view wpisana) {
  wpisana = wpisana.substr(0, wpisana.find('='));
  return dluga != nullptr && wpisana.size() >= 3 &&
         std::string_view(dluga).substr(0, wpisana.size() - 2) == wpisana.substr(2);
}

// The option a refusal speaks of, as the user wrote it: "-n", or the long name a typed
// prefix stands for ("--dr" is "--drzemka").
std::string nazwa_podana(int id, std::string_view wpisana) {
  if (id < 256) return std::string("-") + static_cast<char>(id);
  const Opcja* o = wiersz_tabeli(id);
  for (const char* dluga : {o != nullptr ? o->polska : nullptr, o != nullptr ? o->angielska : nullptr}) {
    if (skrot(dluga, wpisana)) return std::string("--") + dluga;
  }
  return std::string(wpisana.substr(0, wpisana.find('=')));
}

// Every long name that a typed prefix could stand for, when they name two options or more.
std::string mozliwe(std::string_view wpisana) {
  std::string w;
  std::set<int> ktore;
  for (const Opcja& o : opcje_tabela) {
    for (const char* dluga : {o.polska, o.angielska}) {
      if (!skrot(dluga, wpisana)) continue;
      ktore.insert(o.dluga);
      w += (w.empty() ? "--" : ", --") + std::string(dluga);
    }
  }
  return ktore.size() > 1 ? w : std::string();
}

// A snooze's length: 1 to 60 minutes, in plain digits (no sign, no blanks, nothing after).
std::optional<std::int32_t> minuty_z_tekstu(const char* tekst) {
  if (*tekst < '0' || *tekst > '9') return std::nullopt;
  ZrodloTekstu zrodlo(tekst);
  const Skan skan = skanuj_liczbe(zrodlo);
  if (!zrodlo.reszta().empty() || skan.wartosc < 1 || skan.wartosc > drzemka_najdluzsza) return std::nullopt;
  return static_cast<std::int32_t>(skan.wartosc);
}

// An argument as a refusal may show it: its control characters as "?", so none reaches
// the terminal, and no format character.
std::string widoczny(std::string_view argument) { return do_pokazania(argument); }

std::string brak_wartosci(int id, const std::string& nazwa) {
  const Opcja* o = wiersz_tabeli(id);
  switch (o != nullptr ? o->dluga : id_drzemka) {
    // Translators: -o given no value; the examples are lengths of time.
    case id_o: return jezyk::tlumacz("-o wymaga czasu trwania, np. -o 25m lub -o 1:30");
    // Translators: -d given no value; the examples are times of day.
    case id_d: return jezyk::tlumacz("-d wymaga godziny, np. -d 7:30 lub -d 7pm");
    case id_nazwa:
      // Translators: %s is the option as typed (-n, --nazwa, --name), %d the limit, in
      // the columns of a terminal (a Chinese character takes two).
      return wstaw(jezyk::tlumacz_n("%s wymaga nazwy do %d kolumny, bez odstepu na poczatku i koncu",
                                    "%s wymaga nazwy do %d kolumn, bez odstepu na poczatku i koncu",
                                    najdluzsza_nazwa),
                   nazwa.c_str(), static_cast<int>(najdluzsza_nazwa));
    default:
      // Translators: %s, twice, is the option as typed (--drzemka, --snooze).
      return wstaw(jezyk::tlumacz("%s wymaga liczby minut od 1 do 60, np. %s 10"), nazwa.c_str(), nazwa.c_str());
  }
}

// A name refused, with what is wrong with it.
std::string zla_nazwa(const std::string& opcja, std::string_view nazwa) {
  const OcenaNazwy ocena = ocen_nazwe(nazwa);
  char kod[16];
  std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(ocena.znak));
  switch (ocena.wada) {
    case WadaNazwy::sterujacy:
      // Translators: %s is the option as typed (-n, --nazwa, --name), then a character's
      // code, as U+001B.
      return wstaw(jezyk::tlumacz("%s: nazwa nie moze zawierac znaku sterujacego %s"), opcja.c_str(), kod);
    case WadaNazwy::formatujacy:
      // Translators: %s is the option as typed, then a character's code, as U+202E.
      // Such characters are invisible and reorder or join the text around them.
      return wstaw(jezyk::tlumacz("%s: nazwa nie moze zawierac niewidocznego znaku %s"), opcja.c_str(), kod);
    case WadaNazwy::nierysowany:
      // Translators: %s is the option as typed, then a character's code, as U+0301:
      // a combining mark with nothing before it, too many marks on one character, or a
      // code point Unicode gives no character.
      return wstaw(jezyk::tlumacz("%s: nazwa zawiera znak %s, ktorego terminal nie narysuje"), opcja.c_str(),
                   kod);
    case WadaNazwy::nie_utf8:
      // Translators: %s is the option as typed.
      return wstaw(jezyk::tlumacz("%s: nazwa nie jest tekstem UTF-8"), opcja.c_str());
    default: return brak_wartosci(id_nazwa, opcja);
  }
}

}  // namespace

CzytaneOpcje czytaj_opcje(const std::vector<std::string>& argumenty) {
  // getopt_long reorders the array it reads (options before the other arguments) and
  // keeps its place in globals: it gets copies, and starts afresh each time.
  std::vector<std::string> kopie{"budzik"};
  kopie.insert(kopie.end(), argumenty.begin(), argumenty.end());
  std::vector<char*> argv;
  for (std::string& a : kopie) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(kopie.size());

  std::vector<option> dlugie;
  std::string krotkie = ":";  // a missing value answers ':', told apart from an unknown option
  for (const Opcja& o : opcje_tabela) {
    for (const char* dluga : {o.polska, o.angielska}) {
      if (dluga != nullptr) dlugie.push_back({dluga, o.wartosc ? required_argument : no_argument, nullptr, o.dluga});
    }
    if (o.krotka != '\0') krotkie += std::string(1, o.krotka) + (o.wartosc ? ":" : "");
  }
  dlugie.push_back({nullptr, 0, nullptr, 0});

  CzytaneOpcje w;
  Opcje& op = w.opcje;
  const auto odmowa = [&](std::string powod) {
    w.blad = std::move(powod);
    return w;
  };
  std::set<int> podane;
  ::opterr = 0;
  ::optind = 0;  // 0, not 1: both getopt_longs then forget a previous reading's place
  for (;;) {
    // The argument getopt_long takes up next, unless it is inside a group of letters
    // ("-hV"): a long option's refusal names it as it was typed.
    const char* biezacy = "";
    for (std::size_t i = ::optind > 0 ? static_cast<std::size_t>(::optind) : 1; i < kopie.size(); ++i) {
      if (argv[i][0] == '-' && argv[i][1] != '\0') {
        biezacy = argv[i];
        break;
      }
    }
    int indeks = -1;
    const int c = getopt_long(argc, argv.data(), krotkie.c_str(), dlugie.data(), &indeks);
    if (c == -1) break;
    if (c == '?' || c == ':') {
      const int id = ::optopt;
      const bool dluga = id == 0 || id >= 256;
      if (id != 0 && wiersz_tabeli(id) == nullptr) {
        return odmowa(wstaw(jezyk::tlumacz("nieznany argument '%s' - zobacz: budzik --help"),
                            widoczny(id < 256 ? std::string("-") + static_cast<char>(id) : biezacy).c_str()));
      }
      if (dluga && std::string_view(biezacy).find('=') != std::string_view::npos &&
          (c == ':' || (id != 0 && !wiersz_tabeli(id)->wartosc))) {
        // Translators: an option that takes no value was given one ("--raz=1").
        return odmowa(wstaw(jezyk::tlumacz("%s nie przyjmuje wartosci - zobacz: budzik --help"),
                            nazwa_podana(id, biezacy).c_str()));
      }
      if (c == ':') return odmowa(brak_wartosci(id, nazwa_podana(id, dluga ? biezacy : "")));
      if (id == 0 && !mozliwe(biezacy).empty()) {
        // Translators: a long option shortened so far that it could be two; the
        // second %s lists the names it could stand for.
        return odmowa(wstaw(jezyk::tlumacz("'%s' moze oznaczac: %s - zobacz: budzik --help"),
                            widoczny(biezacy).c_str(), mozliwe(biezacy).c_str()));
      }
      const std::string nieznany = dluga ? widoczny(biezacy) : std::string("-") + static_cast<char>(id);
      return odmowa(wstaw(jezyk::tlumacz("nieznany argument '%s' - zobacz: budzik --help"), nieznany.c_str()));
    }
    const Opcja& o = *wiersz_tabeli(c);
    const std::string nazwa = indeks >= 0 ? std::string("--") + dlugie[static_cast<std::size_t>(indeks)].name
                                          : std::string("-") + static_cast<char>(c);
    // -h and -V may come again; they change nothing. -o and -d are one alarm between
    // them (below). Any other option says one thing once.
    const bool raz_tylko = o.dluga != id_help && o.dluga != id_version && o.dluga != id_o && o.dluga != id_d;
    if (raz_tylko && !podane.insert(o.dluga).second) {
      // Translators: an option given twice (which of two values was meant is not
      // guessed); %s is the option as typed.
      return odmowa(wstaw(jezyk::tlumacz("opcja %s podana dwa razy - zobacz: budzik --help"), nazwa.c_str()));
    }
    switch (o.dluga) {
      case id_help: op.pomoc = op.pomoc || !op.wersja; break;
      case id_version: op.wersja = op.wersja || !op.pomoc; break;
      case id_o:
      case id_d:
        if (op.tryb != 0) return odmowa(jezyk::tlumacz("jeden alarm naraz: -o albo -d, raz"));
        op.tryb = o.dluga == id_d ? 1 : 2;
        op.czas = ::optarg;
        break;
      case id_nazwa:
        // A name shown on the terminal, in its title and notification: nothing in it
        // may act on the terminal, so a name that could is refused, not cleaned.
        if (!nazwa_poprawna(::optarg)) return odmowa(zla_nazwa(nazwa, ::optarg));
        op.nazwa = ::optarg;
        break;
      case id_raz: op.raz = true; break;
      case id_duze: op.duze = true; break;
      case id_bez_powiadomien: op.bez_powiadomien = true; break;
      case id_zastap: op.zastap = true; break;
      case id_drzemka:
        op.drzemka = minuty_z_tekstu(::optarg);
        if (!op.drzemka) return odmowa(brak_wartosci(id_drzemka, nazwa));
        break;
    }
  }
  if (::optind > 0 && ::optind < argc) {
    return odmowa(wstaw(jezyk::tlumacz("nieoczekiwany argument '%s' - zobacz: budzik --help"),
                        widoczny(argv[static_cast<std::size_t>(::optind)]).c_str()));
  }
  return w;
}
