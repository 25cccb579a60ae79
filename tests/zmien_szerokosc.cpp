// Run beside budzik.exe in its console: after the milliseconds given, narrows the
// console's window and buffer to the columns given, as a user dragging the window's
// edge does. Wine's console follows no resize of the terminal under it, so this is how
// a test changes its width.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const SHORT kolumny = static_cast<SHORT>(std::atoi(argv[1]));
  Sleep(static_cast<DWORD>(std::atoi(argv[2])));
  const HANDLE wyjscie = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(wyjscie, &info)) return 1;
  SMALL_RECT okno = {0, info.srWindow.Top, static_cast<SHORT>(kolumny - 1), info.srWindow.Bottom};
  SetConsoleWindowInfo(wyjscie, TRUE, &okno);
  return SetConsoleScreenBufferSize(wyjscie, COORD{kolumny, info.dwSize.Y}) ? 0 : 1;
}
