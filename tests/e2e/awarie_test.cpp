// Faults from outside: kills mid-write, signals in every stage, a terminal that goes
// away. The stored alarm and the terminal must come through each of them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <random>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

TEST(Awarie, ZabicieWTrakcieZapisuZostawiaCalaLiczbe) {
  Katalog k;
  k.zapisz_zbior("1");
  std::mt19937 los(2026);
  const auto koniec = std::chrono::steady_clock::now() + 60s;
  int prob = 0;
  for (; prob < 300 && std::chrono::steady_clock::now() < koniec; ++prob) {
    // A kill at a random point of the write loop (mid-write, mid-flush or mid-rename),
    // up to 3 ms after its first write, from a timer the kernel fires.
    const std::string za_us = std::to_string(los() % 3000);
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(k.sciezka().c_str()) != 0) _exit(126);
      execl(BUDZIK_ZAPISYWACZ, "zapisywacz", "zabij", za_us.c_str(), nullptr);
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "trial " << prob << ": " << status;
    const std::string tresc = k.zbior();
    ASSERT_TRUE(cala_liczba(tresc)) << "trial " << prob << ": \"" << tresc << '"';
  }
  EXPECT_GE(prob, 100) << "enough trials in the time allowed";
}

// Brings a fresh budzik to one stage of a run; a stage of a stored alarm gets it, with
// the faked clock the case steps.
using Etap = std::function<void(Terminal&, const Katalog&, const AlarmNaZegarze*)>;

struct Przypadek {
  const char* nazwa;
  bool zapisany;  // an alarm stored ten minutes ahead
  Etap dojdz;
};

const Przypadek etapy[] = {
    // With no alarm stored, the start's 0 has landed.
    {"menu startowe", false,
     [](Terminal& t, const Katalog& k, const AlarmNaZegarze*) {
       ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
       ASSERT_TRUE(zbior_bedzie(t, k, "0")) << k.zbior();
     }},
    {"wpis godzin", false,
     [](Terminal& t, const Katalog& k, const AlarmNaZegarze*) {
       do_pytania_o_godziny(t);
       ASSERT_TRUE(zbior_bedzie(t, k, "0")) << k.zbior();
       t.wyslij("12");  // half a line typed
     }},
    {"odliczanie", true,
     [](Terminal& t, const Katalog&, const AlarmNaZegarze*) {
       ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
     }},
    {"menu przerwania", true,
     [](Terminal& t, const Katalog&, const AlarmNaZegarze*) {
       ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
       t.wyslij("k");
       ASSERT_TRUE(t.czekaj_na_tekst(10, 10, "P - PRZERWANIE")) << t.ekran();
     }},
    // The clock stepped to a second before the moment once the countdown shows.
    {"dzwonienie", true,
     [](Terminal& t, const Katalog& k, const AlarmNaZegarze* alarm) {
       ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
       alarm->przed_momentem(1);
       ASSERT_TRUE(t.czekaj_na([&] { return alarm_slychac(t, k); })) << t.ekran();
       // Its reset to 0, written beside the ringing, has landed.
       ASSERT_TRUE(zbior_bedzie(t, k, "0")) << k.zbior();
     }},
};

// One case a stage and a signal, so each start of the program has its own time limit.
class SygnalWEtapie : public ::testing::TestWithParam<std::tuple<std::size_t, int>> {};

TEST_P(SygnalWEtapie, TerminalIPlikPrzetrwaja) {
  const auto& etap = etapy[std::get<0>(GetParam())];
  const int nr = std::get<1>(GetParam());
  Katalog k;
  std::optional<AlarmNaZegarze> alarm;
  if (etap.zapisany) alarm.emplace(k);
  Terminal t(sciezka_budzika(), k.sciezka(), alarm ? alarm->srodowisko() : k.srodowisko());
  etap.dojdz(t, k, alarm ? &*alarm : nullptr);
  if (HasFatalFailure()) return;
  const std::string przed = k.zbior();
  const std::size_t dzwiek = k.dzwiek().size();
  const auto przed_sygnalem = std::chrono::steady_clock::now();
  t.sygnal(nr);
  sprawdz_koniec_od_sygnalu(t, nr);
  if (HasFatalFailure()) return;
  EXPECT_EQ(k.zbior(), przed) << "the file holds what it held";
  // The tone stops with the program: no more than 0.15 s of sound ahead of the time that
  // passed until it had ended.
  const auto do_konca = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               przed_sygnalem);
  EXPECT_LE(k.dzwiek().size() - dzwiek, 7200u + 48u * static_cast<std::size_t>(do_konca.count()))
      << "sound after the signal, in " << do_konca.count() << " ms";
}

INSTANTIATE_TEST_SUITE_P(Awarie, SygnalWEtapie,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(etapy)),
                                            ::testing::Values(SIGINT, SIGTERM, SIGHUP)),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, int>>& i) {
                           std::string nazwa = etapy[std::get<0>(i.param)].nazwa;
                           for (char& c : nazwa) c = c == ' ' ? '_' : c;
                           return nazwa + "_SIG" + sigabbrev_np(std::get<1>(i.param));
                         });

TEST(Awarie, ZatrzymanieIWznowienieOdnawiaTrybTerminala) {
  Katalog k;
  k.zapisz_zbior(std::to_string(teraz_utc() + korekta_zegara + 600));
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  t.sygnal(SIGSTOP);
  t.ustaw_tryb_kanoniczny();  // what a shell does to a stopped job's terminal
  ASSERT_TRUE(t.tryb_kanoniczny_z_echem());
  t.sygnal(SIGCONT);
  EXPECT_TRUE(t.czekaj_na([&] { return !t.tryb_kanoniczny_z_echem(); })) << "keys work again";
  t.wyslij("x");
  EXPECT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
}

TEST(Awarie, ZamknietyTerminalPrzyPytaniu) {
  Katalog k;
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  do_pytania_o_godziny(t);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(zbior_bedzie(t, k, "0")) << k.zbior();
  t.zamknij();
  EXPECT_NE(t.czekaj_na_koniec(), -1) << "ends, no spin on a dead terminal";
  EXPECT_EQ(k.zbior(), "0");
}

}  // namespace
