// The command line: one table of options (program/tabela_opcji.h), read by getopt_long
// as GNU programs read theirs (values attached or apart, long names shortened while they
// stay unambiguous, "--" ending the options) in program/opcje.cpp, and the usage built
// from the same table in program/pomoc.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Opcje {
  bool pomoc = false;    // -h: the first of -h and -V given is answered
  bool wersja = false;   // -V
  std::int32_t tryb = 0; // an alarm given here: 1 = at a time of day (-d), 2 = after a length (-o)
  std::string czas;      // its time, as typed: the entry's reader judges it
  std::optional<std::string> nazwa;
  bool raz = false;
  bool duze = false;
  bool bez_powiadomien = false;
  bool zastap = false;  // an alarm given here replaces a pending one without asking
  std::optional<std::int32_t> drzemka;  // minutes, 1 to 60
};

// The arguments after the program's name. A refusal comes with its reason, in the
// user's language, for status 2; nothing else is looked at after it.
struct CzytaneOpcje {
  Opcje opcje;
  std::string blad;  // "" when the line was taken
};
CzytaneOpcje czytaj_opcje(const std::vector<std::string>& argumenty);

// The usage, in the user's language: a line an option, its names from the table.
std::string pomoc();
