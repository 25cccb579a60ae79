// The catalogs on Windows, which has no gettext: the same .po files, compiled into the
// program as a table at build time, chosen as gettext chooses: LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG when one is set (so LC_ALL=C gives the source texts here too),
// else the language of the system's own screens.
#include <windows.h>
#include <shellapi.h>

#include <io.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "console/jezyk.h"
#include "console/poza/srodowisko.h"

namespace {

// A message and its translation, or its plural forms in the catalog's order.
struct Przeklad {
  const char* zrodlo;
  const char* formy[4];
};
struct Katalog {
  const char* jezyk;
  const Przeklad* przeklady;
  std::size_t ile;
  int (*forma)(unsigned long n);  // which form a number takes
};
#include "katalogi.inc"

const Katalog* wybrany = nullptr;

// The catalog of the first language on the list (pl_PL.UTF-8:en) the program carries.
const Katalog* z_listy(std::string_view lista) {
  while (!lista.empty()) {
    const std::size_t koniec = lista.find(':');
    std::string_view nazwa = lista.substr(0, koniec);
    nazwa = nazwa.substr(0, nazwa.find_first_of("_.@"));
    for (const Katalog& k : katalogi) {
      if (nazwa == k.jezyk) return &k;
    }
    if (koniec == std::string_view::npos) break;
    lista.remove_prefix(koniec + 1);
  }
  return nullptr;
}

const Katalog* z_systemu() {
  const char* nazwa = nullptr;
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_POLISH: nazwa = "pl"; break;
    case LANG_ENGLISH: nazwa = "en"; break;
    default: return nullptr;
  }
  return z_listy(nazwa);
}

}  // namespace

namespace jezyk {

void wybierz(const char*) {
  std::string miejsce = srodowisko::zmienna("LC_ALL");
  if (miejsce.empty()) miejsce = srodowisko::zmienna("LC_MESSAGES");
  if (miejsce.empty()) miejsce = srodowisko::zmienna("LANG");
  // The C locale is the source texts whatever LANGUAGE says, as with gettext.
  if (miejsce == "C" || miejsce == "POSIX") {
    wybrany = nullptr;
    return;
  }
  const std::string lista = srodowisko::zmienna("LANGUAGE");
  if (!lista.empty()) {
    wybrany = z_listy(lista);
  } else if (!miejsce.empty()) {
    wybrany = z_listy(miejsce);
  } else {
    wybrany = z_systemu();
  }
}

void zrodlowy() { wybrany = nullptr; }

// The console is written in wide characters: any letter shows, as its font has it.
bool da_sie_pokazac(std::string_view) { return true; }
// A console gives its keys as characters, whatever its code page.
ZnakZBajtu klawisze_w_zestawie() { return nullptr; }

bool ma_znak(char32_t) { return true; }

namespace {
const Przeklad* przeklad(const char* zrodlo) {
  if (wybrany == nullptr) return nullptr;
  for (std::size_t i = 0; i < wybrany->ile; ++i) {
    if (std::strcmp(wybrany->przeklady[i].zrodlo, zrodlo) == 0) return &wybrany->przeklady[i];
  }
  return nullptr;
}
}  // namespace

const char* tlumacz(const char* zrodlo) {
  const Przeklad* p = przeklad(zrodlo);
  return p != nullptr ? p->formy[0] : zrodlo;
}

const char* tlumacz_n(const char* jeden, const char* wiele, unsigned long n) {
  if (const Przeklad* p = przeklad(jeden)) {
    const int f = wybrany->forma(n);
    if (f >= 0 && f < static_cast<int>(std::size(p->formy)) && p->formy[f] != nullptr) return p->formy[f];
  }
  return n == 1 ? jeden : wiele;
}

// The standard streams in the console's code page (852 or 1250 for Polish, as the
// system is set): "?" for a letter it has not.
void do_wypisania(std::string& tekst) {
  UINT strona = GetConsoleOutputCP();
  if (strona == 0) strona = GetACP();
  if (strona == CP_UTF8) return;
  bool ascii = true;
  for (const char c : tekst) ascii = ascii && (c & 0x80) == 0;
  if (ascii) return;
  const int szerokich = MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), nullptr, 0);
  if (szerokich <= 0) return;
  std::wstring w(static_cast<std::size_t>(szerokich), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), w.data(), szerokich);
  const int bajtow = WideCharToMultiByte(strona, 0, w.data(), szerokich, nullptr, 0, "?", nullptr);
  if (bajtow <= 0) return;
  std::string wynik(static_cast<std::size_t>(bajtow), '\0');
  WideCharToMultiByte(strona, 0, w.data(), szerokich, wynik.data(), bajtow, "?", nullptr);
  tekst.swap(wynik);
}

bool wypisz(std::FILE* strumien, std::string_view tekst) {
  // A console is written in wide characters: every letter shows, in any code page.
  HANDLE uchwyt = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(strumien)));
  DWORD tryb = 0;
  if (uchwyt != INVALID_HANDLE_VALUE && GetConsoleMode(uchwyt, &tryb)) {
    std::fflush(strumien);
    std::wstring w;
    const int szerokich =
        MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), nullptr, 0);
    if (szerokich > 0) {
      w.resize(static_cast<std::size_t>(szerokich));
      MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), w.data(), szerokich);
    }
    // A console takes "\n" as a new line only with its processed output on, which
    // is the default; "\r\n" is a new line either way.
    std::wstring linie;
    for (const wchar_t z : w) {
      if (z == L'\n') linie += L'\r';
      linie += z;
    }
    DWORD zapisane = 0;
    return WriteConsoleW(uchwyt, linie.data(), static_cast<DWORD>(linie.size()), &zapisane, nullptr) != 0 &&
           zapisane == linie.size();
  }
  std::string bajty(tekst);
  do_wypisania(bajty);
  return std::fwrite(bajty.data(), 1, bajty.size(), strumien) == bajty.size();
}

std::vector<std::string> argumenty(int, char**) {
  // The narrow argv is the ANSI code page's: a letter outside it arrives as "?". The
  // wide command line has them all.
  std::vector<std::string> wynik;
  int ile = 0;
  LPWSTR* szerokie = CommandLineToArgvW(GetCommandLineW(), &ile);
  if (szerokie == nullptr) return wynik;
  for (int i = 1; i < ile; ++i) {
    const int dlugosc = static_cast<int>(wcslen(szerokie[i]));
    const int bajtow = WideCharToMultiByte(CP_UTF8, 0, szerokie[i], dlugosc, nullptr, 0, nullptr, nullptr);
    std::string tekst(static_cast<std::size_t>(bajtow > 0 ? bajtow : 0), '\0');
    if (bajtow > 0) WideCharToMultiByte(CP_UTF8, 0, szerokie[i], dlugosc, tekst.data(), bajtow, nullptr, nullptr);
    wynik.push_back(std::move(tekst));
  }
  LocalFree(szerokie);
  return wynik;
}

}  // namespace jezyk
