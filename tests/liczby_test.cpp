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

// A typed time, read as the entry reads a line: the hours, then the minutes when they
// follow on the same line (after a separator in two digits, or after blanks), or else
// the minutes' own line; anything else where a time is due is no time, its line dropped
// and kept, printable, for the reason that names it.
TEST(CzytajCzas, GodzinyIMinutyZJednegoWiersza) {
  constexpr std::int32_t brak = -99;  // no minutes read
  const struct {
    const char* wejscie;
    Odczyt godziny;
    std::int32_t godz;
    Odczyt minuty;  // read only when the hours' line has them
    std::int32_t min;
    const char* reszta;
    const char* wiersz = "";  // the line kept, for a refusal
  } przypadki[] = {
      {"0:30\n", Odczyt::liczba, 0, Odczyt::liczba, 30, "\n"},
      {"17.45\n", Odczyt::liczba, 17, Odczyt::liczba, 45, "\n"},
      {"1,30\r\n", Odczyt::liczba, 1, Odczyt::liczba, 30, "\n"},
      {" 7 : 30 \n", Odczyt::liczba, 7, Odczyt::liczba, 30, "\n"},
      {"7\t,\t30\n", Odczyt::liczba, 7, Odczyt::liczba, 30, "\n"},
      {"7 30\n", Odczyt::liczba, 7, Odczyt::liczba, 30, "\n"},
      {"7 -3\n", Odczyt::liczba, 7, Odczyt::liczba, -3, "\n"},
      {"1:75\n", Odczyt::liczba, 1, Odczyt::liczba, 75, "\n"},
      {"1:300\n", Odczyt::liczba, 1, Odczyt::liczba, 300, "\n"},
      {"0.5\n", Odczyt::liczba, 0, Odczyt::jedna_cyfra, 5, "\n"},
      {"1:99999999999\n", Odczyt::liczba, 1, Odczyt::za_duza, brak, "\n"},
      {"12\n", Odczyt::liczba, 12, Odczyt::koniec, brak, "\n"},
      {"7:\n", Odczyt::liczba, 7, Odczyt::koniec, brak, "\n"},
      {"7 \n30\n", Odczyt::liczba, 7, Odczyt::koniec, brak, "\n30\n"},
      {"-1:30\n5\n", Odczyt::liczba, -1, Odczyt::koniec, brak, "5\n"},
      {"abc 5\n6\n", Odczyt::brak_liczby, 0, Odczyt::koniec, brak, "6\n"},
      // No time: hours followed by something else, a second separator, something after
      // the minutes.
      {"7;30\n8\n", Odczyt::nie_czas, 7, Odczyt::koniec, brak, "8\n", "7;30"},
      {"7h30\n", Odczyt::nie_czas, 7, Odczyt::koniec, brak, "", "7h30"},
      {"7::30\n", Odczyt::nie_czas, 7, Odczyt::koniec, brak, "", "7::30"},
      {"7 :: 30\n", Odczyt::nie_czas, 7, Odczyt::koniec, brak, "", "7 :: 30"},
      {"25x\n", Odczyt::nie_czas, 25, Odczyt::koniec, brak, "", "25x"},
      {"1h30\n", Odczyt::nie_czas, 1, Odczyt::koniec, brak, "", "1h30"},
      {"30m1h\n", Odczyt::nie_czas, 30, Odczyt::koniec, brak, "", "30m1h"},
      {"7pmx\n5\n", Odczyt::nie_czas, 7, Odczyt::koniec, brak, "5\n", "7pmx"},
      {"7:30 pm x\n", Odczyt::liczba, 7, Odczyt::nie_czas, brak, "", "7:30 pm x"},
      {"1e3\n", Odczyt::nie_czas, 1, Odczyt::koniec, brak, "", "1e3"},
      {"7:30x\n4\n", Odczyt::liczba, 7, Odczyt::nie_czas, brak, "4\n", "7:30x"},
      {"1:30:00\n", Odczyt::liczba, 1, Odczyt::nie_czas, brak, "", "1:30:00"},
      {"7 30 45\n", Odczyt::liczba, 7, Odczyt::nie_czas, brak, "", "7 30 45"},
      {"0.5x\n", Odczyt::nie_czas, 0, Odczyt::koniec, brak, "", "0.5x"},
      {"0:0\n", Odczyt::liczba, 0, Odczyt::liczba, 0, "\n"},
      // Kept printable and short: a pipe's bytes never reach the screen as they are.
      {"7\x1b[2J;\x7f\n", Odczyt::nie_czas, 7, Odczyt::koniec, brak, "", "7?[2J;?"},
      {"7;123456789012345678901234\n", Odczyt::nie_czas, 7, Odczyt::koniec, brak, "", "7;123456789012345..."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wejscie);
    ZrodloTekstu we(p.wejscie);
    CzytanyCzas czas;
    std::int32_t godz = brak;
    EXPECT_EQ(godziny_z_wejscia(we, godz, czas), p.godziny);
    if (p.godziny == Odczyt::liczba) {
      EXPECT_EQ(godz, p.godz);
    }
    std::int32_t min = brak;
    Odczyt minuty = Odczyt::koniec;
    if (czas.minuty_w_wierszu) minuty = minuty_z_wejscia(we, min, czas);
    EXPECT_EQ(minuty, p.minuty);
    if (p.minuty == Odczyt::liczba || p.minuty == Odczyt::jedna_cyfra) {
      EXPECT_EQ(min, p.min);
    }
    EXPECT_EQ(we.reszta(), p.reszta);
    if (*p.wiersz != '\0') {
      EXPECT_EQ(czas.wiersz, p.wiersz);
    }
  }
}

// The minutes on a line of their own: a number and nothing after it. A line of letters
// reads as no number (0 to the entry), a time there is no minutes.
TEST(CzytajCzas, MinutyWeWlasnymWierszu) {
  const struct {
    const char* wejscie;
    Odczyt odczyt;
    std::int32_t wartosc;
    const char* reszta;
    const char* wiersz = "";
  } przypadki[] = {
      {"30\n", Odczyt::liczba, 30, "\n"},         {"\n 5 \n", Odczyt::liczba, 5, "\n"},
      {"abc\n4\n", Odczyt::brak_liczby, 0, "4\n"}, {"", Odczyt::koniec, 0, ""},
      {"23:5\n4\n", Odczyt::nie_czas, 0, "4\n", "23:5"},
      {"7:30\n", Odczyt::nie_czas, 0, "", "7:30"},  {"\n5 5\n", Odczyt::nie_czas, 0, "", "5 5"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wejscie);
    ZrodloTekstu we(p.wejscie);
    CzytanyCzas czas;  // no separator: the hours came alone
    std::int32_t wynik = -99;
    EXPECT_EQ(minuty_z_wejscia(we, wynik, czas), p.odczyt);
    if (p.odczyt == Odczyt::liczba) {
      EXPECT_EQ(wynik, p.wartosc);
    }
    EXPECT_EQ(we.reszta(), p.reszta);
    if (*p.wiersz != '\0') {
      EXPECT_EQ(czas.wiersz, p.wiersz);
    }
  }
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

// The forms that are whole on one line: a length of time in units (its seconds), an hour
// on a 12-hour clock (its half of the day, the hours as typed); minutes typed with their
// hours take am or pm too. Nothing of the line is left for the next read but its end.
TEST(CzytajCzas, TrwanieIPoraDnia) {
  constexpr std::int32_t brak = -99;  // nothing read
  const struct {
    const char* wejscie;
    std::int64_t trwanie;  // -1: none
    char pora;
    std::int32_t godz;
  } przypadki[] = {
      {"25m\n5\n", 25 * 60, '\0', 25},
      {"1h30m\n5\n", 5400, '\0', 1},
      {" 1h 30m 15s \n5\n", 5415, '\0', 1},
      {"2H5M\n5\n", 7500, '\0', 2},
      {"90s\n5\n", 90, '\0', 90},
      {"0m\n5\n", 0, '\0', 0},
      {"2147483647h\n5\n", 2147483647LL * 3600, '\0', 2147483647},
      {"7am\n5\n", -1, 'a', 7},
      {"7 PM\n5\n", -1, 'p', 7},
      {"12 am \n5\n", -1, 'a', 12},
      {"7 a.m.\n5\n", -1, 'a', 7},
      {"7 P.M.\n5\n", -1, 'p', 7},
      // Units by their names, English and Polish, blanks or none between the parts.
      {"25 min\n5\n", 25 * 60, '\0', 25},
      {"1 hour 30 minutes\n5\n", 5400, '\0', 1},
      {"1 godz 30 min\n5\n", 5400, '\0', 1},
      {"2 Godziny 5 sekund\n5\n", 7205, '\0', 2},
      {"1d 2h\n5\n", 93600, '\0', 1},
      {"1 DZIE\xc5\x83\n5\n", 86400, '\0', 1},
      {"45 sec\n5\n", 45, '\0', 45},
      // A decimal fraction of one unit, making whole seconds.
      {"1.5h\n5\n", 5400, '\0', 1},
      {"0,5 h\n5\n", 1800, '\0', 0},
      {"1.25 min\n5\n", 75, '\0', 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wejscie);
    ZrodloTekstu we(p.wejscie);
    CzytanyCzas czas;
    std::int32_t godz = brak;
    EXPECT_EQ(godziny_z_wejscia(we, godz, czas), Odczyt::liczba);
    EXPECT_EQ(godz, p.godz);
    EXPECT_EQ(czas.trwanie, p.trwanie);
    EXPECT_EQ(czas.pora, p.pora);
    EXPECT_FALSE(czas.minuty_w_wierszu);
    EXPECT_EQ(we.reszta(), "\n5\n");
  }
  // With minutes: after a separator or blanks, the half of the day after them.
  for (const char* wejscie : {"7:30pm\n5\n", "7 30 PM\n5\n", "7.30 pm\n5\n"}) {
    SCOPED_TRACE(wejscie);
    ZrodloTekstu we(wejscie);
    CzytanyCzas czas;
    std::int32_t godz = brak;
    std::int32_t min = brak;
    EXPECT_EQ(godziny_z_wejscia(we, godz, czas), Odczyt::liczba);
    ASSERT_TRUE(czas.minuty_w_wierszu);
    EXPECT_EQ(minuty_z_wejscia(we, min, czas), Odczyt::liczba);
    EXPECT_EQ(std::make_pair(godz, min), std::make_pair(7, 30));
    EXPECT_EQ(czas.pora, 'p');
    EXPECT_EQ(we.reszta(), "\n5\n");
  }
  // Units out of order or twice, unknown words, fractions that are no whole second or
  // come with more parts: no time, the line dropped.
  for (const char* wejscie : {"1h 2d\n5\n", "1m1m\n5\n", "5 parsecs\n5\n", "0.3s\n5\n", "1.5h30m\n5\n",
                              "1:5h\n5\n"}) {
    SCOPED_TRACE(wejscie);
    ZrodloTekstu we(wejscie);
    CzytanyCzas czas;
    std::int32_t godz = brak;
    Odczyt odczyt = godziny_z_wejscia(we, godz, czas);
    if (czas.minuty_w_wierszu) odczyt = minuty_z_wejscia(we, godz, czas);
    EXPECT_EQ(odczyt, Odczyt::nie_czas);
    EXPECT_EQ(czas.trwanie, -1);
    EXPECT_EQ(we.reszta(), "5\n");
  }
  // A part too large for 32 bits is too large, its line dropped.
  ZrodloTekstu we("1h99999999999m\n5\n");
  CzytanyCzas czas;
  std::int32_t godz = brak;
  EXPECT_EQ(godziny_z_wejscia(we, godz, czas), Odczyt::za_duza);
  EXPECT_EQ(we.reszta(), "5\n");
}

}  // namespace
