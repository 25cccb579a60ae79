// The screen keeps its picture on a POSIX terminal as it does in a Windows console:
// through resizes, on a narrow terminal, and across a stop and a continue.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

// 2026-12-15 10:00:00 UTC, held still: the screen only changes when the program
// redraws it, so it can be compared whole.
std::map<std::string, std::string> zamrozony_zegar() { return zatrzymany_czas(dziesiata_utc); }

std::vector<std::string> wiersze(const Terminal& t) {
  std::vector<std::string> w;
  for (int nr = 1; nr <= t.wiersze(); ++nr) w.push_back(t.wiersz(nr));
  return w;
}

// The rows of `pelny` as a terminal of `kolumny` columns shows them: cut, not wrapped.
std::vector<std::string> przyciete(const std::vector<std::string>& pelny, int kolumny) {
  std::vector<std::string> w;
  for (const auto& r : pelny) w.push_back(r.substr(0, static_cast<std::size_t>(kolumny)));
  return w;
}

std::string wiersz_z(int od_kolumny, const std::string& tekst, int szerokosc) {
  std::string w(static_cast<std::size_t>(od_kolumny - 1), ' ');
  w += tekst;
  w.resize(static_cast<std::size_t>(szerokosc), ' ');
  return w;
}

// A countdown of five minutes on the held clock.
Katalog z_alarmem_za_piec_minut() {
  Katalog k;
  k.zapisz_zbior(std::to_string(dziesiata_utc + korekta_zegara + 300));
  return k;
}

TEST(Ekran, ZmianaSzerokosciWOdliczaniuIWMenu) {
  Katalog k = z_alarmem_za_piec_minut();
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), zamrozony_zegar()), nullptr, {100, 30});
  ASSERT_TRUE(t.czekaj_na_tekst(50, 4, "11 : 05 : 00")) << t.ekran();
  for (const bool menu : {false, true}) {
    SCOPED_TRACE(menu ? "interruption menu" : "countdown");
    if (menu) {
      t.wyslij("x");
      ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
    }
    const auto przed = wiersze(t);
    EXPECT_EQ(przed[3], wiersz_z(10, "00 : 05 : 00" + std::string(28, ' ') + "11 : 05 : 00", 100));
    for (int nr = 1; nr <= 30; ++nr) {
      if (nr == 3 || nr == 4 || (menu && nr == 10)) continue;
      EXPECT_EQ(przed[static_cast<std::size_t>(nr - 1)], std::string(100, ' ')) << "row " << nr;
    }
    // The emulator's picture wiped first, so only the program's own repaint can match.
    t.obcy_tekst("\x1b[H\x1b[2J");
    t.zmien_rozmiar(60, 30);
    EXPECT_TRUE(t.czekaj_na([&] { return wiersze(t) == przyciete(przed, 60); })) << t.ekran();
    t.obcy_tekst("\x1b[H\x1b[2J");
    t.zmien_rozmiar(100, 30);
    EXPECT_TRUE(t.czekaj_na([&] { return wiersze(t) == przed; })) << t.ekran();
  }
}

TEST(Ekran, WaskiTerminalOdPoczatku) {
  Katalog k = z_alarmem_za_piec_minut();
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), zamrozony_zegar()), nullptr, {40, 12});
  std::vector<std::string> oczekiwane(12, std::string(40, ' '));
  oczekiwane[2] = wiersz_z(10, naglowek_odliczania, 40);
  oczekiwane[3] = wiersz_z(10, "00 : 05 : 00", 40);
  EXPECT_TRUE(t.czekaj_na([&] { return wiersze(t) == oczekiwane; })) << t.ekran();
  t.wyslij("x");
  oczekiwane[9] = wiersz_z(10, menu_przerwania.substr(0, 31), 40);
  EXPECT_TRUE(t.czekaj_na([&] { return wiersze(t) == oczekiwane; })) << t.ekran();
}

// The big digits stand in the middle of any terminal wide enough for them, and move with
// it when it is resized; the rest of the screen stays where it always is.
class DuzeCyfry : public ::testing::TestWithParam<int> {};

bool cyfry_na_srodku(const Terminal& t) {
  return duze_cyfry_na_srodku(t) && t.komorki(10, 3, 20) == naglowek_odliczania && t.komorki(10, 4, 12) == "00 : 05 : 00";
}

TEST_P(DuzeCyfry, NaSrodkuTerminala) {
  const int szerokosc = GetParam();
  Katalog k = z_alarmem_za_piec_minut();
  std::vector<std::string> polecenie = sciezka_budzika();
  polecenie.push_back("--duze");
  Terminal t(polecenie, k.sciezka(), polacz(k.srodowisko(), zamrozony_zegar()), nullptr, {szerokosc, 25});
  EXPECT_TRUE(t.czekaj_na([&] { return cyfry_na_srodku(t); })) << t.ekran();
  const int potem = szerokosc == 80 ? 140 : 80;
  t.zmien_rozmiar(potem, 25);
  EXPECT_TRUE(t.czekaj_na([&] { return t.kolumny() == potem && cyfry_na_srodku(t); })) << t.ekran();
}

INSTANTIATE_TEST_SUITE_P(Ekran, DuzeCyfry, ::testing::Values(80, 100, 140, 141));

TEST(Ekran, ZmianaRozmiaruPrzyPytaniuNieGubiWpisu) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), zamrozony_zegar()), nullptr, {100, 30});
  do_pytania_o_godziny(t);
  if (HasFatalFailure()) return;
  t.wyslij("12");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz 12")) << t.ekran();
  t.zmien_rozmiar(60, 30);
  t.obcy_tekst("\x1b[2J");  // the emulator's picture wiped: only the program's repaint restores it
  // Drawn anew with what was typed so far: the field is the program's own.
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz 12 ")) << t.ekran();
  EXPECT_EQ(t.kursor(), std::make_pair(17, 4)) << "the cursor after the digits typed";
  EXPECT_TRUE(t.kursor_widoczny());
  t.wyslij("3\r");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 5, "min ")) << t.ekran();
  t.wyslij("5\r");
  EXPECT_TRUE(t.czekaj_na_tekst(10, 4, "123 : 05 : 00")) << t.ekran();
}

// Stopped from outside the way a shell's job is (kill -TSTP, or SIGSTOP), the shell
// writing over the screen meanwhile, then continued.
TEST(Ekran, ZatrzymanieIWznowienieOdnawiajaEkran) {
  for (const int nr : {SIGTSTP, SIGSTOP}) {
    SCOPED_TRACE(strsignal(nr));
    Katalog k = z_alarmem_za_piec_minut();
    OpcjeTerminala opcje;
    opcje.jak_powloka = true;
    Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), zamrozony_zegar()), nullptr, opcje);
    ASSERT_TRUE(t.czekaj_na_tekst(50, 4, "11 : 05 : 00")) << t.ekran();
    ASSERT_TRUE(t.czekaj_na([&] { return !t.kursor_widoczny() && !t.tryb_kanoniczny_z_echem(); }));
    // Our title is sent once the first screen is out (the terminal's abilities are looked
    // up after it): stopped once it stands.
    ASSERT_TRUE(t.czekaj_na([&] { return t.wszystko_wypisane().find("\x1b]2;00:05:00 budzik") != std::string::npos; }));
    const auto przed = wiersze(t);

    t.sygnal(nr);
    ASSERT_TRUE(t.czekaj_na([&] { return t.stan_programu() == 'T'; })) << "stopped";
    if (nr == SIGTSTP) {
      // The terminal given back as a shell expects of a stopped job, its own title too.
      EXPECT_TRUE(t.czekaj_na([&] { return t.tryb_kanoniczny_z_echem() && t.kursor_widoczny(); }));
      EXPECT_EQ(t.kursor(), std::make_pair(1, 5)) << "under the countdown";
      const std::string& w = t.wszystko_wypisane();
      EXPECT_GT(w.rfind("\x1b[23;0t"), w.rfind("\x1b]2;")) << "the terminal's title back while stopped";
    } else {
      t.ustaw_tryb_kanoniczny();  // what the shell does to a stopped job's terminal
    }
    t.obcy_tekst("\r\n[1]+  Stopped   budzik\r\n$ ls\r\nczas_alarmu.txt\r\n$ fg\r\n");

    const std::size_t przed_wznowieniem = t.wszystko_wypisane().size();
    t.sygnal(SIGCONT);
    EXPECT_TRUE(t.czekaj_na([&] { return wiersze(t) == przed; })) << "drawn anew\n" << t.ekran();
    if (nr == SIGTSTP) {
      // Ours again: the terminal's saved anew, then the time left.
      const std::string po = t.wszystko_wypisane().substr(przed_wznowieniem);
      EXPECT_NE(po.find("\x1b[22;0t"), std::string::npos);
      EXPECT_GT(po.find("\x1b]2;00:05:00 budzik"), po.find("\x1b[22;0t"));
    }
    EXPECT_TRUE(t.czekaj_na([&] { return !t.tryb_kanoniczny_z_echem() && !t.kursor_widoczny(); }));
    t.wyslij("x");
    EXPECT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << "keys work again\n" << t.ekran();
  }
}

}  // namespace
