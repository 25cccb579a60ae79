// Setting an alarm at a real terminal: the whole cycle, mode D near midnight, and input
// that ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <ctime>

#include "console/tekst/znaki.h"
#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

// A whole cycle on a clock the test steps (running with the system's, off by what its
// file says): the minute of the countdown passes in two steps, not in a real minute.
TEST(TerminalWpis, CalyCyklOZeroJeden) {
  Katalog k;
  const auto zegar = k.sciezka() / "zegar";
  przestaw_zegar(zegar, 0);
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), czas_z_pliku(zegar)));
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  EXPECT_FALSE(t.echo()) << "menu keys are never echoed";
  t.wyslij("a");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
  EXPECT_EQ(t.komorki(10, 9, 5), "ALARM");
  t.wyslij("o");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
  EXPECT_EQ(t.komorki(10, 10, 12), "O DANY CZAS ");
  EXPECT_EQ(t.komorki(10, 3, 18), "Podaj czas alarmu ");
  EXPECT_TRUE(t.kursor_widoczny()) << "the cursor shows where the number goes";
  EXPECT_FALSE(t.echo()) << "the program draws the field itself, never the terminal's echo";
  t.wyslij("0 1");
  EXPECT_TRUE(t.czekaj_na_tekst(10, 4, "godz 0 1 ")) << "shown as it is typed\n" << t.ekran();
  EXPECT_EQ(t.kursor(), std::make_pair(18, 4)) << "the cursor after what was typed";
  t.wyslij("\r");
  const std::int64_t wpisano = static_cast<std::int64_t>(std::time(nullptr));

  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  ASSERT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 60); })) << t.ekran();
  EXPECT_FALSE(t.kursor_widoczny());
  const std::int64_t moment = moment_w_zbiorze(t, k);
  EXPECT_NEAR(static_cast<double>(moment), static_cast<double>(wpisano + korekta_zegara + 60), 1.0)
      << "the file holds the moment while the alarm is pending";

  // Thirty seconds on: the screen follows within a second; then two seconds before the
  // moment, and it rings.
  const std::int64_t teraz_przy_wpisie = teraz_utc();
  przestaw_zegar(zegar, moment - korekta_zegara - teraz_przy_wpisie - 30);
  ASSERT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 30, 2); }, 5s)) << t.ekran();
  przestaw_zegar(zegar, moment - korekta_zegara - teraz_utc() - 2);
  ASSERT_TRUE(t.czekaj_na([&] { return alarm_slychac(t, k); }, 10s))
      << t.ekran();
  EXPECT_EQ(t.komorki(10, 4, 12), "00 : 00 : 00");
  // Set back to 0 beside the ringing, as soon as the disk has it.
  EXPECT_TRUE(t.czekaj_na([&] { return k.zbior() == "0"; }, 5s)) << k.zbior();
  t.wyslij("x");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, 5s)) << t.ekran();
  t.wyslij("P");
  const int status = t.czekaj_na_koniec();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(k.zbior(), "0");
}

TEST(TerminalWpis, TrybDTuzPrzedPolnoca) {
  // 2026-12-15 22:50:30 UTC: 23:50:30 on the tests' clock, ten minutes from a midnight
  // that would take the day away.
  constexpr std::int64_t start = polnoc_utc + 22 * 3600 + 50 * 60 + 30;
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), sztuczny_czas(start)));
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  t.wyslij("ad");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
  EXPECT_EQ(t.komorki(10, 10, 17), "DO DANEJ GODZINY ");
  t.wyslij("23 50\r");  // passed half a minute ago: tomorrow's, as on any alarm clock
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  EXPECT_TRUE(t.czekaj_na_tekst(50, 4, "23 : 50 : 00 jutro")) << t.ekran();
  EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 86400 - 30, 3); })) << t.ekran();
  EXPECT_TRUE(zbior_bedzie(t, k, std::to_string(start - 30 + 86400 + korekta_zegara))) << k.zbior();
  t.wyslij("xP");
  t.czekaj_na_koniec();
}

TEST(TerminalWpis, KoniecWejsciaNaTerminaluJestPomijany) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  do_pytania_o_godziny(t);
  if (HasFatalFailure()) return;
  t.wyslij("\x04");  // Ctrl+D at the prompt
  t.wyslij("2 0\r");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 7200); })) << t.ekran();
  t.wyslij("xP");
  t.czekaj_na_koniec();
}

// A lone Escape, as a terminal sends the key, steps back: from the prompt to the mode
// menu, and from there to the start menu; an arrow's sequence, which starts with the
// same byte, does not.
TEST(TerminalWpis, EscapeCofa) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  do_pytania_o_godziny(t);
  if (HasFatalFailure()) return;
  t.wyslij("12\x1b[D");  // typed, then the left arrow: still the prompt
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz 12")) << t.ekran();
  t.wyslij("\x1b");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_trybu)) << t.ekran();
  t.wyslij("\x1b");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  t.wyslij("P");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
  EXPECT_EQ(k.zbior(), "0") << "no alarm set";
}

TEST(TerminalWpis, ZamknieteWejscieKonczyProgramZKomunikatem) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko(), "/dev/null");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  t.wyslij("ao");
  const int status = t.czekaj_na_koniec();
  ASSERT_TRUE(WIFEXITED(status)) << status << t.ekran();
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(t.ekran().find("budzik: standardowe wejscie zamkniete"), std::string::npos) << t.ekran();
  EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
  EXPECT_TRUE(t.kursor_widoczny());
  EXPECT_EQ(k.zbior(), "0");
}

}  // namespace

namespace {

TEST(TerminalWpis, PisanieZWyprzedzeniemTrafiaDoPytania) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  t.wyslij("ao3 0\r");  // typed in one go, before the prompt is even drawn
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 10800); })) << t.ekran();
  EXPECT_EQ(t.komorki(10, 10, 66), std::string(66, ' ')) << "no key was left to interrupt";
  t.wyslij("xP");
  t.czekaj_na_koniec();
}

}  // namespace

namespace {

// A paste costs the terminal one draw of the field for what arrived together, not one
// for each character; a line with more after its minutes is no time, said so, and
// dropped whole: the hours asked again, both fields empty.
TEST(TerminalWpis, WklejenieIResztaWiersza) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  do_pytania_o_godziny(t);
  const std::size_t przed = t.wszystko_wypisane().size();
  t.wyslij(std::string(10240, '1'));
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz " + std::string(66, '1'))) << t.ekran();
  t.wyslij("\r");  // too large: asked again, the field cleared
  ASSERT_TRUE(t.czekaj_na([&] { return t.komorki(10, 4, 71) == "godz " + std::string(66, ' '); })) << t.ekran();
  const std::size_t wyslane = t.wszystko_wypisane().size() - przed;
  EXPECT_LT(wyslane, 8192u) << "bytes sent for a 10 kB paste";
  t.wyslij("1 2 3\r");
  const std::string powod = "'1 2 3' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)";
  ASSERT_TRUE(t.czekaj_na_tekst(10, 7, powod)) << t.ekran();
  EXPECT_EQ(t.komorki(10, 4, 12), "godz        ") << "nothing of the line kept";
  EXPECT_EQ(t.komorki(10, 5, 8), std::string(8, ' '));
  t.wyslij("1:02\r");
  EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 3720); })) << t.ekran();
  t.wyslij("xp");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
}

}  // namespace

namespace {

// Letters of any script typed at the real prompt, as a terminal sends them in UTF-8:
// shown as typed, erased a whole character at a time, read as -o reads them; a word
// that is no time is refused with it named, never taken for 0 hours.
TEST(TerminalWpis, LiterySpozaAsciiJakWWierszuPolecen) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), {{"LANG", "C.UTF-8"}}));
  do_pytania_o_godziny(t);
  if (HasFatalFailure()) return;
  t.wyslij("1 minut\u0119\u0119");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz 1 minut\u0119\u0119")) << t.ekran();
  t.wyslij("\x7f");  // Backspace: the last letter, both of its bytes
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz 1 minut\u0119 ")) << t.ekran();
  t.wyslij("\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f");
  t.wyslij("\uFF11\uFF15m x\r");  // fullwidth 15, then a word that is no unit
  const std::string powod = "'\uFF11\uFF15m x' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)";
  const int komorek = static_cast<int>(dlugosc_utf8(powod)) + 2;  // the two fullwidth digits take two cells each
  ASSERT_TRUE(t.czekaj_na([&] { return t.komorki(10, 7, komorek) == powod; })) << t.ekran();
  EXPECT_EQ(t.komorki(10, 5, 8), std::string(8, ' ')) << "no minutes asked for";
  t.wyslij("\uFF11\uFF15m\r");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 900); })) << t.ekran();
  t.wyslij("xp");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
}

}  // namespace
