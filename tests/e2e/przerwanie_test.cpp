// Interrupting a countdown at a real terminal: quit and resume, continue by the time
// left after a pause, delete and set anew.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

TEST(TerminalPrzerwanie, WyjscieIWznowienie) {
  Katalog k;
  const std::int64_t moment = teraz_utc() + korekta_zegara + 600;
  k.zapisz_zbior(std::to_string(moment));
  {
    Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
    ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
    t.wyslij("x");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
    const std::string zamrozone = t.komorki(10, 4, 12);
    t.wyslij("P");
    const int status = t.czekaj_na_koniec();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(t.komorki(10, 4, 12), zamrozone) << "the frozen countdown stays on the console";
    EXPECT_EQ(t.komorki(10, 10, 65), menu_przerwania);
    EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
  }
  EXPECT_EQ(k.zbior(), std::to_string(moment));

  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  const std::int64_t zostalo = moment - korekta_zegara - teraz_utc();
  EXPECT_NEAR(pokazane_sekundy(t), static_cast<double>(zostalo), 1.0) << "resumed at the right time left";
  EXPECT_EQ(t.komorki(1, 10, 60), std::string(60, ' ')) << "without asking";
  t.wyslij("xP");
  t.czekaj_na_koniec();
}

TEST(TerminalPrzerwanie, KontynuacjaOCzasPozostalyPoPrzerwie) {
  Katalog k;
  const auto plik_czasu = k.sciezka() / "faketime.rc";
  przestaw_zegar(plik_czasu, 0);
  const auto srodowisko = polacz(k.srodowisko(), czas_z_pliku(plik_czasu));
  const std::int64_t moment = teraz_utc() + korekta_zegara + 600;
  k.zapisz_zbior(std::to_string(moment));

  Terminal t(sciezka_budzika(), k.sciezka(), srodowisko);
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  t.wyslij("x");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
  const int zamrozone = pokazane_sekundy(t);
  t.wyslij("k");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 12, oferta_c)) << t.ekran();
  EXPECT_EQ(t.komorki(10, 10, 23), "D - do danego czasu    ");
  przestaw_zegar(plik_czasu, 300);  // five minutes pass in the menu
  t.wyslij("c");
  ASSERT_TRUE(t.czekaj_na_tekst(50, 3, "Godzina konca alarmu")) << t.ekran();
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  EXPECT_NEAR(pokazane_sekundy(t), zamrozone, 1.0) << "the time left is what the screen showed";
  ASSERT_TRUE(t.czekaj_na([&] { return k.zbior() != std::to_string(moment); }));
  EXPECT_NEAR(static_cast<double>(std::stoll(k.zbior())), static_cast<double>(moment + 300), 1.0)
      << "the moment moved by the pause";
  t.wyslij("xP");
  t.czekaj_na_koniec();
}

TEST(TerminalPrzerwanie, KasowanieWracaDoMenuTrybu) {
  Katalog k;
  const std::int64_t moment = teraz_utc() + korekta_zegara + 600;
  k.zapisz_zbior(std::to_string(moment));
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  t.wyslij("\x1b[A");  // up arrow: opens the menu, and its second code chooses nothing
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
  t.wyslij("a");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_kasowania + "       ")) << t.ekran();
  t.wyslij("S");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
  EXPECT_TRUE(zbior_bedzie(t, k, "0")) << k.zbior();
  t.wyslij("\x1b[B");  // down arrow in a menu: 80 is P, but a two-code key never chooses
  t.wyslij("o");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
  t.sygnal(SIGTERM);
  t.czekaj_na_koniec();
  EXPECT_EQ(k.zbior(), "0");
}

TEST(TerminalPrzerwanie, StrzalkaWDolKonczyProgram) {
  Katalog k;
  const std::int64_t moment = teraz_utc() + korekta_zegara + 600;
  k.zapisz_zbior(std::to_string(moment));
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  t.wyslij("\x1b[B");  // the countdown takes 224, the menu then reads 80: P
  const int status = t.czekaj_na_koniec();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << t.ekran();
  EXPECT_EQ(k.zbior(), std::to_string(moment));
}

// A lone Escape is a key of its own once nothing follows it for 40 ms: the countdown's
// wait ends at that limit and opens the interruption menu, rather than at the next
// second or later. Sent just after a second has shown, the menu comes before the next:
// the screen freezes at the second the Escape came in. A lost limit would show the next
// second first, every time; a machine too loaded to send it within the second, now and
// then, so most of five tries must meet it.
TEST(TerminalPrzerwanie, SamEscapeOtwieraMenuOdRazu) {
  Katalog k;
  k.zapisz_zbior(std::to_string(teraz_utc() + korekta_zegara + 600));
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  int w_tej_samej_sekundzie = 0;
  for (int i = 0; i < 5; ++i) {
    const int przed = pokazane_sekundy(t);
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) != przed; }, 5s)) << t.ekran();
    const int sekunda = pokazane_sekundy(t);
    t.wyslij("\x1b");
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania, 5s)) << t.ekran();
    if (pokazane_sekundy(t) == sekunda) ++w_tej_samej_sekundzie;
    t.wyslij("kc");  // continue by the time left
    ASSERT_TRUE(t.czekaj_na([&] { return t.komorki(10, 10, 5) == "     " && pokazane_sekundy(t) > 0; }, 5s));
  }
  EXPECT_GE(w_tej_samej_sekundzie, 3);
  t.wyslij("xp");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
}

}  // namespace
