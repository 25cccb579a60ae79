// Reading hours and minutes from standard input.
#include <gtest/gtest.h>

#include <string>

#include "console/liczby.h"

namespace {

using konsola::Odczyt;

TEST(CzytajLiczbe, JakStandardowyOdczytLiczby) {
  const struct {
    const char* wejscie;
    Odczyt odczyt;
    std::int32_t wartosc;  // checked only for Odczyt::liczba
    const char* reszta;
  } przypadki[] = {
      {"12\n", Odczyt::liczba, 12, "\n"},
      {"  7 5\n", Odczyt::liczba, 7, " 5\n"},
      {"\n\n 3\n", Odczyt::liczba, 3, "\n"},
      {"-3\n", Odczyt::liczba, -3, "\n"},
      {"+4", Odczyt::liczba, 4, ""},
      {"007\n", Odczyt::liczba, 7, "\n"},
      {"12abc\n", Odczyt::liczba, 12, "abc\n"},
      {"2147483647\n", Odczyt::liczba, 2147483647, "\n"},
      {"-2147483648\n", Odczyt::liczba, -2147483647 - 1, "\n"},
      {"abc 5\n6\n", Odczyt::brak_liczby, 0, "6\n"},
      {"-\n3\n", Odczyt::brak_liczby, 0, "3\n"},
      {"x", Odczyt::brak_liczby, 0, ""},
      {"2147483648 5\n7\n", Odczyt::za_duza, 0, "7\n"},
      {"-2147483649\n", Odczyt::za_duza, 0, ""},
      {"99999999999999999999999999999\n", Odczyt::za_duza, 0, ""},
      {"", Odczyt::koniec, 0, ""},
      {"  \n\t ", Odczyt::koniec, 0, ""},
  };
  for (const auto& p : przypadki) {
    ZrodloTekstu we(p.wejscie);
    std::int32_t wynik = -99;
    EXPECT_EQ(czytaj_liczbe(we, wynik), p.odczyt) << '"' << p.wejscie << '"';
    if (p.odczyt == Odczyt::liczba) {
      EXPECT_EQ(wynik, p.wartosc) << '"' << p.wejscie << '"';
    }
    EXPECT_EQ(we.reszta(), p.reszta) << '"' << p.wejscie << '"';
  }
}

}  // namespace
