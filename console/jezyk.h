// The user's language. The program's texts are its own ASCII Polish, which is what a C
// or POSIX locale shows, and any locale without a catalog; a language the program
// carries a catalog for (po/, one file a language) gets its translations, chosen as
// gettext chooses (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; on Windows, when none is set,
// the language of the system's own screens).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace jezyk {

// Chooses the language from the environment, once, at start; until then every text is
// its source. The catalogs are looked for in `katalogi`, or where none is given, in
// "locale" beside the program (its build folder), else in share/locale beside its bin/
// (wherever it is installed), else where the build meant to install them.
void wybierz(const char* katalogi = nullptr);
// Back to the source texts (the tests' own locale).
void zrodlowy();

// The text in the user's language, UTF-8. The source itself where the catalog has no
// translation, or where the terminal's character set cannot show every letter of it:
// the ASCII text, never mojibake.
[[gnu::format_arg(1)]] const char* tlumacz(const char* zrodlo);
// The same for a text that says a number: the catalog's form for `n` (Polish has three:
// 1, 2-4 and 22-24..., the rest), else the source's `jeden` for 1 and `wiele` for any
// other number.
[[gnu::format_arg(1)]] [[gnu::format_arg(2)]] const char* tlumacz_n(const char* jeden, const char* wiele,
                                                                    unsigned long n);

// UTF-8 text made the bytes of the user's locale's character set, in place, for the
// terminal and the standard streams: a terminal in ISO-8859-2 gets its own bytes, and
// "?" for a character its set has none for. Escape sequences are ASCII and pass as
// they are.
void do_wypisania(std::string& tekst);

// UTF-8 text to a standard stream, as the user's terminal shows it: in the locale's
// character set (do_wypisania); on Windows, to a console, as wide characters, whatever
// its code page. False when the write failed.
bool wypisz(std::FILE* strumien, std::string_view tekst);

// The program's arguments (past its name), in UTF-8 as every text of the program: on
// POSIX the bytes given, read in the locale's character set where that is a set of its
// own (a Latin-2 terminal types Latin-2; in UTF-8 or plain ASCII they stay as they
// came); on Windows the command line as the system keeps it, in wide characters, so
// no code page loses a letter. After wybierz().
std::vector<std::string> argumenty(int argc, char** argv);

// How the terminal's keys are read where its character set is one byte a character of
// its own (a Latin-2 terminal types Latin-2): a byte past ASCII's character, 0 for none.
// nullptr where the keys come in UTF-8 (a UTF-8 locale, or plain ASCII, in which the
// bytes a terminal sends are most likely UTF-8 too) or as characters (Windows). After
// wybierz().
using ZnakZBajtu = char32_t (*)(unsigned char);
ZnakZBajtu klawisze_w_zestawie();

// Whether the terminal's character set has this character.
bool ma_znak(char32_t znak);
// Whether the terminal's character set has every character of this UTF-8 text.
bool da_sie_pokazac(std::string_view tekst);

// The languages the program carries catalogs for, as --version names them.
const char* jezyki();

}  // namespace jezyk

// printf's format, into a string: a translated text with its values put in.
[[gnu::format(printf, 1, 2)]] std::string wstaw(const char* wzor, ...);
