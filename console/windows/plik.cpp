// The alarm-time file on Windows: read only when it is a plain file, replaced in one
// step.
#include <windows.h>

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

}  // namespace

namespace konsola {

std::FILE* otworz_do_odczytu(const char* nazwa) {
  const DWORD atrybuty = GetFileAttributesA(nazwa);
  if (atrybuty == INVALID_FILE_ATTRIBUTES || (atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0) return nullptr;
  return std::fopen(nazwa, "rb");
}

bool zapisz_plik(const char* nazwa, std::string_view tresc) {
  const std::string cel = ostateczny_cel(nazwa);
  // A read-only file, or a directory at that name, stays as it is.
  const DWORD atrybuty = GetFileAttributesA(cel.c_str());
  if (atrybuty != INVALID_FILE_ATTRIBUTES &&
      (atrybuty & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    return false;
  }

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
      return false;
    }
  }
  if (plik == INVALID_HANDLE_VALUE) return false;
  DWORD zapisane = 0;
  bool dobrze = WriteFile(plik, tresc.data(), static_cast<DWORD>(tresc.size()), &zapisane, nullptr) &&
                zapisane == tresc.size();
  dobrze = FlushFileBuffers(plik) && dobrze;
  dobrze = CloseHandle(plik) && dobrze;
  dobrze = dobrze && MoveFileExA(tymczasowy.c_str(), cel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!dobrze) DeleteFileA(tymczasowy.c_str());
  return dobrze;
}

}  // namespace konsola
