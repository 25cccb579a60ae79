// The alarm file's primitives on Windows: names are whole paths, a link (a reparse
// point) is followed to the file it names, and the lock is a byte range of the lock
// file, which the system drops with the process however it ends.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/platforma.h"
#include "console/plik/plik_platformy.h"
#include "console/plik/sprzatanie.h"

namespace {

using konsola::Zapis;
using plik_platformy::Blokada;
using plik_platformy::Miejsce;
using plik_platformy::Uchwyt;

HANDLE uchwyt(Uchwyt u) { return reinterpret_cast<HANDLE>(u); }
Uchwyt z_uchwytu(HANDLE h) { return h == INVALID_HANDLE_VALUE ? plik_platformy::brak : reinterpret_cast<Uchwyt>(h); }

// The file a name finally stands for: a symbolic link is followed, so the write
// replaces what it points at and the link stays a link. The name itself otherwise.
std::string ostateczny_cel(const char* nazwa) {
  const DWORD atrybuty = GetFileAttributesA(nazwa);
  if (atrybuty == INVALID_FILE_ATTRIBUTES || (atrybuty & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return nazwa;
  const HANDLE h = CreateFileA(nazwa, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nazwa;
  char sciezka[MAX_PATH * 4];
  const DWORD n = GetFinalPathNameByHandleA(h, sciezka, sizeof sciezka, FILE_NAME_NORMALIZED);
  CloseHandle(h);
  if (n == 0 || n >= sizeof sciezka) return nazwa;
  std::string cel(sciezka, n);
  // "\\?\C:\..." back to a plain drive path, which every call below takes.
  if (cel.rfind("\\\\?\\", 0) == 0 && cel.size() > 6 && cel[5] == ':') cel.erase(0, 4);
  return cel;
}

Zapis z_bledu(DWORD blad) {
  switch (blad) {
    case ERROR_ACCESS_DENIED: case ERROR_WRITE_PROTECT: case ERROR_SHARING_VIOLATION: return Zapis::brak_prawa;
    case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL: return Zapis::brak_miejsca;
    default: return Zapis::blad;
  }
}

// The lock is on a byte far past the holder's process id at the file's start, so the
// others can read the id while the lock is held.
OVERLAPPED daleko() {
  OVERLAPPED o{};
  o.OffsetHigh = 1;
  return o;
}

class Windows final : public plik_platformy::Prymitywy {
 public:
  Zapis znajdz(const char* nazwa, Miejsce& m) override {
    m.nazwa = ostateczny_cel(nazwa);
    const DWORD atrybuty = GetFileAttributesA(m.nazwa.c_str());
    m.istnieje = atrybuty != INVALID_FILE_ATTRIBUTES;
    m.zwykly = m.istnieje && (atrybuty & FILE_ATTRIBUTE_DIRECTORY) == 0;
    m.tryb = m.istnieje ? atrybuty : 0;
    return Zapis::udany;
  }
  void zamknij(Miejsce&) override {}

  std::FILE* czytaj(const Miejsce& m) override {
    if (!m.zwykly) return nullptr;
    return std::fopen(m.nazwa.c_str(), "rb");
  }

  // A read-only file stays as it is.
  Zapis wolno_pisac(const Miejsce& m) override {
    return (m.tryb & FILE_ATTRIBUTE_READONLY) != 0 ? Zapis::brak_prawa : Zapis::udany;
  }

  plik_platformy::PlikBlokady otworz_blokade(const Miejsce&, const std::string& nazwa) override {
    const HANDLE plik = CreateFileA(nazwa.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (plik == INVALID_HANDLE_VALUE) {
      const bool jest = GetFileAttributesA(nazwa.c_str()) != INVALID_FILE_ATTRIBUTES;
      return plik_platformy::bez_pliku(jest ? Blokada::zla : Blokada::niedostepna);
    }
    BY_HANDLE_FILE_INFORMATION o{};
    if (!GetFileInformationByHandle(plik, &o) ||
        (o.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
      CloseHandle(plik);
      return plik_platformy::bez_pliku(Blokada::zla);
    }
    return {Blokada::otwarta, z_uchwytu(plik),
            {o.dwVolumeSerialNumber, (std::uint64_t{o.nFileIndexHigh} << 32) | o.nFileIndexLow}};
  }

  plik_platformy::Zamek zablokuj(Uchwyt blokada, long& pid) override {
    const HANDLE plik = uchwyt(blokada);
    OVERLAPPED o = daleko();
    if (!LockFileEx(plik, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o)) {
      if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING) {
        return plik_platformy::Zamek::niemozliwy;
      }
      char tekst[24] = {};
      DWORD przeczytane = 0;
      const bool jest = ReadFile(plik, tekst, sizeof tekst - 1, &przeczytane, nullptr) && przeczytane > 0;
      pid = jest ? std::strtol(tekst, nullptr, 10) : 0;
      return plik_platformy::Zamek::zajety;
    }
    const std::string tekst = std::to_string(GetCurrentProcessId());
    DWORD zapisane = 0;
    if (SetFilePointer(plik, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(plik)) {
      WriteFile(plik, tekst.data(), static_cast<DWORD>(tekst.size()), &zapisane, nullptr);
    }
    return plik_platformy::Zamek::wziety;
  }

  void zamknij_blokade(Uchwyt blokada) override { CloseHandle(uchwyt(blokada)); }

  // Never an existing file, never through a link planted there.
  Uchwyt utworz(const Miejsce&, const std::string& nazwa, bool& zajeta) override {
    const HANDLE plik = CreateFileA(nazwa.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    zajeta = plik == INVALID_HANDLE_VALUE &&
             (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS);
    return z_uchwytu(plik);
  }
  // The new file takes the attributes the system gives any new file: Windows keeps no
  // owner or mode this program would carry over.
  bool nadaj(Uchwyt, const Miejsce&) override { return true; }
  bool zapisz(Uchwyt plik, std::string_view tresc) override {
    DWORD zapisane = 0;
    return WriteFile(uchwyt(plik), tresc.data(), static_cast<DWORD>(tresc.size()), &zapisane, nullptr) &&
           zapisane == tresc.size();
  }
  bool splucz(Uchwyt plik) override { return FlushFileBuffers(uchwyt(plik)) != 0; }
  bool zamknij_plik(Uchwyt plik) override { return CloseHandle(uchwyt(plik)) != 0; }
  // The move itself written through before it returns: no directory to flush after.
  bool zamien(const Miejsce& m, const std::string& tymczasowy) override {
    return MoveFileExA(tymczasowy.c_str(), m.nazwa.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }
  void usun(const Miejsce&, const std::string& tymczasowy) override { DeleteFileA(tymczasowy.c_str()); }
  void splucz_katalog(const Miejsce&) override {}
  Zapis przyczyna() override { return z_bledu(GetLastError()); }
  void w_toku(const Miejsce&, const char* tymczasowy) override;
};

// The temporary file of a write under way, for a Ctrl+C, a closed window or a quit that
// gives up waiting to remove: the name is whole before `tymczasowy_jest` says so.
char tymczasowy_nazwa[MAX_PATH * 4];
volatile LONG tymczasowy_jest = 0;

void Windows::w_toku(const Miejsce&, const char* tymczasowy) {
  InterlockedExchange(&tymczasowy_jest, 0);
  if (tymczasowy == nullptr) return;
  const std::size_t n = std::strlen(tymczasowy);
  if (n >= sizeof tymczasowy_nazwa) return;
  // A console event that ends the process from now on removes it (terminal.cpp runs
  // the steps).
  sprzatanie::zarejestruj(&plik_platformy::usun_tymczasowy);
  std::memcpy(tymczasowy_nazwa, tymczasowy, n + 1);
  InterlockedExchange(&tymczasowy_jest, 1);
}

}  // namespace

namespace plik_platformy {

bool proces_trwa(long pid) {
  if (pid <= 0) return false;
  const HANDLE proces = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (proces == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool trwa = WaitForSingleObject(proces, 0) == WAIT_TIMEOUT;
  CloseHandle(proces);
  return trwa;
}

void usun_tymczasowy() {
  if (InterlockedCompareExchange(&tymczasowy_jest, 0, 0) != 0) DeleteFileA(tymczasowy_nazwa);
}

Prymitywy& platformy() {
  static Windows p;
  return p;
}

}  // namespace plik_platformy
