// Clock arithmetic: splitting the time left and the moment, and moving the moment.
#include <limits>

#include "tests/na_konsoli.h"

namespace {

class Zegar : public NaKonsoli {};

struct Podzial {
  std::int64_t zostalo;  // seconds from the corrected clock to the moment
  std::int32_t godz, min, sek;
};

TEST_F(Zegar, ObliczCzasDzieliCzasPozostaly) {
  const Podzial przypadki[] = {
      {3725, 1, 2, 5},  {0, 0, 0, 0},       {59, 0, 0, 59},     {-5, 0, 0, -5},
      {-3725, -1, -2, -5}, {360000, 100, 0, 0}, {86399, 23, 59, 59},
  };
  for (const auto& p : przypadki) {
    czas_alarmu = static_cast<std::int32_t>(teraz_skorygowany() + p.zostalo);
    oblicz_czas();
    EXPECT_EQ(roznica, p.zostalo) << p.zostalo;
    EXPECT_EQ(godz_0, p.godz) << p.zostalo;
    EXPECT_EQ(min_0, p.min) << p.zostalo;
    EXPECT_EQ(sek_0, p.sek) << p.zostalo;
  }
}

TEST_F(Zegar, ObliczCzasPrzechodziPrzezGraniceTrzydziestuDwochBitow) {
  // The corrected clock at the last second 32 bits hold, the moment one second later,
  // which in 32 bits is the most negative value: one second is left, without overflow.
  testowa::ustaw_ms((std::int64_t{std::numeric_limits<std::int32_t>::max()} - korekta_zegara) * 1000);
  czas_alarmu = std::numeric_limits<std::int32_t>::min();
  oblicz_czas();
  EXPECT_EQ(roznica, 1);
  EXPECT_EQ(sek_0, 1);
}

TEST_F(Zegar, KoniecCzasuAlarmuDajeGodzineDnia) {
  const struct {
    std::int32_t moment;
    std::int32_t godz, min, sek;
  } przypadki[] = {
      {86400 + 3661, 1, 1, 1}, {0, 0, 0, 0}, {86399, 23, 59, 59},
      {-3661, 22, 58, 59},  // before 1970 too, the time of day the clock showed
      {1797307499, 4, 4, 59},
  };
  for (const auto& p : przypadki) {
    czas_alarmu_0 = p.moment;
    koniec_czasu_alarmu();
    EXPECT_EQ(godz_a, p.godz) << p.moment;
    EXPECT_EQ(min_a, p.min) << p.moment;
    EXPECT_EQ(sek_a, p.sek) << p.moment;
  }
  // It ends a line on the screen as well.
  EXPECT_EQ(testowa::kursor_kolumna(), 1);
  EXPECT_EQ(testowa::kursor_wiersz(), 1 + static_cast<int>(std::size(przypadki)));
}

TEST_F(Zegar, PrzesunAlarmDodajeCzasPrzerwy) {
  czas_alarmu = static_cast<std::int32_t>(teraz_skorygowany() + 600);
  zatrzymany_alarm = static_cast<std::int32_t>(teraz_skorygowany());
  testowa::ustaw_ms(testowa::teraz_ms() + 120'000);
  przesun_alarm();
  oblicz_czas();
  EXPECT_EQ(roznica, 600) << "the time left is what it was when the key was read";
}

TEST_F(Zegar, PrzesunAlarmZatrzymujeSieNaGranicyZamiastZawijac) {
  czas_alarmu = std::numeric_limits<std::int32_t>::max() - 10;
  zatrzymany_alarm = static_cast<std::int32_t>(teraz_skorygowany());
  testowa::ustaw_ms(testowa::teraz_ms() + 100'000);
  przesun_alarm();
  EXPECT_EQ(czas_alarmu, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
