// The catalogs on Windows, which has no gettext: the same .po files, compiled into the
// program as a table at build time, chosen as gettext chooses: LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG when one is set (so LC_ALL=C gives the source texts here too),
// else the language of the system's own screens.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "console/jezyk.h"

namespace {

struct Przeklad {
  const char* zrodlo;
  const char* tekst;
};
struct Katalog {
  const char* jezyk;
  const Przeklad* przeklady;
  std::size_t ile;
};
#include "katalogi.inc"

const Katalog* wybrany = nullptr;

std::string zmienna(const char* nazwa) {
  const char* w = std::getenv(nazwa);
  return w != nullptr ? w : "";
}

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
  std::string miejsce = zmienna("LC_ALL");
  if (miejsce.empty()) miejsce = zmienna("LC_MESSAGES");
  if (miejsce.empty()) miejsce = zmienna("LANG");
  // The C locale is the source texts whatever LANGUAGE says, as with gettext.
  if (miejsce == "C" || miejsce == "POSIX") {
    wybrany = nullptr;
    return;
  }
  const std::string lista = zmienna("LANGUAGE");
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

const char* tlumacz(const char* zrodlo) {
  if (wybrany == nullptr) return zrodlo;
  for (std::size_t i = 0; i < wybrany->ile; ++i) {
    if (std::strcmp(wybrany->przeklady[i].zrodlo, zrodlo) == 0) return wybrany->przeklady[i].tekst;
  }
  return zrodlo;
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

}  // namespace jezyk
