// The naive countdown the benchmark compares against: one loop that polls the clock
// and the keyboard as fast as it can, never sleeping, and writes a field only when it
// changes. Same screen positions as budzik, so the two are measured alike.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {
termios zastany;
void przywroc() { tcsetattr(STDIN_FILENO, TCSANOW, &zastany); }

void pisz(const std::string& s) { [[maybe_unused]] auto n = write(STDOUT_FILENO, s.data(), s.size()); }

void pole(int x, int wartosc) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "\x1b[4;%dH%02d", x, wartosc);
  pisz(bufor);
}
}  // namespace

int main(int argc, char** argv) {
  const long sekund = argc > 1 ? std::atol(argv[1]) : 60;
  tcgetattr(STDIN_FILENO, &zastany);
  termios t = zastany;
  t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  tcsetattr(STDIN_FILENO, TCSANOW, &t);
  std::atexit(przywroc);
  fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);

  const std::time_t koniec = std::time(nullptr) + sekund;
  pisz("\x1b[H\x1b[2J\x1b[3;10HCzas do konca alarmu\x1b[4;13H:\x1b[4;18H:");
  int g = -1, m = -1, s = -1;
  for (;;) {
    const long zostalo = static_cast<long>(koniec - std::time(nullptr));
    if (zostalo <= 0) return 0;
    const int ng = static_cast<int>(zostalo / 3600), nm = static_cast<int>(zostalo / 60 % 60),
              ns = static_cast<int>(zostalo % 60);
    if (ng != g) pole(10, g = ng);
    if (nm != m) pole(15, m = nm);
    if (ns != s) pole(20, s = ns);
    char c;
    if (read(STDIN_FILENO, &c, 1) == 1) {
      pisz("\x1b[10;10HP - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY");
      fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) & ~O_NONBLOCK);
      while (read(STDIN_FILENO, &c, 1) == 1 && c != 'k' && c != 'K') {
      }
      while (read(STDIN_FILENO, &c, 1) == 1 && c != 'c' && c != 'C') {
      }
      pisz("\x1b[10;10H\x1b[2K");
      fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    }
  }
}
