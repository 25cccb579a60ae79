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

// --duze: the time left in big digits in rows 17 to 21, centred, cell by cell; only
// the characters that changed are drawn again; hours past 99 widen it, and it is
// centred again when they narrow; a terminal too narrow or too low gets none of it
// (never half), and it comes back when the terminal grows.
class DuzeCyfry : public Odliczanie {
 protected:
  static std::string B() { return "\u2588\u2588"; }
  // Row `w` (0-4) of a time in big digits, as 80 cells of the screen.
  static std::string rzad(const std::string& czas, int w) {
    static const char* const wzory[11][5] = {
        {"###", "# #", "# #", "# #", "###"}, {"  #", "  #", "  #", "  #", "  #"}, {"###", "  #", "###", "#  ", "###"},
        {"###", "  #", "###", "  #", "###"}, {"# #", "# #", "###", "  #", "  #"}, {"###", "#  ", "###", "  #", "###"},
        {"###", "#  ", "###", "# #", "###"}, {"###", "  #", "  #", "  #", "  #"}, {"###", "# #", "###", "# #", "###"},
        {"###", "# #", "###", "  #", "###"}, {" ", "#", " ", "#", " "},
    };
    std::string r;
    for (const char c : czas) {
      if (!r.empty()) r += "  ";
      for (const char k : std::string(wzory[c == ':' ? 10 : c - '0'][w])) r += k == '#' ? B() : "  ";
    }
    const std::size_t szer = dlugosc_utf8(r);
    const std::size_t od = (80 - szer) / 2;
    return std::string(od, ' ') + r + std::string(80 - od - szer, ' ');
  }
  static bool pokazuje(const std::vector<std::string>& ekran, const std::string& czas) {
    for (int w = 0; w < 5; ++w)
      if (ekran.at(static_cast<std::size_t>(16 + w)) != rzad(czas, w)) return false;
    return true;
  }
  static bool bez_duzych(const std::vector<std::string>& ekran) {
    for (int w = 16; w < 21; ++w)
      if (ekran.at(static_cast<std::size_t>(w)) != std::string(80, ' ')) return false;
    return true;
  }
  // Counts down `zostalo` seconds for `sekund` seconds with big digits, then a key.
  void odliczaj(std::int64_t zostalo, int sekund) {
    duze_cyfry = 1;
    zapisz_zbior(std::to_string(teraz_skorygowany() + zostalo));
    testowa::klawisz('x', testowa::teraz_ms() + 1000 * sekund - 500);
    uruchom();
  }
};

TEST_F(DuzeCyfry, KomorkaPoKomorceIPonownieTylkoZmiana) {
  odliczaj(3723, 2);  // 01:02:03 left
  const auto& e = testowa::ekrany_przy_czekaniu();
  ASSERT_GE(e.size(), 2u);
  EXPECT_TRUE(pokazuje(e[0], "01:02:03")) << e[0][16] << "\n" << e[0][17];
  EXPECT_TRUE(pokazuje(e[1], "01:02:02"));
  EXPECT_EQ(e[0].at(15), std::string(80, ' '));
  EXPECT_EQ(e[0].at(21), std::string(80, ' '));
  EXPECT_EQ(wycinek_utf8(e[0].at(3), 9, 12), "01 : 02 : 03") << "the countdown's own row stays";
  // The second second wrote within the last digit's glyph alone, and of 3 turning 2
  // only the cells that differ: row 4 alone ("  #" to "#  ").
  int przed = 0;
  std::vector<std::pair<int, int>> potem;
  for (const auto& n : testowa::napisy()) {
    if (n.wiersz < 17 || n.wiersz > 21) continue;
    if (przed < 8 * 5) {
      ++przed;
    } else {
      potem.emplace_back(n.wiersz, n.kolumna);
    }
  }
  EXPECT_EQ(przed, 40);
  EXPECT_EQ(potem, (std::vector<std::pair<int, int>>{{20, 62}}));
}

TEST_F(DuzeCyfry, GodzinyPonad99) {
  odliczaj(100 * 3600, 2);  // 100:00:00, then 99:59:59
  const auto& e = testowa::ekrany_przy_czekaniu();
  ASSERT_GE(e.size(), 2u);
  EXPECT_TRUE(pokazuje(e[0], "100:00:00"));
  EXPECT_TRUE(pokazuje(e[1], "99:59:59")) << "narrower: centred again, the wider one's edges cleared";
}

TEST_F(DuzeCyfry, ZaMalyTerminalNieDostajeNicAzUrosnie) {
  for (const auto& [kolumny, wiersze] : {std::pair{66, 25}, std::pair{80, 20}}) {
    SCOPED_TRACE(std::to_string(kolumny) + "x" + std::to_string(wiersze));
    od_nowa();
    testowa::rozmiar_terminala(kolumny, wiersze);
    odliczaj(3723, 2);
    for (const auto& ekran : testowa::ekrany_przy_czekaniu()) EXPECT_TRUE(bez_duzych(ekran));
  }
  // Shrunk in the second second, grown again in the third.
  od_nowa();
  const std::int64_t start = testowa::teraz_ms();
  testowa::po_odczycie_zegara([start] {
    const std::int64_t t = testowa::teraz_ms() - start;
    testowa::rozmiar_terminala(t >= 1000 && t < 2000 ? 60 : 80, 25);
  });
  odliczaj(3723, 3);
  const auto& e = testowa::ekrany_przy_czekaniu();
  ASSERT_GE(e.size(), 3u);
  EXPECT_TRUE(pokazuje(e[0], "01:02:03"));
  EXPECT_TRUE(bez_duzych(e[1])) << "cleared, not cut";
  EXPECT_TRUE(pokazuje(e[2], "01:02:01")) << "drawn whole again";
}

}  // namespace
