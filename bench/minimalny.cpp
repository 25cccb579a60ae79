// The least a countdown can do, written plainly: a loop that sleeps in poll until the
// next second (its timeout in milliseconds from the clock) or a key, and writes the time
// left once a second. Same screen positions as budzik, so the two are measured alike.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
termios zastany;
void przywroc() { tcsetattr(STDIN_FILENO, TCSANOW, &zastany); }
void pisz(const char* s, std::size_t n) { [[maybe_unused]] auto w = write(STDOUT_FILENO, s, n); }
}  // namespace

int main(int argc, char** argv) {
  const long sekund = argc > 1 ? std::atol(argv[1]) : 60;
  tcgetattr(STDIN_FILENO, &zastany);
  termios t = zastany;
  t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  tcsetattr(STDIN_FILENO, TCSANOW, &t);
  std::atexit(przywroc);
  timespec teraz{};
  clock_gettime(CLOCK_REALTIME, &teraz);
  const long koniec = static_cast<long>(teraz.tv_sec) + sekund;
  const char rama[] = "\x1b[H\x1b[2J\x1b[3;10HCzas do konca alarmu";
  pisz(rama, sizeof rama - 1);
  bool menu = false;
  for (;;) {
    clock_gettime(CLOCK_REALTIME, &teraz);
    const long zostalo = koniec - static_cast<long>(teraz.tv_sec);
    if (zostalo <= 0) return 0;
    if (!menu) {
      char b[64];
      const int n = std::snprintf(b, sizeof b, "\x1b[4;10H%02ld : %02ld : %02ld", zostalo / 3600, zostalo / 60 % 60,
                                  zostalo % 60);
      pisz(b, static_cast<std::size_t>(n));
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    const int ms = static_cast<int>((1'000'000'000 - teraz.tv_nsec) / 1'000'000) + 1;
    if (poll(&p, 1, ms) > 0) {
      char c = 0;
      if (read(STDIN_FILENO, &c, 1) != 1) return 0;
      if (!menu) {
        const char m[] = "\x1b[10;10HP - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY";
        pisz(m, sizeof m - 1);
        menu = true;
      } else if (c == 'c' || c == 'C') {
        const char m[] = "\x1b[10;10H\x1b[2K";
        pisz(m, sizeof m - 1);
        menu = false;
      }
    }
  }
}
