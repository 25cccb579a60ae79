// Prints what Windows shows in a program's Properties: ProductName, then the
// FileVersion and ProductVersion strings and the numeric file version, one a line.
#include <windows.h>

#include <cstdio>
#include <vector>

namespace {
const char* tekst(const std::vector<char>& dane, const char* nazwa) {
  char sciezka[128];
  std::snprintf(sciezka, sizeof sciezka, "\\StringFileInfo\\040904B0\\%s", nazwa);
  void* wartosc = nullptr;
  UINT dlugosc = 0;
  if (!VerQueryValueA(dane.data(), sciezka, &wartosc, &dlugosc) || dlugosc == 0) return "(brak)";
  return static_cast<const char*>(wartosc);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  DWORD uchwyt = 0;
  const DWORD rozmiar = GetFileVersionInfoSizeA(argv[1], &uchwyt);
  if (rozmiar == 0) return 1;
  std::vector<char> dane(rozmiar);
  if (!GetFileVersionInfoA(argv[1], 0, rozmiar, dane.data())) return 1;
  VS_FIXEDFILEINFO* stale = nullptr;
  UINT dlugosc = 0;
  if (!VerQueryValueA(dane.data(), "\\", reinterpret_cast<void**>(&stale), &dlugosc)) return 1;
  std::printf("%s\n%s\n%s\n%d.%d.%d\n%s\n", tekst(dane, "ProductName"), tekst(dane, "FileVersion"),
              tekst(dane, "ProductVersion"), HIWORD(stale->dwFileVersionMS), LOWORD(stale->dwFileVersionMS),
              HIWORD(stale->dwFileVersionLS), tekst(dane, "LegalCopyright"));
  return 0;
}
