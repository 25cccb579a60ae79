// The seam on a Windows console: the screen, the console's modes and title, its ending
// handler, and the tone; keys and waits are in console/windows/klawiatura.cpp.
#include <conio.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/konsola.h"
#include "console/tekst/liczby.h"
#include "console/platforma.h"
#include "console/pobudka.h"
#include "console/tekst/siatka.h"
#include "console/tekst/widok.h"
#include "console/plik/sprzatanie.h"
#include "console/poza/zmiany.h"
#include "console/windows/terminal.h"
#include "console/tekst/znaki.h"

namespace {

HANDLE wyjscie = INVALID_HANDLE_VALUE;
HANDLE wejscie = INVALID_HANDLE_VALUE;
DWORD zastany_tryb_wejscia = 0;
CONSOLE_CURSOR_INFO zastany_kursor{};
volatile LONG przejety = 0;
std::string bufor;  // what goes out before the next cursor move: the bell, the last new line
// The screen as the program drew it, the same grid as on POSIX: its 80-column wrap,
// its cut, its wide characters and marks hold here too. The console is sent the
// cells each write changed, at their places.
Siatka ekran;
Widok widok;
wchar_t zastany_tytul[1024] = L"";  // the console's title as we found it
// Held by whatever writes to the console or moves its cursor, the flow and the ending
// handler alike. The handler runs on a thread of its own while the flow may be halfway
// through a screen: holding this, it puts the cursor under the content last, and the
// flow writes nothing after that (the process ends with the handler still holding it).
std::recursive_mutex wyjscie_m;
using Wylacznie = std::lock_guard<std::recursive_mutex>;

// UTF-8 as the console's own wide characters: every letter shows whatever the
// console's code page.
std::wstring szerokie(std::string_view tekst) {
  std::wstring w(tekst.size() + 1, L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), w.data(),
                                    static_cast<int>(w.size()));
  w.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return w;
}

void wyslij_bufor() {
  const Wylacznie wylacznie(wyjscie_m);
  if (bufor.empty()) return;
  const std::wstring w = szerokie(bufor);
  DWORD zapisane = 0;
  WriteConsoleW(wyjscie, w.data(), static_cast<DWORD>(w.size()), &zapisane, nullptr);
  bufor.clear();
}

void pokaz_kursor(bool widoczny) {
  CONSOLE_CURSOR_INFO k = zastany_kursor;
  k.bVisible = widoczny ? TRUE : FALSE;
  SetConsoleCursorInfo(wyjscie, &k);
}

// Keys as they are pressed: no line editing, no echo. A real console queues key events
// in any mode, but a console that stands on a terminal (wine's) hands keys over only
// when line input is off.
void tryb_klawiszy() {
  SetConsoleMode(wejscie, (zastany_tryb_wejscia | ENABLE_PROCESSED_INPUT) &
                                      ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
}

// Number entry: line-edited and echoed.
void tryb_wpisywania() {
  SetConsoleMode(wejscie,
                 zastany_tryb_wejscia | ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
}

void migaj(bool wlacz) {
  FLASHWINFO f{};
  f.cbSize = sizeof f;
  f.hwnd = GetConsoleWindow();
  f.dwFlags = wlacz ? FLASHW_ALL | FLASHW_TIMER : FLASHW_STOP;
  if (f.hwnd != nullptr) FlashWindowEx(&f);
}

void przywroc_tryby() {
  if (InterlockedExchange(&przejety, 0) == 0) return;
  zmiany::cofnij();  // the flashing stopped, the console's own title
  SetConsoleCursorInfo(wyjscie, &zastany_kursor);
  SetConsoleMode(wejscie, zastany_tryb_wejscia);
}


// The console as the view sees it: its window's width (centred rows are centred on what
// shows, and cut where it ends), and as many rows as its buffer holds.
void czytaj_rozmiar() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(wyjscie, &info) || info.dwSize.X <= 0) {
    widok.ustaw_rozmiar(0, 0);
    return;
  }
  widok.ustaw_rozmiar(std::min<int>(info.srWindow.Right - info.srWindow.Left + 1, info.dwSize.X), info.dwSize.Y);
}

// The cursor to column 1 of the row under the screen's content, where the shell's
// prompt then goes.
void pod_zawartosc() { SetConsoleCursorPosition(wyjscie, COORD{0, static_cast<SHORT>(widok.pod_zawartoscia(ekran))}); }

void idz(const Widok::Miejsce& m) {
  SetConsoleCursorPosition(wyjscie, COORD{static_cast<SHORT>(m.kolumna), static_cast<SHORT>(m.wiersz)});
}

// Ctrl+C, Ctrl+Break, a closed window: the console is put back, the cursor under the
// screen's content, and the program ends as Windows programs ended that way do, with
// STATUS_CONTROL_C_EXIT. Log-off and shutdown: the console is put back and the system's
// own handling ends the program. The stored alarm is not touched.
BOOL WINAPI przy_zamknieciu(DWORD zdarzenie) {
  const bool przerwanie =
      zdarzenie == CTRL_C_EVENT || zdarzenie == CTRL_BREAK_EVENT || zdarzenie == CTRL_CLOSE_EVENT;
  const Wylacznie wylacznie(wyjscie_m);
  // What is laid over the console first: clearing the taskbar's progress may take a
  // moment, and the cursor goes under the content only once nothing more is written.
  if (przejety != 0) zmiany::cofnij();
  if (przerwanie && przejety != 0) pod_zawartosc();
  przywroc_tryby();
  sprzatanie::wykonaj();  // a write this ending cuts short leaves nothing
  if (przerwanie) ExitProcess(STATUS_CONTROL_C_EXIT);
  return FALSE;
}

// The standard handle when it is the console; the console itself when it was
// redirected: keys and screen belong to the console, the numbers to standard input.
HANDLE konsola_lub(DWORD standardowy, const char* nazwa) {
  const HANDLE uchwyt = GetStdHandle(standardowy);
  DWORD tryb = 0;
  if (uchwyt != INVALID_HANDLE_VALUE && uchwyt != nullptr && GetConsoleMode(uchwyt, &tryb)) return uchwyt;
  return CreateFileA(nazwa, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, 0, nullptr);
}

}  // namespace

namespace konsola_windows {

HANDLE wejscie_konsoli() { return wejscie; }
void wyslij() { wyslij_bufor(); }

}  // namespace konsola_windows

namespace konsola {

bool start() {
  wyjscie = konsola_lub(STD_OUTPUT_HANDLE, "CONOUT$");
  wejscie = konsola_lub(STD_INPUT_HANDLE, "CONIN$");
  DWORD tryb = 0;
  if (wyjscie == INVALID_HANDLE_VALUE || wejscie == INVALID_HANDLE_VALUE ||
      !GetConsoleMode(wyjscie, &tryb) || !GetConsoleMode(wejscie, &zastany_tryb_wejscia)) {
    return false;
  }
  GetConsoleCursorInfo(wyjscie, &zastany_kursor);
  czytaj_rozmiar();
  konsola_windows::zdarzenie_pobudki();
  przejety = 1;
  SetConsoleCtrlHandler(przy_zamknieciu, TRUE);
  std::atexit(przywroc);
  tryb_klawiszy();
  pokaz_kursor(false);
  return true;
}

void przywroc() {
  const Wylacznie wylacznie(wyjscie_m);
  if (przejety == 0) return;
  bufor += "\r\n";
  wyslij_bufor();
  przywroc_tryby();
}

// The console window's visible part.
Rozmiar rozmiar() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(wyjscie, &info)) return {80, 25};
  return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

void srodkuj_wiersze(int od, int do_) { ekran.srodkuj(od, do_); }

void cls() {
  const Wylacznie wylacznie(wyjscie_m);
  bufor.clear();
  ekran.wyczysc();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(wyjscie, &info)) return;
  const DWORD komorek = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD zapisane = 0;
  FillConsoleOutputCharacterA(wyjscie, ' ', komorek, COORD{0, 0}, &zapisane);
  FillConsoleOutputAttribute(wyjscie, info.wAttributes, komorek, COORD{0, 0}, &zapisane);
  SetConsoleCursorPosition(wyjscie, COORD{0, 0});
}

Polozenie kursor() { return {ekran.kursor_kolumna(), ekran.kursor_wiersz()}; }

void ustaw_kursor(int kolumna, int wiersz) {
  const Wylacznie wylacznie(wyjscie_m);
  wyslij_bufor();
  ekran.ustaw_kursor(kolumna, wiersz);
  idz(widok.kursor(ekran));
}

// The text goes through the grid, which decides what each cell shows; the console is
// sent what the view makes of those cells, each run at its place.
void pisz(std::string_view tekst) {
  const Wylacznie wylacznie(wyjscie_m);
  wyslij_bufor();
  std::vector<Siatka::Odcinek> odcinki = ekran.pisz(tekst);
  const int kolumny_przedtem = widok.kolumny();
  czytaj_rozmiar();
  if (ekran.przewinieta() || widok.kolumny() != kolumny_przedtem) {
    // Every row moved (the screen scrolled, or the window's width moves the centred
    // rows): the console is cleared and given the screen whole.
    ekran.zapomnij_przewiniecie();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(wyjscie, &info)) {
      const DWORD komorek = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
      DWORD zapisane = 0;
      FillConsoleOutputCharacterA(wyjscie, ' ', komorek, COORD{0, 0}, &zapisane);
    }
    odcinki = widok.zajete(ekran);
  }
  for (const Widok::Kawalek& k : widok.kawalki(ekran, odcinki)) {
    idz({k.kolumna, k.wiersz});
    const std::wstring w = szerokie(k.tekst);
    DWORD zapisane = 0;
    WriteConsoleW(wyjscie, w.data(), static_cast<DWORD>(w.size()), &zapisane, nullptr);
  }
  idz(widok.kursor(ekran));
}

void dzwonek() {
  const Wylacznie wylacznie(wyjscie_m);
  bufor += '\a';
  wyslij_bufor();
}

}  // namespace konsola

namespace platforma {

void zacznij_wpisywanie(bool w_polu) {
  if (!w_polu) tryb_wpisywania();
  wyslij_bufor();
  pokaz_kursor(true);
}

void skoncz_wpisywanie(bool w_polu) {
  if (!w_polu) tryb_klawiszy();
  pokaz_kursor(false);
}

// Beep returns early where there is no speaker, or on a console that only rings a bell.
// It cannot be cut short: after a key, no further tone starts.
bool zagraj(unsigned czestotliwosc_hz, unsigned czas_ms) {
  wyslij_bufor();
  ::Beep(czestotliwosc_hz, czas_ms);
  return !konsola_windows::klawisz_czeka();
}
void ucisz() {}
// Beep takes nothing that stays.
void zwolnij_dzwiek() {}

bool ma_tytul() { return true; }
// An empty title (none found) is put back as empty.
void zachowaj_tytul() { GetConsoleTitleW(zastany_tytul, 1024); }
void pokaz_tytul(std::string_view tekst) { SetConsoleTitleW(szerokie(tekst).c_str()); }
void oddaj_tytul() { SetConsoleTitleW(zastany_tytul); }

// A console cannot reverse its screen: its window flashes, caption and taskbar button,
// from the first tone until the key.
bool wyroznienie_z_tonami() { return false; }
void wyroznij(bool wlacz) { migaj(wlacz); }
void zgas_wyroznienie() { migaj(false); }

void zapis_zlecony() {}
// Windows sends a console's events to a thread of their own, never to this one.
void watek_obok(void (*praca)()) { std::thread(praca).detach(); }

}  // namespace platforma

