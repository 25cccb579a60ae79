// Reading hours and minutes from standard input.
#include <gtest/gtest.h>

#include <string>

#include "console/liczby.h"
#include "console/edycja.h"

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
    EXPECT_EQ(liczba_z_wejscia(we, wynik), p.odczyt) << '"' << p.wejscie << '"';
    if (p.odczyt == Odczyt::liczba) {
      EXPECT_EQ(wynik, p.wartosc) << '"' << p.wejscie << '"';
    }
    EXPECT_EQ(we.reszta(), p.reszta) << '"' << p.wejscie << '"';
  }
}

// The hours of an entry take the separator of a time written as G:MM, G.MM or G,MM,
// blanks around it too, so the minutes after it are the next number; refused
// (negative) hours take their line along.
TEST(CzytajLiczbe, GodzinyZMinutami) {
  const struct {
    const char* wejscie;
    std::int32_t wartosc;
    const char* reszta;
    char separator;
  } przypadki[] = {
      {"0:30\n", 0, "30\n", ':'},     {"17.45\n", 17, "45\n", '.'}, {"1,30\n", 1, "30\n", ','},
      {"7 : 30\n", 7, "30\n", ':'},   {"7\t,\t30\n", 7, "30\n", ','}, {"7 30\n", 7, "30\n", '\0'},
      {"1:75\n", 1, "75\n", ':'},     {"12\n", 12, "\n", '\0'},      {"3::4\n", 3, ":4\n", ':'},
      {"-1:30\n5\n", -1, "5\n", '\0'}, {"1e3\n", 1, "e3\n", '\0'},   {"7 \n30\n", 7, "\n30\n", '\0'},
  };
  for (const auto& p : przypadki) {
    ZrodloTekstu we(p.wejscie);
    std::int32_t wynik = -99;
    char separator = 'x';
    EXPECT_EQ(liczba_z_wejscia(we, wynik, true, &separator), Odczyt::liczba) << p.wejscie;
    EXPECT_EQ(wynik, p.wartosc) << p.wejscie;
    EXPECT_EQ(we.reszta(), p.reszta) << p.wejscie;
    EXPECT_EQ(separator, p.separator) << p.wejscie;
  }
  ZrodloTekstu minuty("0:30\n");
  std::int32_t wynik = 0;
  liczba_z_wejscia(minuty, wynik);
  EXPECT_EQ(minuty.reszta(), ":30\n") << "only the hours take the separator";
}

// After a separator the minutes are two digits, as a clock shows them: one digit could
// mean either of two times and is given back as it is, never taken for one of them.
TEST(CzytajLiczbe, MinutyPoSeparatorze) {
  const struct {
    const char* wejscie;
    Odczyt odczyt;
    std::int32_t wartosc;
    const char* reszta;
  } przypadki[] = {
      {"30\n", Odczyt::liczba, 30, "\n"},        {"05 9\n", Odczyt::liczba, 5, " 9\n"},
      {"5\n7\n", Odczyt::jedna_cyfra, 5, "7\n"}, {"5 30\n", Odczyt::jedna_cyfra, 5, ""},
      {"300\n", Odczyt::liczba, 300, "\n"},      {"0099999999999\n", Odczyt::za_duza, 0, ""},
      {"\n30\n", Odczyt::liczba, 30, "\n"},      {"x\n4\n", Odczyt::brak_liczby, 0, "4\n"},
      {"", Odczyt::koniec, 0, ""},
  };
  for (const auto& p : przypadki) {
    ZrodloTekstu we(p.wejscie);
    std::int32_t wynik = -99;
    EXPECT_EQ(minuty_po_separatorze(we, wynik), p.odczyt) << p.wejscie;
    if (p.odczyt == Odczyt::liczba || p.odczyt == Odczyt::jedna_cyfra) {
      EXPECT_EQ(wynik, p.wartosc) << p.wejscie;
    }
    EXPECT_EQ(we.reszta(), p.reszta) << p.wejscie;
  }
}

TEST(GodzinyMinuty, JakNaWierszuPolecen) {
  using B = GodzinyMinuty::Blad;
  const struct {
    const char* tekst;
    B blad;
    std::int64_t godziny;
    std::int32_t minuty;
  } przypadki[] = {
      {"0:25", B::brak, 0, 25},       {"7.30", B::brak, 7, 30},     {"31:00", B::brak, 31, 0},
      {"1,30", B::brak, 1, 30},       {"7 : 30", B::brak, 7, 30},   {"7\t.30", B::brak, 7, 30},
      {"1:5", B::jedna_cyfra, 1, 5},  {"0.5", B::jedna_cyfra, 0, 5}, {"007:08", B::brak, 7, 8},
      {"1:60", B::minuty, 1, 60},     {"1:99", B::minuty, 1, 99},   {"-1:00", B::ujemne, 0, 0},
      {"-h", B::format, 0, 0},        {"--help", B::format, 0, 0},  {"-1", B::format, 0, 0},
      {"1:", B::format, 0, 0},        {":30", B::format, 0, 0},     {"130", B::format, 0, 0},
      {"1:300", B::format, 0, 0},     {"a:30", B::format, 0, 0},    {"1:3a", B::format, 0, 0},
      {"", B::format, 0, 0},          {"1:30:00", B::format, 0, 0}, {" 1:30", B::format, 0, 0},
      {"+1:30", B::format, 0, 0},     {"1:30 ", B::format, 0, 0},   {"1 2:30", B::format, 0, 0},
      {"1:5771171117", B::format, 0, 0},
  };
  for (const auto& p : przypadki) {
    const GodzinyMinuty gm = czytaj_godziny_minuty(p.tekst);
    EXPECT_EQ(gm.blad, p.blad) << p.tekst;
    if (p.blad == B::brak || p.blad == B::minuty || p.blad == B::jedna_cyfra) {
      EXPECT_EQ(gm.godziny, p.godziny) << p.tekst;
      EXPECT_EQ(gm.minuty, p.minuty) << p.tekst;
    }
  }
  // Hours past any moment the alarm holds stay large rather than wrapping round.
  EXPECT_GE(czytaj_godziny_minuty("99999999999999999999999:00").godziny, 1'000'000'000'000);
}

// The number field: keys in, the text out. Enter on an empty field is no line yet;
// Backspace and Ctrl+U edit; two-code keys and other control keys do nothing; the text
// never outgrows the field.
TEST(EdycjaWiersza, Klawisze) {
  const auto wpisz = [](EdycjaWiersza& pole, std::initializer_list<int> kody) {
    bool koniec = false;
    for (const int k : kody) koniec = pole.klawisz(k);
    return koniec;
  };
  EdycjaWiersza pole(5);
  EXPECT_FALSE(wpisz(pole, {127, 8, 127}));
  EXPECT_EQ(pole.tekst(), "") << "Backspace on an empty field does nothing";
  EXPECT_FALSE(wpisz(pole, {'\r', '\r', '\n'})) << "empty Enters wait";
  EXPECT_FALSE(wpisz(pole, {'1', '5', 8, '2'}));
  EXPECT_EQ(pole.tekst(), "12");
  EXPECT_FALSE(wpisz(pole, {'3', 127, 127, 127, '4'}));
  EXPECT_EQ(pole.tekst(), "4") << "Backspace past the start does nothing";
  EXPECT_FALSE(wpisz(pole, {'x', ' ', ':', 21}));
  EXPECT_EQ(pole.tekst(), "") << "Ctrl+U clears";
  EXPECT_FALSE(wpisz(pole, {'1', '2', 23}));
  EXPECT_EQ(pole.tekst(), "") << "Ctrl+W takes the word, and the field holds one";
  EXPECT_FALSE(wpisz(pole, {224, 'K', 0, 59, 27, 9, 4, 1, '7'}));
  EXPECT_EQ(pole.tekst(), "7") << "arrows (even with a letter's code), F1, Escape, Tab, Ctrl+D do nothing";
  EXPECT_FALSE(wpisz(pole, {'1', '2', '3', '4', '5', '6'}));
  EXPECT_EQ(pole.tekst(), "71234") << "no more than the field's width";
  EXPECT_TRUE(wpisz(pole, {'\r'}));
}

}  // namespace
