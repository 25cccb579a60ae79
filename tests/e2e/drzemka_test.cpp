// The snooze on the real program: offered on the ringing screen, D sets the alarm again
// minutes after the key, stored, so a quit and a restart resume it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"
#include "tests/teksty.h"

namespace {

using namespace std::chrono_literals;

TEST(Drzemka, DOdkladaAlarmIPrzetrwaPonowneUruchomienie) {
  for (const int minut : {5, 1}) {
    SCOPED_TRACE(minut);
    Katalog k;
    const AlarmNaZegarze alarm(k);
    std::vector<std::string> polecenie = sciezka_budzika();
    if (minut != 5) polecenie.insert(polecenie.end(), {"--drzemka", std::to_string(minut)});
    const std::string oferta = oferta_drzemki(minut);
    {
      Terminal t(polecenie, k.sciezka(), alarm.srodowisko());
      ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
      alarm.przed_momentem(1);
      ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) << t.ekran();
      EXPECT_TRUE(t.czekaj_na_tekst(10, 10, oferta)) << t.ekran();
      EXPECT_EQ(t.komorki(10, 10, 71), oferta + std::string(71 - oferta.size(), ' '));
      EXPECT_EQ(t.komorki(10, 4, 12), "00 : 00 : 00");
      ASSERT_TRUE(zbior_bedzie(t, k, "0")) << "the alarm that rang set back first";
      t.wyslij("d");
      // The new moment stored, the countdown to it from the full length, its end time in
      // the block, the offer gone.
      const std::int64_t nowy = moment_w_zbiorze(t, k);
      ASSERT_NE(nowy, 0) << t.ekran();
      EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 60 * minut, 3); })) << t.ekran();
      EXPECT_EQ(t.komorki(50, 4, 12), hh_mm_ss(nowy % 86400));
      EXPECT_EQ(t.komorki(10, 10, 71), std::string(71, ' '));
      const std::size_t dzwonki = t.dzwonki();
      // The countdown goes on; a key opens its menu, and P keeps the snoozed alarm.
      t.wyslij("x");
      ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
      EXPECT_EQ(t.dzwonki(), dzwonki) << "silent since the D";
      t.wyslij("p");
      EXPECT_EQ(t.czekaj_na_koniec(), 0);
      EXPECT_EQ(k.zbior(), std::to_string(nowy));
    }
    // A restart resumes it: its countdown at once, no start menu.
    Terminal t(sciezka_budzika(), k.sciezka(), alarm.srodowisko());
    ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
    EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 60 * minut, 10); })) << t.ekran();
    EXPECT_EQ(t.komorki(50, 4, 12), hh_mm_ss(k.zbior().empty() ? 0 : std::stoll(k.zbior()) % 86400));
    t.wyslij("xp");
    EXPECT_EQ(t.czekaj_na_koniec(), 0);
  }
}

// --raz on the real program: silenced, it ends with status 0 at once, the terminal
// given back and no start menu drawn; quit with P before it rang, with status 3.
TEST(Drzemka, RazKonczyPoAlarmie) {
  for (const bool dzwoni : {true, false}) {
    SCOPED_TRACE(dzwoni ? "rang" : "P before it rang");
    Katalog k;
    const AlarmNaZegarze alarm(k);
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.push_back("--raz");
    Terminal t(polecenie, k.sciezka(), alarm.srodowisko());
    ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
    if (dzwoni) {
      alarm.przed_momentem(1);
      ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) << t.ekran();
      t.wyslij("x");
    } else {
      t.wyslij("x");
      ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
      t.wyslij("p");
    }
    const int status = t.czekaj_na_koniec();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), dzwoni ? 0 : 3);
    EXPECT_EQ(t.wszystko_wypisane().find(menu_startowe), std::string::npos) << "no start menu";
    EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
  }
}

}  // namespace
