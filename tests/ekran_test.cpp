// Positioned writing, time fields, the end-time block and the key-choice loop.
#include <cstring>

#include "console/ekran.h"
#include "screens/elementy.h"
#include "tests/na_konsoli.h"

namespace {

class Ekran : public NaKonsoli {};

TEST_F(Ekran, PiszPoleDajeDwieCyfry) {
  const struct {
    std::int32_t n;
    const char* tekst;
  } przypadki[] = {{7, "07"}, {0, "00"}, {9, "09"}, {10, "10"}, {59, "59"}, {123, "123"}, {-5, "0-5"}};
  int wiersz = 1;
  for (const auto& p : przypadki) {
    gotoxy(3, wiersz);
    pisz_pole(p.n);
    std::string oczekiwane = " ";
    oczekiwane += p.tekst;
    oczekiwane.resize(6, ' ');
    EXPECT_EQ(testowa::komorki(2, wiersz, 6), oczekiwane) << p.n;
    EXPECT_EQ(szerokosc_pola(p.n), static_cast<int>(std::strlen(p.tekst))) << p.n;
    ++wiersz;
  }
}

TEST_F(Ekran, GodzinaKoncaAlarmuWKolumnach) {
  godz_a = 7;
  min_a = 5;
  sek_a = 0;
  pokaz_koniec_czasu_alarmu(50, 4);
  EXPECT_EQ(testowa::komorki(50, 4, 5), "07 : ");
  EXPECT_EQ(testowa::komorki(55, 4, 5), "05 : ");
  EXPECT_EQ(testowa::komorki(60, 4, 2), "00");
  EXPECT_EQ(testowa::komorki(49, 4, 1), " ");
  EXPECT_EQ(testowa::komorki(62, 4, 1), " ");
}

TEST_F(Ekran, BlokKoncaAlarmu) {
  czas_alarmu = 86400 * 20000 + 4 * 3600 + 4 * 60 + 59;
  pokaz_blok_konca();
  EXPECT_EQ(testowa::komorki(50, 3, 20), "Godzina konca alarmu");
  EXPECT_EQ(testowa::komorki(50, 4, 12), "04 : 04 : 59");
  EXPECT_EQ(czas_alarmu, 86400 * 20000 + 4 * 3600 + 4 * 60 + 59) << "the moment itself stays";
  // Drawn again, it shows the same time: each draw starts from the moment afresh.
  pisz_xy(50, 4, "            ");
  pokaz_blok_konca();
  EXPECT_EQ(testowa::komorki(50, 4, 12), "04 : 04 : 59");
}

TEST_F(Ekran, KlawiszeDwukodoweNigdyNieWybieraja) {
  // Left arrow (224, 75 = 'K'), F-key with 0, Enter, Escape, another letter, then k.
  for (const int kod : {224, 75, 0, 75, 13, 27, int{'x'}, int{'a'}, int{'k'}}) testowa::klawisz(kod);
  czekaj_na_klawisz("sSKk");
  EXPECT_EQ(znak, 'k');
}

TEST_F(Ekran, PetlaWyboruCzekaNaPrzyjetyKlawisz) {
  testowa::klawisze("qP");
  czekaj_na_klawisz("AaPp");
  EXPECT_EQ(znak, 'P');
  EXPECT_EQ(testowa::kursor_kolumna(), 1) << "nothing echoed";
  EXPECT_TRUE(testowa::napisy().empty());
}

TEST_F(Ekran, ZnakSpozaAsciiNieJestLitera) {
  // 0x141 would read as 'A' if cut to eight bits.
  testowa::klawisz(0x141);
  testowa::klawisz(0xFFFD);
  testowa::klawisz('p');
  czekaj_na_klawisz("AaPp");
  EXPECT_EQ(znak, 'p');
}

}  // namespace
