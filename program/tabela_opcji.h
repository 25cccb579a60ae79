// The one table of the command line's options, which the reading (program/opcje.cpp)
// and the usage (program/pomoc.cpp) both stand on.
#pragma once

namespace opcje {

// What each option is, whichever of its names was typed. A long name's id differs from
// its short letter's, so a refusal knows which of the two the user wrote; -o and -d
// have no long names, and their letters are their ids.
enum Id : int {
  id_o = 'o',
  id_d = 'd',
  id_nazwa = 256,
  id_raz,
  id_duze,
  id_drzemka,
  id_bez_powiadomien,
  id_zastap,
  id_help,
  id_version,
};

// The one table: each option's letter, its Polish long name (which scripts use) and
// its English one, and whether it takes a value.
struct Opcja {
  char krotka;          // '\0' for none
  Id dluga;             // the id its long names give
  const char* polska;   // nullptr for none
  const char* angielska;
  bool wartosc;
};
constexpr Opcja opcje_tabela[] = {
    {'o', id_o, nullptr, nullptr, true},
    {'d', id_d, nullptr, nullptr, true},
    {'n', id_nazwa, "nazwa", "name", true},
    {'\0', id_raz, "raz", "once", false},
    {'\0', id_duze, "duze", "big", false},
    {'\0', id_drzemka, "drzemka", "snooze", true},
    {'\0', id_bez_powiadomien, "bez-powiadomien", "no-notifications", false},
    {'\0', id_zastap, "zastap", "replace", false},
    {'h', id_help, nullptr, "help", false},
    {'V', id_version, nullptr, "version", false},
};

// The option a short letter or a long name's id stands for: the row of the table.
inline const Opcja* wiersz_tabeli(int id) {
  for (const Opcja& o : opcje_tabela)
    if (id == o.dluga || (o.krotka != '\0' && id == o.krotka)) return &o;
  return nullptr;
}

}  // namespace opcje
