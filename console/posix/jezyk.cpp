// The catalogs on POSIX: gettext's, from the C library, in UTF-8 whatever the locale's
// character set; a translation that set cannot show is not used.
#include <langinfo.h>
#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <climits>
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>

#include "console/jezyk.h"
#include "console/tekst/znaki.h"

namespace {

constexpr const char* domena = "budzik";
bool wybrany = false;
bool w_utf8 = true;

bool katalog(const std::string& sciezka) {
  struct stat s {};
  return stat(sciezka.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Where the catalogs lie, found from the program's own place: "locale" beside it in its
// build folder, else share/locale beside its bin/ (an installed program, wherever it
// was installed: /usr, /usr/local, a package unpacked elsewhere), else the place the
// build was configured to install them in.
std::string katalogi_programu() {
  char sciezka[4096];
  const ssize_t n = readlink("/proc/self/exe", sciezka, sizeof sciezka - 1);
  if (n > 0) {
    std::string folder(sciezka, static_cast<std::size_t>(n));
    folder.erase(folder.find_last_of('/') + 1);
    if (katalog(folder + "locale")) return folder + "locale";
    if (katalog(folder + "../share/locale")) return folder + "../share/locale";
  }
  return BUDZIK_KATALOGI_SYSTEMU;
}

// One character's bytes in the locale's character set: how many, or none (-1) where
// the set has no such character.
std::size_t w_zestawie(char32_t znak, char (&bajty)[MB_LEN_MAX], std::mbstate_t& stan) {
  if (znak < 0x80) {
    bajty[0] = static_cast<char>(znak);
    return 1;
  }
#if defined(__STDC_ISO_10646__)  // wchar_t holds the character's own number
  const std::size_t n = std::wcrtomb(bajty, static_cast<wchar_t>(znak), &stan);
  if (n == static_cast<std::size_t>(-1)) stan = {};
  return n;
#else
  return static_cast<std::size_t>(-1);
#endif
}

// The C library's own count of a character's cells, which terminals that ask it (and
// tmux) draw by: meaningful in a UTF-8 locale, where wchar_t is the character's number.
#if defined(__STDC_ISO_10646__)
int szerokosc_biblioteki(char32_t znak) { return ::wcwidth(static_cast<wchar_t>(znak)); }
#endif

// Whether every letter has bytes in the locale's character set.
bool pokazywalny(const char* tekst) {
  if (w_utf8) return true;
  const std::u32string znaki = z_utf8(tekst);
  return std::all_of(znaki.begin(), znaki.end(), jezyk::ma_znak);
}

}  // namespace

namespace jezyk {

void wybierz(const char* katalogi) {
  // The character set and the messages only: numbers and everything else stay C's.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  const std::string gdzie = katalogi != nullptr ? katalogi : katalogi_programu();
  bindtextdomain(domena, gdzie.c_str());
  bind_textdomain_codeset(domena, "UTF-8");
  w_utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  wybrany = true;
#if defined(__STDC_ISO_10646__)
  ustaw_szerokosc_systemu(w_utf8 ? &szerokosc_biblioteki : nullptr);
#endif
}

void zrodlowy() {
  std::setlocale(LC_CTYPE, "C");
  std::setlocale(LC_MESSAGES, "C");
  wybrany = false;
  w_utf8 = true;
  ustaw_szerokosc_systemu(nullptr);
}

const char* tlumacz(const char* zrodlo) {
  if (!wybrany) return zrodlo;
  const char* tekst = dgettext(domena, zrodlo);
  return tekst != zrodlo && pokazywalny(tekst) ? tekst : zrodlo;
}

const char* tlumacz_n(const char* jeden, const char* wiele, unsigned long n) {
  const char* zrodlo = n == 1 ? jeden : wiele;
  if (!wybrany) return zrodlo;
  const char* tekst = dngettext(domena, jeden, wiele, n);
  return tekst != jeden && tekst != wiele && pokazywalny(tekst) ? tekst : zrodlo;
}

bool wypisz(std::FILE* strumien, std::string_view tekst) {
  std::string bajty(tekst);
  do_wypisania(bajty);
  return std::fwrite(bajty.data(), 1, bajty.size(), strumien) == bajty.size();
}

std::vector<std::string> argumenty(int argc, char** argv) {
  std::vector<std::string> wynik;
  // ASCII is the C locale's: there the bytes a terminal sends are most likely UTF-8,
  // and whatever is not is refused where it is read.
  // Where wchar_t is not the character's number, the bytes stay as they came too.
#if defined(__STDC_ISO_10646__)
  const bool wlasny_zestaw = !w_utf8 && std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") != 0;
#else
  const bool wlasny_zestaw = false;
#endif
  for (int i = 1; i < argc; ++i) {
    const std::string_view bajty(argv[i]);
    if (!wlasny_zestaw) {
      wynik.emplace_back(bajty);
      continue;
    }
    std::string tekst;
    std::mbstate_t stan{};
    for (std::size_t od = 0; od < bajty.size();) {
      wchar_t znak = 0;
      const std::size_t n = std::mbrtowc(&znak, bajty.data() + od, bajty.size() - od, &stan);
      if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2) || n == 0) {
        // No character of the set: one that shows as such, refused where it matters.
        dopisz_utf8(tekst, U'\uFFFD');
        stan = {};
        ++od;
        continue;
      }
      dopisz_utf8(tekst, static_cast<char32_t>(znak));
      od += n;
    }
    wynik.push_back(std::move(tekst));
  }
  return wynik;
}

ZnakZBajtu klawisze_w_zestawie() {
#if defined(__STDC_ISO_10646__)
  if (!w_utf8 && MB_CUR_MAX == 1 && std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") != 0) {
    return [](unsigned char bajt) -> char32_t {
      const std::wint_t znak = std::btowc(bajt);
      return znak == WEOF ? 0 : static_cast<char32_t>(znak);
    };
  }
#endif
  return nullptr;
}

bool ma_znak(char32_t znak) {
  if (w_utf8) return true;
  std::mbstate_t stan{};
  char bajty[MB_LEN_MAX];
  return w_zestawie(znak, bajty, stan) != static_cast<std::size_t>(-1);
}

bool da_sie_pokazac(std::string_view tekst) { return pokazywalny(std::string(tekst).c_str()); }

void do_wypisania(std::string& tekst) {
  if (w_utf8 || std::none_of(tekst.begin(), tekst.end(), [](char c) { return (c & 0x80) != 0; })) return;
  std::string wynik;
  wynik.reserve(tekst.size());
  std::mbstate_t stan{};
  char bajty[MB_LEN_MAX];
  for (const char32_t znak : z_utf8(tekst)) {
    const std::size_t n = w_zestawie(znak, bajty, stan);
    if (n == static_cast<std::size_t>(-1)) {
      wynik += '?';
    } else {
      wynik.append(bajty, n);
    }
  }
  tekst.swap(wynik);
}

}  // namespace jezyk
