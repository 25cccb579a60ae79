// Beyond the console window on Windows: a notification from Windows itself (a balloon
// of a notification-area icon, which Windows 10 and 11 show as a toast) while the alarm
// rings, and the countdown's progress: on the console window's taskbar button, or
// inside Windows Terminal and ConEmu the OSC 9;4 they draw in the tab. Only the
// system's own DLLs; where a call fails, nothing is shown and nothing is waited for.
#include <windows.h>
#include <shellapi.h>
#include <shobjidl.h>

#include <atomic>
#include <string>

#include "console/platforma.h"
#include "console/poza/powiadomienia.h"

namespace {

// A console that draws the progress from its own output (Windows Terminal, ConEmu),
// as the rule every platform shares decides; elsewhere the taskbar's button shows it.
enum class Gdzie { pasek_zadan, sekwencja };
Gdzie gdzie() {
  static const Gdzie g =
      powiadomienia::pokazuje_postep(powiadomienia::z_srodowiska()) ? Gdzie::sekwencja : Gdzie::pasek_zadan;
  return g;
}

// Written as escape sequences with the console's VT processing on just for them, then
// its mode as it was.
void wyslij_sekwencje(const std::string& sekwencja) {
  const HANDLE wyjscie = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD tryb = 0;
  const bool jest_tryb = GetConsoleMode(wyjscie, &tryb) != 0;
  if (jest_tryb) SetConsoleMode(wyjscie, tryb | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  DWORD zapisane = 0;
  WriteConsoleA(wyjscie, sekwencja.data(), static_cast<DWORD>(sekwencja.size()), &zapisane, nullptr);
  if (jest_tryb) SetConsoleMode(wyjscie, tryb);
}

// The taskbar's interface, made once in the multithreaded apartment, so the control
// handler's thread may clear the progress too.
ITaskbarList3* pasek() {
  static ITaskbarList3* const p = [] {
    ITaskbarList3* wynik = nullptr;
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return wynik;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                reinterpret_cast<void**>(&wynik))) ||
        FAILED(wynik->HrInit())) {
      if (wynik != nullptr) wynik->Release();
      wynik = nullptr;
    }
    return wynik;
  }();
  return p;
}

// The notification's icon, on a message-only window of its own; added for a ring and
// removed when it ends, or on any way out.
std::atomic<HWND> okno_ikony{nullptr};

HWND okno() {
  static const HWND o = [] {
    WNDCLASSW klasa{};
    klasa.lpfnWndProc = DefWindowProcW;
    klasa.hInstance = GetModuleHandleW(nullptr);
    klasa.lpszClassName = L"budzik_powiadomienie";
    RegisterClassW(&klasa);
    return CreateWindowExW(0, klasa.lpszClassName, L"budzik", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           klasa.hInstance, nullptr);
  }();
  return o;
}

void do_szerokich(const std::string& tekst, wchar_t* cel, int miejsce) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), cel, miejsce - 1);
  cel[n > 0 ? n : 0] = L'\0';
}

}  // namespace

namespace platforma {

// The system shows it, known at once: never held for an answer.
bool powiadom(std::string_view tytul, std::string_view tresc) {
  const HWND o = okno();
  if (o == nullptr) return true;
  NOTIFYICONDATAW dane{};
  dane.cbSize = sizeof dane;
  dane.hWnd = o;
  dane.uID = 1;
  dane.uFlags = NIF_ICON | NIF_TIP | NIF_INFO;
  dane.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32515));  // IDI_WARNING
  do_szerokich("budzik", dane.szTip, 128);
  do_szerokich(powiadomienia::czysty(tytul), dane.szInfoTitle, 64);
  do_szerokich(powiadomienia::czysty(tresc), dane.szInfo, 256);
  dane.dwInfoFlags = NIIF_INFO;
  // Shown afresh for each ring: the one of an earlier ring goes first.
  if (okno_ikony.exchange(o) != nullptr) Shell_NotifyIconW(NIM_DELETE, &dane);
  if (!Shell_NotifyIconW(NIM_ADD, &dane)) okno_ikony = nullptr;
  return true;
}

void zgas_powiadomienie() {
  const HWND o = okno_ikony.exchange(nullptr);
  if (o == nullptr) return;
  NOTIFYICONDATAW dane{};
  dane.cbSize = sizeof dane;
  dane.hWnd = o;
  dane.uID = 1;
  Shell_NotifyIconW(NIM_DELETE, &dane);
}

void pokaz_postep(konsola::Postep stan, int procent) {
  if (gdzie() == Gdzie::sekwencja) return wyslij_sekwencje(powiadomienia::sekwencja_postepu(stan, procent));
  ITaskbarList3* p = pasek();
  const HWND konsola = GetConsoleWindow();
  if (p == nullptr || konsola == nullptr) return;
  if (stan == konsola::Postep::brak) {
    p->SetProgressState(konsola, TBPF_NOPROGRESS);
    return;
  }
  p->SetProgressState(konsola, stan == konsola::Postep::alarm ? TBPF_ERROR : TBPF_NORMAL);
  p->SetProgressValue(konsola, static_cast<ULONGLONG>(procent), 100);
}

void zgas_postep() { pokaz_postep(konsola::Postep::brak, 0); }

}  // namespace platforma
