// Checks the end-to-end tests share.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <ctime>
#include <string>

#include "tests/e2e/terminal.h"

// How many times `co` occurs in what the program wrote.
inline std::size_t ile(const std::string& w, const std::string& co) {
  std::size_t n = 0;
  for (std::size_t od = w.find(co); od != std::string::npos; od = w.find(co, od + 1)) ++n;
  return n;
}

// A parameterized case's name for gtest and ctest, from its description: letters and
// digits kept, anything else "_".
template <typename Przypadek>
std::string nazwa_przypadku(const ::testing::TestParamInfo<Przypadek>& i) {
  std::string nazwa = i.param.nazwa;
  for (char& c : nazwa) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return nazwa;
}

// Waits for the program to die of signal `nr`, then checks it gave the terminal back:
// line mode with echo, the cursor shown.
inline void sprawdz_koniec_od_sygnalu(Terminal& t, int nr) {
  const int status = t.czekaj_na_koniec();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), nr);
  EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
  EXPECT_TRUE(t.kursor_widoczny());
}

// Whether this build plays its tones through ALSA (recorded by the test's .asoundrc) or,
// built from the portable pieces, only rings the terminal bell.
inline constexpr bool tony_przez_alsa = BUDZIK_TONY_ALSA != 0;

// The alarm is sounding: the recording holds a pair of tones where the build plays
// them, and the terminal bell has rung in every build.
inline bool alarm_slychac(const Terminal& t, const Katalog& k) {
  if (t.dzwonki() == 0) return false;
  return !tony_przez_alsa || tony_co_10_ms(k.dzwiek()).find("WN") != std::string::npos;
}

// From the start menu, A then O, until the hours prompt shows.
inline void do_pytania_o_godziny(Terminal& t) {
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  t.wyslij("ao");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
}

// A moment as the screens tell it: its time of day, with its date before it when it is
// not on the corrected date of the program's clock, `teraz` (an alarm ten minutes ahead
// just before midnight).
inline std::string chwila_na_ekranie(std::int64_t moment, std::int64_t teraz) {
  const std::string godzina = hh_mm_ss(moment % 86400, ":");
  if (moment / 86400 == teraz / 86400) return godzina;
  const std::time_t t = static_cast<std::time_t>(moment);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char data[16];
  std::strftime(data, sizeof data, "%d.%m.%Y ", &tm);
  return data + godzina;
}

