// What reaches the user beyond the program's window: a desktop notification the
// terminal raises itself, and the countdown's progress in the tab and the taskbar. Pure:
// what the terminal says it is goes in, the bytes for it come out, so every terminal is
// tested without one. Nothing is sent to a terminal not known to show it.
#pragma once

#include <string>
#include <string_view>

#include "console/poza/postep.h"

namespace powiadomienia {

// What the terminal says it is: its environment, as the program found it.
struct Otoczenie {
  std::string term;                  // TERM
  std::string term_program;          // TERM_PROGRAM
  std::string term_program_version;  // TERM_PROGRAM_VERSION
  std::string konsole_version;       // KONSOLE_VERSION
  bool kitty = false;                // KITTY_WINDOW_ID
  bool wezterm = false;              // WEZTERM_PANE
  bool iterm = false;                // ITERM_SESSION_ID
  bool windows_terminal = false;     // WT_SESSION
  bool conemu = false;               // ConEmuANSI=ON
  bool tmux = false;                 // TMUX
  bool screen = false;               // STY
};

// What the process's environment says of its terminal.
Otoczenie z_srodowiska();

// The notification sequence a terminal shows: kitty OSC 99; foot, WezTerm, ghostty and
// Konsole 23.04+ OSC 777; iTerm2 OSC 9; any other none.
enum class Protokol { brak, osc99, osc777, osc9 };
Protokol protokol(const Otoczenie& o);
// A terminal known by its answers instead (what an SSH session forwards of its
// environment is TERM alone): XTVERSION's name, or an answer to the OSC 99 query.
Protokol protokol_z_odpowiedzi(std::string_view wersja, bool zna_osc99);
// Both together: what the environment says, or where it says too little to go on and
// the terminal was asked (warto_pytac), what it answered.
Protokol protokol(const Otoczenie& o, std::string_view wersja, bool zna_osc99);
// Whether to ask at all: only a terminal that says it speaks xterm's sequences (whose
// kind ignores an unknown one), known by nothing else, outside tmux and screen.
bool warto_pytac(const Otoczenie& o);
// The questions: XTVERSION, then kitty's OSC 99 query.
inline constexpr char pytania[] = "\x1b[>0q\x1b]99;i=budzik:p=?;\x1b\\";

// Whether the terminal draws OSC 9;4 progress: Windows Terminal, ConEmu, ghostty,
// iTerm2 3.6.6+.
bool pokazuje_postep(const Otoczenie& o);

// A text for a notification: whole UTF-8 characters, none of them a control, at most
// 200 bytes.
std::string czysty(std::string_view tekst);

// The bytes of one notification, or none for Protokol::brak. The texts lose their
// control characters (and, where they would end a field, semicolons) and are held to a
// length every protocol takes.
std::string powiadomienie(Protokol p, std::string_view tytul, std::string_view tresc);
// OSC 9;4: its state 0 clears (brak), 1 is progress (trwa, procent), 2 an error state
// (the alarm).
std::string sekwencja_postepu(konsola::Postep stan, int procent);
// The sequence as it must go out: through tmux's or GNU screen's passthrough when the
// program runs inside one, as it is otherwise.
std::string do_terminala(const Otoczenie& o, const std::string& sekwencja);

}  // namespace powiadomienia
