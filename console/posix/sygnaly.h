// The terminal's boundary with signals: the handlers and everything they touch (the
// terminal's modes, what the restore must undo), behind a few calls the rest of the
// terminal code makes from its own flow. Handlers run on the flow's thread alone: the
// one thread beside it (the file's writer) blocks every signal.
#pragma once

namespace sygnaly {

// Sequences both sides send: the restore on its way out, the terminal code as it draws.
inline constexpr char pokaz_kursor[] = "\x1b[?25h";
inline constexpr char ukryj_kursor[] = "\x1b[?25l";
// xterm's title stack: the terminal's own title saved under ours, and given back.
inline constexpr char zachowaj_tytul[] = "\x1b[22;0t";
inline constexpr char oddaj_tytul[] = "\x1b[23;0t";
inline constexpr char odwroc_ekran[] = "\x1b[?5h";
inline constexpr char zwykly_ekran[] = "\x1b[?5l";

// Takes the terminal open on `tty`: our modes prepared from the ones it has now, the
// handlers installed, keys as they are pressed. False when its modes cannot be read;
// then nothing has been touched.
bool przejmij(int tty);
// Gives the terminal back as it was found (normal video, its own title, the cursor shown
// under the content, its modes). Harmless to call again.
void oddaj();
// Whether our modes are in force (not yet given back, not stopped).
bool przejety();

// A line of input, echoed and edited by the terminal; keys as they are pressed.
void tryb_wpisywania();
void tryb_klawiszy();

// What the flow must act on since it last asked: the window's size changed; the
// program was continued after a stop (the terminal has its own modes, title and
// picture back). Each handler sets its flag, then signals the flow's wake
// (console/pobudka.h); the wait takes the wake before these are asked, so a signal that
// comes after the asking wakes the next wait.
struct Zdarzenia {
  bool rozmiar = false;
  bool wznowienie = false;
};
Zdarzenia odbierz();
// Whether anything is waiting to be asked for, without taking it.
bool czeka();

// What the restore puts right besides the modes, kept up to date by the flow.
// The lowest row (from 1) that holds text: the shell's prompt goes under it.
int najnizszy_wiersz();
void najnizszy_wiersz(int wiersz);

// The terminal is gone: ended as a hang-up ends the program, with the terminal put back
// as far as it still can be.
[[noreturn]] void terminal_zniknal();

}  // namespace sygnaly
