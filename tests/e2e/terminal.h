// The real budzik in a pseudo-terminal, its output fed to libvterm so the test reads
// the screen a user would see, cell by cell.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "tests/chwile.h"
#include "tests/teksty.h"

struct VTerm;
struct VTermScreen;

struct OpcjeTerminala {
  int kolumny = 120;
  int wiersze = 30;
  // As a job-control shell runs a job: the program in a process group of its own, the
  // terminal's foreground group, with a parent waiting in another group of the same
  // session. Only such a group can be stopped by SIGTSTP: a group with no parent in its
  // session is orphaned, and the kernel discards stop signals to it.
  bool jak_powloka = false;
};

class Terminal {
 public:
  using Opcje = OpcjeTerminala;

  // Runs `polecenie` in `katalog` with the given environment added to a minimal one;
  // standard input is the terminal, or the file `wejscie` when one is named.
  Terminal(const std::vector<std::string>& polecenie, const std::filesystem::path& katalog,
           const std::map<std::string, std::string>& srodowisko, const char* wejscie = nullptr,
           Opcje opcje = Opcje());
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Reads what the program wrote until `warunek` holds or the deadline passes. The
  // deadlines are generous (30 s unless a case says otherwise): a condition is taken as
  // soon as it holds, and only a case that fails waits one out, so a machine loaded by
  // another build is never what fails a case.
  bool czekaj_na(const std::function<bool()>& warunek,
                 std::chrono::milliseconds limit = std::chrono::seconds(30));
  bool czekaj_na_tekst(int kolumna, int wiersz, const std::string& tekst,
                       std::chrono::milliseconds limit = std::chrono::seconds(30));

  // `ile` cells from (kolumna, wiersz), both 1-based.
  std::string komorki(int kolumna, int wiersz, int ile) const;
  std::string wiersz(int nr) const { return komorki(1, nr, kolumny_); }
  int kolumny() const { return kolumny_; }
  int wiersze() const { return wiersze_; }
  // A new size, as a terminal window being resized: the emulator's own and the pty's,
  // which sends the program SIGWINCH.
  void zmien_rozmiar(int kolumny, int wiersze);
  // Bytes shown on the screen as if someone else wrote them (a shell, while the program
  // is stopped).
  void obcy_tekst(const std::string& bajty);
  // The program's state letter from /proc ('T' when stopped), or 0 when gone.
  char stan_programu() const;
  std::string ekran() const;
  bool kursor_widoczny() const { return kursor_widoczny_; }
  // The cursor's 1-based column and row.
  std::pair<int, int> kursor() const;

  void wyslij(const std::string& bajty);
  // To the program itself (under a shell: the foreground group it leads).
  void sygnal(int nr);
  // Closes our end, as a terminal window being closed does.
  void zamknij();

  // Waits for the program to end; its wait status, or -1 at the deadline.
  int czekaj_na_koniec(std::chrono::milliseconds limit = std::chrono::seconds(30));
  bool dziala();
  pid_t pid() const { return pid_; }
  // Modes of the terminal as the program left them.
  bool tryb_kanoniczny_z_echem() const;
  // Whether the terminal echoes what is typed: never while keys are read one by one.
  bool echo() const;
  void ustaw_tryb_kanoniczny();
  const std::string& wszystko_wypisane() const { return wypisane_; }
  // The terminal bells (BEL) rung so far.
  std::size_t dzwonki() const;
  // Called after each piece of output has reached the screen, with its size.
  std::function<void(std::size_t)> po_odczycie;

 private:
  void pompuj(int limit_ms);

  pid_t program() const;
  int kolumny_;
  int wiersze_;
  bool jak_powloka_;
  int master_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
  bool zakonczony_ = false;
  VTerm* vt_ = nullptr;
  VTermScreen* ekran_ = nullptr;
  bool kursor_widoczny_ = true;
  std::string wypisane_;
};

// A fresh working directory and HOME for one run of the program, with an ALSA setup
// that records every tone to a file instead of a sound card.
// The zone the screens are asserted in: fixed at UTC+1, no summer time, so a time of
// day there is the file's number (UTC + 3600) read as a clock. A case that needs another
// zone, or none, sets TZ itself.
inline constexpr const char* strefa_testow = "<+01>-1";

class Katalog {
 public:
  Katalog();
  ~Katalog();
  const std::filesystem::path& sciezka() const { return sciezka_; }
  std::map<std::string, std::string> srodowisko() const;
  // The recorded sound: signed 16-bit, 48 kHz, mono, every opening of the device joined.
  std::vector<std::int16_t> dzwiek() const;
  void zapisz_zbior(const std::string& tresc) const;
  std::string zbior() const;
  bool jest_zbior() const;

 private:
  std::filesystem::path sciezka_;
};

// The faked clock for the program: it starts at this UTC moment and runs on.
std::map<std::string, std::string> sztuczny_czas(std::int64_t sekundy_utc);
// The same clock standing still at that moment.
std::map<std::string, std::string> zatrzymany_czas(std::int64_t sekundy_utc);
// A clock running with the system's, off by what the file holds ("+0", "-300"):
// replacing the file steps it.
std::map<std::string, std::string> czas_z_pliku(const std::filesystem::path& plik);

// Steps a clock made by czas_z_pliku: from now on it runs `sekundy` off the system's.
void przestaw_zegar(const std::filesystem::path& plik, std::int64_t sekundy);

// An alarm stored ten minutes ahead in a case's directory, and a faked clock for the
// program that the case steps, so the alarm is reached without waiting for it however
// long the start took.
struct AlarmNaZegarze {
  explicit AlarmNaZegarze(const Katalog& k);
  // The program's environment: the directory's, with the clock.
  std::map<std::string, std::string> srodowisko() const;
  // The clock to `sekund` seconds before the moment; the real second (UTC) at which the
  // program's clock then reaches it.
  std::int64_t przed_momentem(std::int64_t sekund) const;

  const Katalog& katalog;
  std::filesystem::path zegar;
  std::int64_t moment;
};

// Which of the two alarm tones each 10 ms of sound holds: 'W' (1396 Hz), 'N' (1174 Hz)
// or '.' for silence or anything else.
std::string tony_co_10_ms(const std::vector<std::int16_t>& probki);
// The frequency of the wave in `ile` samples from the `od`-th, from its periods.
double czestotliwosc(const std::vector<std::int16_t>& probki, std::size_t od, std::size_t ile);

std::int64_t teraz_utc();
// Two environments in one; the first wins where both name a variable.
std::map<std::string, std::string> polacz(std::map<std::string, std::string> a,
                                          const std::map<std::string, std::string>& b);
// The countdown's time left as the screen shows it, in seconds; -1 when the fields do
// not read as a time.
int pokazane_sekundy(const Terminal& t);
// The time left shows `sekund`, or up to `spoznienie` seconds less: a second may tick
// between the program's reading and the test's.
bool pokazuje_okolo(const Terminal& t, int sekund, int spoznienie = 1);
// Whether rows 17 to 21 hold the big digits with as many blank columns left of them as
// right of them (one more on a side where the blanks are odd), as the terminal shows
// it now.
bool duze_cyfry_na_srodku(const Terminal& t);
// Decimal digits and nothing else: how the alarm file always reads.
bool cala_liczba(const std::string& s);

// The file comes to hold `tresc`: the program writes it beside its flow, so a screen may
// show before the write it follows has landed.
bool zbior_bedzie(Terminal& t, const Katalog& k, const std::string& tresc,
                  std::chrono::milliseconds limit = std::chrono::seconds(30));
// The file comes to hold a moment (digits, not 0), which is returned; 0 when it does not.
std::int64_t moment_w_zbiorze(Terminal& t, const Katalog& k,
                              std::chrono::milliseconds limit = std::chrono::seconds(30));

// What a running process has cost so far, from /proc: per thread, or summed over its
// threads (koszt_procesu, whose `zablokowane` means nothing).
struct KosztWatku {
  pid_t tid = 0;
  double cpu_ns = 0;       // CPU time
  double wybudzen = 0;     // voluntary context switches: each ends a sleep
  double wywlaszczen = 0;  // involuntary ones: preempted while running
  std::uint64_t zablokowane = 0;  // the signals it blocks, bit n-1 for signal n
};
std::vector<KosztWatku> koszt_watkow(pid_t pid);
KosztWatku koszt_procesu(pid_t pid);

// The command that runs the budzik under test.
std::vector<std::string> sciezka_budzika();

// The budzik under test run as a user whom permissions bind: as root, nobody (they do
// not bind root); otherwise the user running the tests. Nobody may not reach the build
// tree (a checkout in a 0700 home), so it runs a copy of the program in a temporary
// directory of its own, removed with this.
class JakoNikt {
 public:
  JakoNikt();
  ~JakoNikt();
  JakoNikt(const JakoNikt&) = delete;
  JakoNikt& operator=(const JakoNikt&) = delete;
  // The command: `przed` (e.g. env with a variable only the program may see), then the
  // program, as that user.
  std::vector<std::string> polecenie(const std::vector<std::string>& przed = {}) const;
  // Gives `sciezka` to that user, so the program may write there.
  void oddaj(const std::filesystem::path& sciezka) const;

 private:
  std::filesystem::path katalog_;
  std::filesystem::path program_;
};
