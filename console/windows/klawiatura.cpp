// Keys and every wait on a Windows console: its input events read as _getch reads
// them, the wait between seconds on a high-resolution timer beside the console's input
// and the flow's wake, and the clocks those waits run on.
#include <conio.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "console/tekst/klawisze.h"
#include "console/konsola.h"
#include "console/tekst/liczby.h"
#include "console/platforma.h"
#include "console/pobudka.h"
#include "console/windows/terminal.h"

namespace {

using konsola_windows::klawisz_czeka;
using konsola_windows::wejscie_konsoli;
using konsola_windows::wyslij;
using konsola_windows::zdarzenie_pobudki;

int odlozony = -1;  // a key code put back (_ungetch), read before the console's

// What the countdown sleeps on between seconds. A wait's millisecond timeout is rounded
// to the system timer's tick (15.6 ms unless some program raised the resolution, which
// costs every program on the machine power); a high-resolution waitable timer, on
// Windows 10 1803 and later, fires within a fraction of a millisecond of its due time.
// Older systems refuse the flag and get a plain waitable timer.
constexpr DWORD wysoka_rozdzielczosc = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                                    // which mingw-w64's headers lack
HANDLE minutnik() {
  static const HANDLE zegar = [] {
    HANDLE z = CreateWaitableTimerExW(nullptr, nullptr, wysoka_rozdzielczosc, TIMER_ALL_ACCESS);
    if (z == nullptr) z = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    return z;
  }();
  return zegar;
}

// Whether _getch would return this event: a key press with a character, or one of the
// keys it reports as two codes. Checked here rather than by the C runtime's _kbhit,
// which some consoles (wine's) answer only for keys with a character.
// The events are read as wide characters (PeekConsoleInputW): a character the code page
// has not still counts.
bool klawisz_dla_getch(const INPUT_RECORD& z) {
  if (z.EventType != KEY_EVENT || !z.Event.KeyEvent.bKeyDown) return false;
  if (z.Event.KeyEvent.uChar.UnicodeChar != 0) return true;
  const WORD vk = z.Event.KeyEvent.wVirtualKeyCode;
  return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE ||
         (vk >= VK_F1 && vk <= VK_F12);
}

// Drops console input that is no key press (mouse, focus, resizing, keys let go), which
// would keep a wait awake; a key that arrives meanwhile lands behind it and stays. True
// when a key is waiting.
bool odrzuc_nie_klawisze() {
  INPUT_RECORD zdarzenia[64];
  DWORD widziane = 0;
  if (!PeekConsoleInputW(wejscie_konsoli(), zdarzenia, 64, &widziane) || widziane == 0) return false;
  if (klawisz_czeka()) return true;
  DWORD przeczytane = 0;
  ReadConsoleInputW(wejscie_konsoli(), zdarzenia, widziane, &przeczytane);
  return false;
}

// The key _getch would read next, when it is a character past ASCII: read here from the
// console's own events, as the character it is (a surrogate pair joined), where _getch
// would give its code page's bytes, or '?' for one the code page has not. -1 for any
// other key, which is left for _getch.
int znak_spoza_ascii() {
  INPUT_RECORD zdarzenia[128];
  DWORD widziane = 0;
  if (!PeekConsoleInputW(wejscie_konsoli(), zdarzenia, 128, &widziane)) return -1;
  for (DWORD i = 0; i < widziane; ++i) {
    if (!klawisz_dla_getch(zdarzenia[i])) continue;
    const wchar_t w = zdarzenia[i].Event.KeyEvent.uChar.UnicodeChar;
    if (w < 0x80) return -1;
    // The events up to it, it too, are taken; a high surrogate's pair is the next key.
    DWORD przeczytane = 0;
    ReadConsoleInputW(wejscie_konsoli(), zdarzenia, i + 1, &przeczytane);
    char32_t znak = w;
    if (w >= 0xd800 && w <= 0xdbff) {
      for (DWORD j = i + 1; j < widziane; ++j) {
        if (!klawisz_dla_getch(zdarzenia[j])) continue;
        const wchar_t niski = zdarzenia[j].Event.KeyEvent.uChar.UnicodeChar;
        if (niski >= 0xdc00 && niski <= 0xdfff) {
          ReadConsoleInputW(wejscie_konsoli(), zdarzenia, j - i, &przeczytane);
          znak = 0x10000 + ((static_cast<char32_t>(w) - 0xd800) << 10) + (static_cast<char32_t>(niski) - 0xdc00);
        }
        break;
      }
    }
    if (znak >= 0xd800 && znak <= 0xdfff) return klawisze::znak_spoza_ascii;
    return klawisze::znak_unicode + static_cast<int>(znak);
  }
  return -1;
}

std::int64_t teraz_100ns() {
  FILETIME ft{};
  GetSystemTimePreciseAsFileTime(&ft);
  const std::uint64_t od_1601 = (std::uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime;
  return static_cast<std::int64_t>(od_1601 - 116444736000000000ULL);  // to 1970
}

// Standard input for the number entry. At a console an end of input (Ctrl+Z) is
// dropped and the read waits again; redirected input at its end is finished for good.
class Wejscie final : public ZrodloZnakow {
 public:
  int podejrzyj() override {
    for (;;) {
      const int c = std::fgetc(stdin);
      if (c != EOF) {
        std::ungetc(c, stdin);
        return c;
      }
      if (!_isatty(_fileno(stdin)) || std::ferror(stdin)) return -1;
      std::clearerr(stdin);
    }
  }
  void pomin() override { std::fgetc(stdin); }
};


}  // namespace

namespace konsola_windows {

// The flow's wake (console/pobudka.h): an event that stays set until the wait that
// found it resets it, as a POSIX wait empties its pipe; made before any thread can set
// it.
HANDLE zdarzenie_pobudki() {
  static const HANDLE zdarzenie = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return zdarzenie;
}
// Whether a key for _getch is waiting; the events in front of it that _getch would pass
// over are left where they are.
bool klawisz_czeka() {
  if (odlozony >= 0) return true;
  DWORD ile = 0;
  if (!GetNumberOfConsoleInputEvents(wejscie_konsoli(), &ile) || ile == 0) return false;
  INPUT_RECORD zdarzenia[128];
  DWORD widziane = 0;
  if (!PeekConsoleInputW(wejscie_konsoli(), zdarzenia, 128, &widziane)) return false;
  for (DWORD i = 0; i < widziane; ++i) {
    if (klawisz_dla_getch(zdarzenia[i])) return true;
  }
  return false;
}

}  // namespace konsola_windows

namespace konsola {

int _kbhit() {
  wyslij();
  return klawisz_czeka() ? 1 : 0;
}

int klawisz_ze_znakiem() {
  wyslij();
  if (odlozony >= 0) {
    const int kod = odlozony;
    odlozony = -1;
    return kod;
  }
  // The second code of a two-code key waits in the C runtime, not in the console.
  static bool drugi_kod = false;
  if (std::exchange(drugi_kod, false)) return ::_getch();
  for (;;) {
    if (!klawisz_czeka()) {
      // Nothing for a key yet: what is no key is dropped, and the console waited on.
      WaitForSingleObject(wejscie_konsoli(), INFINITE);
      odrzuc_nie_klawisze();
      continue;
    }
    const int znak = znak_spoza_ascii();
    if (znak >= 0) return znak;
    const int kod = ::_getch();
    drugi_kod = kod == 0 || kod == 224;
    return kod;
  }
}

void _ungetch(int kod) { odlozony = kod; }

}  // namespace konsola

namespace platforma {

bool wejscie_z_terminala() {
  DWORD tryb = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &tryb) != 0;
}

ZrodloZnakow& wejscie() {
  static Wejscie w;
  return w;
}

std::int64_t monotoniczny_ms() { return static_cast<std::int64_t>(GetTickCount64()); }
std::int64_t zegar_ns() { return teraz_100ns() * 100; }

bool czekaj_ns(std::int64_t ns) {
  // Few console calls a second: the caller has just looked for keys, and input that
  // arrives meanwhile ends the wait at once.
  wyslij();
  if (klawisz_czeka()) return true;
  const std::int64_t zostalo_100ns = (ns + 99) / 100;
  const DWORD ms = static_cast<DWORD>((zostalo_100ns + 9'999) / 10'000);
  // The timer is due after exactly what is left (a negative due time is relative, so
  // a stepped wall clock cannot strand it); the console's input ends the wait sooner.
  const HANDLE zegar = minutnik();
  LARGE_INTEGER za{};
  za.QuadPart = -zostalo_100ns;
  DWORD wynik = WAIT_FAILED;
  const bool z_zegarem = zegar != nullptr && SetWaitableTimer(zegar, &za, 0, nullptr, nullptr, FALSE);
  if (z_zegarem) {
    const HANDLE obiekty[3] = {wejscie_konsoli(), zegar, zdarzenie_pobudki()};
    wynik = WaitForMultipleObjects(3, obiekty, FALSE, ms + 1000);
    if (wynik == WAIT_OBJECT_0 + 1 || wynik == WAIT_TIMEOUT) return true;
  } else {
    const HANDLE obiekty[2] = {wejscie_konsoli(), zdarzenie_pobudki()};
    wynik = WaitForMultipleObjects(2, obiekty, FALSE, ms);
    if (wynik == WAIT_TIMEOUT) return true;
  }
  if (wynik == WAIT_OBJECT_0 + (z_zegarem ? 2 : 1)) {
    pobudka::potwierdz();  // taken where it was found; what it stood for is read next
    return false;
  }
  if (wynik != WAIT_OBJECT_0) {
    Sleep(ms);  // nothing to wait on: still no spinning
    return true;
  }
  return odrzuc_nie_klawisze();
}

}  // namespace platforma

namespace pobudka {

void zasygnalizuj() { SetEvent(zdarzenie_pobudki()); }
void potwierdz() { ResetEvent(zdarzenie_pobudki()); }

}  // namespace pobudka
