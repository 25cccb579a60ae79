// The hand-off from a thread beside the flow to the flow: a wake means a result is there,
// and the flow, waiting on the real wake, gets every result in order. Run under the
// thread sanitizer too, where a field of the hand-off read without its lock is a race.
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <thread>
#include <vector>

#include "console/plik/oddanie.h"
#include "console/posix/pobudka.h"

namespace {

// What the wake's signal saw of the hand-off, each time it came.
Oddanie<int>* obserwowane = nullptr;
std::vector<bool> wynik_przy_sygnale;
void zapamietaj_przy_sygnale() { wynik_przy_sygnale.push_back(obserwowane->czeka()); }

TEST(Oddanie, SygnalPrzychodziGdyWynikJuzCzeka) {
  Oddanie<int> o(zapamietaj_przy_sygnale);
  obserwowane = &o;
  wynik_przy_sygnale.clear();

  o.oddaj(1, false);  // taken at the flow's next look, waking no one
  EXPECT_TRUE(wynik_przy_sygnale.empty());
  EXPECT_FALSE(o.czeka());

  o.oddaj(2, true);
  EXPECT_EQ(wynik_przy_sygnale, std::vector<bool>{true});  // the wake found the result in
  EXPECT_TRUE(o.czeka());
  o.oddaj(3, false);  // a wake already owed stays owed
  EXPECT_TRUE(o.czeka());

  EXPECT_EQ(o.odbierz(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(o.czeka());
  EXPECT_TRUE(o.odbierz().empty());
  obserwowane = nullptr;
}

// The flow as the program's waits run it: look first, and only then wait on the wake's
// descriptor, taking the wake where it is found. A wake lost or signalled before its
// result would leave the flow waiting with a result owed; the limit of each wait only
// keeps such a fault from hanging the suite.
konsola_posix::Pobudka pobudka_testu;
void sygnal_testu() { pobudka_testu.zasygnalizuj(); }

TEST(Oddanie, PrzeplywPrzezPrawdziweCzekanieDostajeWszystkoPoKolei) {
  ASSERT_TRUE(pobudka_testu.przygotuj());
  pobudka_testu.potwierdz();
  Oddanie<int> o(sygnal_testu);
  constexpr int ile = 3000;
  std::thread obok([&o] {
    // Every third result wakes no one; the last always does, so nothing is left behind.
    for (int i = 0; i < ile; ++i) o.oddaj(i, i % 3 != 1 || i == ile - 1);
  });

  std::vector<int> odebrane;
  int czekania_bez_pobudki = 0;
  while (odebrane.size() < static_cast<std::size_t>(ile) && czekania_bez_pobudki == 0) {
    if (o.czeka()) {
      for (const int w : o.odbierz()) odebrane.push_back(w);
      continue;
    }
    pollfd p{pobudka_testu.fd(), POLLIN, 0};
    if (poll(&p, 1, 30'000) == 1) {
      pobudka_testu.potwierdz();
    } else {
      ++czekania_bez_pobudki;
    }
  }
  obok.join();
  for (const int w : o.odbierz()) odebrane.push_back(w);

  EXPECT_EQ(czekania_bez_pobudki, 0);
  ASSERT_EQ(odebrane.size(), static_cast<std::size_t>(ile));
  for (int i = 0; i < ile; ++i) ASSERT_EQ(odebrane[static_cast<std::size_t>(i)], i);
}

// The wake itself: signalled until taken, taken once, and signalled again after.
TEST(Oddanie, PobudkaZostajeDoPotwierdzenia) {
  konsola_posix::Pobudka w;
  EXPECT_FALSE(w.potwierdz());  // before it exists: nothing, and no harm
  w.zasygnalizuj();
  ASSERT_TRUE(w.przygotuj());
  pollfd p{w.fd(), POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 0), 0);
  for (int i = 0; i < 100; ++i) w.zasygnalizuj();  // more than one read's worth
  EXPECT_EQ(poll(&p, 1, 0), 1);
  EXPECT_EQ(poll(&p, 1, 0), 1);  // looking does not take it
  EXPECT_TRUE(w.potwierdz());
  EXPECT_EQ(poll(&p, 1, 0), 0);
  EXPECT_FALSE(w.potwierdz());
  w.zasygnalizuj();
  EXPECT_EQ(poll(&p, 1, 0), 1);
  EXPECT_TRUE(w.potwierdz());
}

}  // namespace
