// The countdown screen: its frame, its fields, and what it leaves alone.
#include <cstring>
#include <set>
#include <utility>

#include "screens/ekrany.h"
#include "tests/na_konsoli.h"

namespace {


class Odliczanie : public NaKonsoli {
 protected:
  void pokaz(std::int32_t g, std::int32_t m, std::int32_t s) {
    godz_0 = g;
    min_0 = m;
    sek_0 = s;
    pokaz_czas();
  }
  // Cells of row 4 that were written since the last wyczysc_napisy.
  static std::set<int> zapisane_kolumny() {
    std::set<int> kolumny;
    for (const auto& z : testowa::napisy()) {
      EXPECT_EQ(z.wiersz, 4) << "only the fields' row changes";
      for (std::size_t i = 0; i < z.tekst.size(); ++i) kolumny.insert(z.kolumna + static_cast<int>(i));
    }
    return kolumny;
  }
};

TEST_F(Odliczanie, PoczatekPokazujeRamkeIZera) {
  poczatek_pokazu_czasu();
  EXPECT_EQ(testowa::ile_cls(), 1);
  EXPECT_EQ(testowa::komorki(10, 3, 20), naglowek_odliczania);
  EXPECT_EQ(testowa::komorki(9, 4, 14), " 00 : 00 : 00 ");
  for (int w : {1, 2, 5}) EXPECT_EQ(testowa::wiersz(w), std::string(testowa::szerokosc, ' ')) << w;
  // The screen and what the countdown remembers of it agree: the same time draws
  // nothing, and the frame is not drawn again.
  testowa::wyczysc_napisy();
  pokaz(0, 0, 0);
  EXPECT_TRUE(testowa::napisy().empty());
  EXPECT_EQ(testowa::ile_cls(), 1);
}

TEST_F(Odliczanie, PiszeTylkoPolaKtoreSieZmienily) {
  poczatek_pokazu_czasu();
  testowa::wyczysc_napisy();
  pokaz(1, 0, 5);
  EXPECT_EQ(zapisane_kolumny(), (std::set<int>{10, 11, 20, 21})) << "minutes keep their 00";
  EXPECT_EQ(testowa::komorki(10, 4, 12), "01 : 00 : 05");

  testowa::wyczysc_napisy();
  pokaz(1, 0, 5);
  EXPECT_TRUE(testowa::napisy().empty()) << "nothing changed, nothing written";

  pokaz(1, 0, 4);
  EXPECT_EQ(zapisane_kolumny(), (std::set<int>{20, 21}));
  EXPECT_EQ(testowa::ile_cls(), 1);
}

TEST_F(Odliczanie, SpoznionyKlawiszRazIZostaje) {
  sterownik3 = 1;
  poczatek_pokazu_czasu();
  // 89 characters from (1, 1): on the 80-column screen the last 9 go to row 2, where
  // the layout puts nothing.
  EXPECT_EQ(testowa::komorki(1, 1, 80) + testowa::komorki(1, 2, 9), notka);
  EXPECT_EQ(testowa::komorki(10, 2, 71), std::string(71, ' '));
  EXPECT_EQ(sterownik3, 0);
  testowa::wyczysc_napisy();
  pokaz(0, 0, 59);
  pokaz(0, 0, 58);
  EXPECT_EQ(zapisane_kolumny(), (std::set<int>{20, 21})) << "the notice is not drawn again";
  EXPECT_EQ(testowa::komorki(1, 1, 80) + testowa::komorki(1, 2, 9), notka) << "it stays until the screen is cleared";
}

// Hours of 100 and more move the colons and the later fields right; shrinking back
// leaves no stale character; up to 99 the cells are those of the fixed layout.
TEST_F(Odliczanie, SzerokieGodzinyPrzesuwajaDwukropki) {
  poczatek_pokazu_czasu();
  const struct {
    std::int32_t godz;
    const char* wiersz;  // from column 10
  } kroki[] = {
      {99, "99 : 04 : 05"},           {100, "100 : 04 : 05"},       {999, "999 : 04 : 05"},
      {1000, "1000 : 04 : 05"},       {97269, "97269 : 04 : 05"},   {596523, "596523 : 04 : 05"},
      {1000, "1000 : 04 : 05"},       {999, "999 : 04 : 05"},       {99, "99 : 04 : 05"},
      {9, "09 : 04 : 05"},
  };
  pokaz(0, 4, 5);
  for (const auto& k : kroki) {
    pokaz(k.godz, 4, 5);
    EXPECT_EQ(testowa::komorki(10, 4, 20), std::string(k.wiersz) + std::string(20 - std::strlen(k.wiersz), ' '))
        << k.godz;
    EXPECT_EQ(testowa::komorki(1, 4, 9), std::string(9, ' '));
  }
  // At a steady width a second still writes only its own field.
  pokaz(97269, 5, 54);
  testowa::wyczysc_napisy();
  pokaz(97269, 5, 53);
  EXPECT_EQ(zapisane_kolumny(), (std::set<int>{23, 24}));
  EXPECT_EQ(testowa::komorki(10, 4, 15), "97269 : 05 : 53");
}

}  // namespace
