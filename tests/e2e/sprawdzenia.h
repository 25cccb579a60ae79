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
