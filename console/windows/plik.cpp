// The alarm-time file on Windows: read only when it is a plain file, replaced in one
// step.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "console/konsola.h"
#include "console/platforma.h"

namespace {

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

konsola::Zapis z_bledu(DWORD blad) {
  switch (blad) {
    case ERROR_ACCESS_DENIED: case ERROR_WRITE_PROTECT: case ERROR_SHARING_VIOLATION: return konsola::Zapis::brak_prawa;
    case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL: return konsola::Zapis::brak_miejsca;
    default: return konsola::Zapis::blad;
  }
}

// One writer per alarm file: a lock on a hidden file beside it, which the system drops
// with the process however it ends. The holder's process id is at its start, for the
// others to name; the lock itself is on a byte far past it, so they can read it.
struct Blokada {
  HANDLE plik = INVALID_HANDLE_VALUE;
  std::string nazwa;
};
Blokada blokada;

konsola::WynikZapisu wez_blokade(const std::string& cel) {
  const std::string nazwa = nazwa_tymczasowa(cel, "lock");
  if (blokada.plik != INVALID_HANDLE_VALUE && blokada.nazwa == nazwa) return {};
  const HANDLE plik = CreateFileA(nazwa.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (plik == INVALID_HANDLE_VALUE) return {};  // nowhere to keep one: the write decides alone
  OVERLAPPED daleko{};
  daleko.OffsetHigh = 1;
  if (!LockFileEx(plik, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &daleko)) {
    char tekst[24] = {};
    DWORD przeczytane = 0;
    const bool jest = ReadFile(plik, tekst, sizeof tekst - 1, &przeczytane, nullptr) && przeczytane > 0;
    CloseHandle(plik);
    return {konsola::Zapis::zajety, jest ? std::strtol(tekst, nullptr, 10) : 0};
  }
  const std::string pid = std::to_string(GetCurrentProcessId());
  DWORD zapisane = 0;
  if (SetFilePointer(plik, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(plik)) {
    WriteFile(plik, pid.data(), static_cast<DWORD>(pid.size()), &zapisane, nullptr);
  }
  if (blokada.plik != INVALID_HANDLE_VALUE) CloseHandle(blokada.plik);  // the file moved: the old lock is let go
  blokada = {plik, nazwa};
  return {};
}

}  // namespace

namespace konsola {

std::FILE* otworz_do_odczytu(const char* nazwa) {
  const DWORD atrybuty = GetFileAttributesA(nazwa);
  if (atrybuty == INVALID_FILE_ATTRIBUTES || (atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0) return nullptr;
  return std::fopen(nazwa, "rb");
}

WynikZapisu zapisz_plik(const char* nazwa, std::string_view tresc) {
  const std::string cel = ostateczny_cel(nazwa);
  // A read-only file, or a directory at that name, stays as it is.
  const DWORD atrybuty = GetFileAttributesA(cel.c_str());
  if (atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0) return {Zapis::nie_plik, 0};
  if (atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_READONLY) != 0) return {Zapis::brak_prawa, 0};
  const WynikZapisu zamek = wez_blokade(cel);
  if (zamek.stan != Zapis::udany) return zamek;

  // The new content goes to a file of our own beside the target, under a name no other
  // program uses, created only if nothing has that name (never an existing file, never
  // through a link), flushed, and moved over the old in one step: a kill or power loss
  // leaves the old number or the new, never an empty file.
  static unsigned licznik = 0;
  std::string tymczasowy;
  HANDLE plik = INVALID_HANDLE_VALUE;
  for (int proba = 0; proba < 100 && plik == INVALID_HANDLE_VALUE; ++proba) {
    tymczasowy = nazwa_tymczasowa(cel, std::to_string(GetCurrentProcessId()) + "." +
                                           std::to_string(GetTickCount64()) + "." + std::to_string(++licznik) + ".tmp");
    plik = CreateFileA(tymczasowy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (plik == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      return {z_bledu(GetLastError()), 0};
    }
  }
  if (plik == INVALID_HANDLE_VALUE) return {Zapis::blad, 0};
  DWORD blad = 0;
  const auto udane = [&blad](bool wynik) {
    if (!wynik && blad == 0) blad = GetLastError();
    return wynik;
  };
  DWORD zapisane = 0;
  bool dobrze = udane(WriteFile(plik, tresc.data(), static_cast<DWORD>(tresc.size()), &zapisane, nullptr) &&
                      zapisane == tresc.size());
  dobrze = udane(FlushFileBuffers(plik)) && dobrze;
  dobrze = udane(CloseHandle(plik)) && dobrze;
  dobrze = dobrze && udane(MoveFileExA(tymczasowy.c_str(), cel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  if (!dobrze) {
    DeleteFileA(tymczasowy.c_str());
    return {z_bledu(blad), 0};
  }
  return {};
}

void zwolnij_plik() {
  if (blokada.plik != INVALID_HANDLE_VALUE) CloseHandle(blokada.plik);
  blokada = {};
}

}  // namespace konsola
