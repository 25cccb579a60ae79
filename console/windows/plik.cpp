// Replacing the alarm-time file in one step.
#include <windows.h>

#include <string>

#include "console/konsola.h"

namespace konsola {

bool zapisz_plik(const char* nazwa, std::string_view tresc) {
  // A read-only file stays as it is.
  const DWORD atrybuty = GetFileAttributesA(nazwa);
  if (atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_READONLY) != 0) return false;

  // The new content goes to a file beside it, reaches the disk, and replaces the old
  // in one move: a kill or power loss leaves the old number or the new, never an
  // empty file.
  const std::string tymczasowy = std::string(nazwa) + ".tmp";
  const HANDLE plik = CreateFileA(tymczasowy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (plik == INVALID_HANDLE_VALUE) return false;
  DWORD zapisane = 0;
  bool dobrze = WriteFile(plik, tresc.data(), static_cast<DWORD>(tresc.size()), &zapisane, nullptr) &&
                zapisane == tresc.size();
  dobrze = FlushFileBuffers(plik) && dobrze;
  dobrze = CloseHandle(plik) && dobrze;
  dobrze = dobrze && MoveFileExA(tymczasowy.c_str(), nazwa, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!dobrze) DeleteFileA(tymczasowy.c_str());
  return dobrze;
}

}  // namespace konsola
