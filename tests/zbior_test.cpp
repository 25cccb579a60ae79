// The alarm-time file: what a file reads as, and how it is replaced.
#include <limits>

#include "console/konsola.h"
#include "console/tekst/liczby.h"
#include "console/plik/plik_platformy.h"
#include "tests/na_konsoli.h"

namespace {

constexpr std::int32_t maks = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();

TEST(OdczytajLiczbe, TakJakPlikSieCzyta) {
  const struct {
    const char* tresc;
    std::optional<std::int32_t> wynik;
  } przypadki[] = {
      {"", std::nullopt},
      {" \t\r\n ", std::nullopt},
      {"1797307499", 1797307499},
      {"  42abc", 42},
      {"\n-7\n", -7},
      {"+7", 7},
      {"007", 7},
      {"0", 0},
      {"abc", 0},
      {"-", 0},
      {"- 5", 0},
      {"2147483647", maks},
      {"2147483648", maks},
      {"99999999999999999999999999", maks},
      {"-2147483648", min32},
      {"-2147483649", min32},
      {"-99999999999999999999999999", min32},
  };
  for (const auto& p : przypadki) {
    ZrodloTekstu we(p.tresc);
    EXPECT_EQ(liczba_zbioru(we), p.wynik) << '"' << p.tresc << '"';
  }
}

class Zbior : public NaKonsoli {};

TEST_F(Zbior, BrakPlikuAlboNieczytelnyZostawiaStan) {
  czas_alarmu = 5;
  odczyt_zbioru_czasu();
  EXPECT_EQ(czas_alarmu, 5);
  std::filesystem::create_directory(nazwa_zbioru);  // a directory where the file should be
  odczyt_zbioru_czasu();
  EXPECT_EQ(czas_alarmu, 5);
}

TEST_F(Zbior, OgromnyPlikCzytaSieBezKlopotu) {
  {
    std::ofstream wy(nazwa_zbioru, std::ios::binary);
    wy << std::string(4 << 20, ' ') << "123" << std::string(1 << 20, '9');
  }
  odczyt_zbioru_czasu();
  EXPECT_EQ(czas_alarmu, maks);
}

TEST_F(Zbior, ZapisDajeSameCyfryIZastepujePlik) {
  zapisz_zbior("1797307499 stara tresc, dluzsza niz nowa");
  for (const std::int32_t v : {-15, 0, 1797307499, min32}) {
    czas_alarmu = v;
    zapis_zbioru_czasu();
    EXPECT_EQ(zbior(), std::to_string(v));
  }
  EXPECT_EQ(nazwy_bez_blokady("."), std::set<std::string>{nazwa_zbioru}) << "no temporary file is left behind";
}

TEST_F(Zbior, NieudanyZapisNiczegoNiePokazujeINieZmieniaStanu) {
  std::filesystem::create_directory(nazwa_zbioru);  // rename over a directory fails
  czas_alarmu = 77;
  zapis_zbioru_czasu();
  EXPECT_EQ(czas_alarmu, 77);
  EXPECT_TRUE(std::filesystem::is_directory(nazwa_zbioru));
  EXPECT_TRUE(testowa::napisy().empty());
}

// An alarm let go of that the file still holds (its reset refused: another program
// holds the file) is told of only until a write succeeds.
TEST_F(Zbior, StaryAlarmZnikaPoUdanymZapisie) {
  zapisz_zbior("1797307499");
  odczyt_zbioru_czasu();
  // The lock beside the file, taken as another budzik would take it: through the
  // platform's own primitives, on a handle of its own.
  plik_platformy::Prymitywy& p = plik_platformy::platformy();
  plik_platformy::Miejsce m;
  ASSERT_EQ(p.znajdz(nazwa_zbioru, m), konsola::Zapis::udany);
  const plik_platformy::PlikBlokady inna = p.otworz_blokade(m, std::string(".") + nazwa_zbioru + ".lock");
  ASSERT_EQ(inna.stan, plik_platformy::Blokada::otwarta);
  long pid = 0;
  ASSERT_EQ(p.zablokuj(inna.uchwyt, pid), plik_platformy::Zamek::wziety);

  czas_alarmu = 0;
  zapis_zbioru_czasu();
  ASSERT_TRUE(dokoncz_zapis(10000));
  EXPECT_EQ(wynik_zapisu.stan, konsola::Zapis::zajety);
  EXPECT_EQ(stary_alarm, 1797307499) << "the file still holds the alarm let go of";

  p.zamknij_blokade(inna.uchwyt);
  p.zamknij(m);
  zapis_zbioru_czasu();
  ASSERT_TRUE(dokoncz_zapis(10000));
  EXPECT_EQ(zbior(), "0");
  EXPECT_EQ(stary_alarm, 0) << "a write that succeeded: nothing left to tell of";
}

}  // namespace
