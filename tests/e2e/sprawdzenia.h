// Checks the end-to-end tests share.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/e2e/terminal.h"

// Waits for the program to die of signal `nr`, then checks it gave the terminal back:
// line mode with echo, the cursor shown.
inline void sprawdz_koniec_od_sygnalu(Terminal& t, int nr) {
  const int status = t.czekaj_na_koniec();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), nr);
  EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
  EXPECT_TRUE(t.kursor_widoczny());
}

// From the start menu, A then O, until the hours prompt shows.
inline void do_pytania_o_godziny(Terminal& t) {
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  t.wyslij("ao");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
}
