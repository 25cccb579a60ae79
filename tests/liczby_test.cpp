// Reading numbers from a stream, a typed time from its line, and the field it is typed
// into.
#include <gtest/gtest.h>

#include <string>

#include "console/tekst/edycja.h"
#include "console/tekst/liczby.h"
#include "core/czas_tekstu.h"

namespace {

TEST(CzytajLiczbe, JakStandardowyOdczytLiczby) {
  using R = Skan::Rodzaj;
  const struct {
    const char* wejscie;
    R rodzaj;
    std::int64_t wartosc;  // checked only for a number
    const char* reszta;
  } przypadki[] = {
      {"12\n", R::liczba, 12, "\n"},
      {"  7 5\n", R::liczba, 7, " 5\n"},
      {"\n\n 3\n", R::liczba, 3, "\n"},
      {"-3\n", R::liczba, -3, "\n"},
      {"+4", R::liczba, 4, ""},
      {"007\n", R::liczba, 7, "\n"},
      {"12abc\n", R::liczba, 12, "abc\n"},
      {"2147483647\n", R::liczba, 2147483647, "\n"},
      {"-2147483648\n", R::liczba, -2147483647 - 1, "\n"},
      // Past 32 bits: held one past the range, so whether it fits is known.
      {"2147483648\n", R::liczba, 2147483648, "\n"},
      {"99999999999999999999999999999\n", R::liczba, 2147483649, "\n"},
      {"abc 5\n", R::brak_liczby, 0, "abc 5\n"},
      {"-\n3\n", R::brak_liczby, 0, "\n3\n"},
      {"", R::koniec, 0, ""},
      {"  \n\t ", R::koniec, 0, ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wejscie);
    ZrodloTekstu we(p.wejscie);
    const Skan skan = skanuj_liczbe(we);
    EXPECT_EQ(skan.rodzaj, p.rodzaj);
    if (p.rodzaj == R::liczba) {
      EXPECT_EQ(skan.wartosc, p.wartosc);
    }
    EXPECT_EQ(we.reszta(), p.reszta);
  }
}

using Forma = OdczytanyCzas::Forma;
using Blad = OdczytanyCzas::Blad;

// Every form a typed time takes, as its line reads, before a clock or a mode is asked.
TEST(CzytajCzas, FormyJednegoWiersza) {
  const struct {
    const char* linia;
    Forma forma;
    Blad blad = Blad::brak;
    std::int64_t godziny = 0;
    std::int64_t minuty = 0;
    std::int64_t sekundy = 0;  // of a length in units
    char pora = '\0';
    const char* tekst_minut = nullptr;  // minutes typed with the hours
  } przypadki[] = {
      {"", Forma::brak},
      {" \t ", Forma::brak},
      // Hours alone, the minutes still to come.
      {"7", Forma::godziny, Blad::brak, 7},
      {" 007 ", Forma::godziny, Blad::brak, 7},
      {"7:", Forma::godziny, Blad::brak, 7},
      {"-1", Forma::godziny, Blad::ujemne, -1},
      {"-1:30", Forma::godziny, Blad::ujemne, -1},
      {"-1m", Forma::godziny, Blad::ujemne, -1},
      {"99999999999", Forma::godziny, Blad::za_duze, 2147483649},
      {"99999999999 5", Forma::godziny, Blad::za_duze, 2147483649},
      // Hours and minutes.
      {"0:30", Forma::godziny_minuty, Blad::brak, 0, 30, 0, '\0', "30"},
      {"17.45", Forma::godziny_minuty, Blad::brak, 17, 45, 0, '\0', "45"},
      {"1,30\r", Forma::godziny_minuty, Blad::brak, 1, 30, 0, '\0', "30"},
      {" 7 : 30 ", Forma::godziny_minuty, Blad::brak, 7, 30, 0, '\0', "30"},
      {"7 30", Forma::godziny_minuty, Blad::brak, 7, 30, 0, '\0', "30"},
      {"7 -3", Forma::godziny_minuty, Blad::brak, 7, -3, 0, '\0', "-3"},
      {"1:300", Forma::godziny_minuty, Blad::brak, 1, 300, 0, '\0', "300"},
      {"0:0", Forma::godziny_minuty, Blad::brak, 0, 0, 0, '\0', "0"},
      {"0.5", Forma::godziny_minuty, Blad::jedna_cyfra, 0, 5, 0, '\0', "5"},
      {"7:30pm", Forma::godziny_minuty, Blad::brak, 7, 30, 0, 'p', "30"},
      {"7 30 PM", Forma::godziny_minuty, Blad::brak, 7, 30, 0, 'p', "30"},
      {"7.30 p.m.", Forma::godziny_minuty, Blad::brak, 7, 30, 0, 'p', "30"},
      // An hour on a 12-hour clock.
      {"7am", Forma::pora, Blad::brak, 7, 0, 0, 'a'},
      {"7 PM", Forma::pora, Blad::brak, 7, 0, 0, 'p'},
      {"12 am ", Forma::pora, Blad::brak, 12, 0, 0, 'a'},
      {"7 a.m.", Forma::pora, Blad::brak, 7, 0, 0, 'a'},
      // A length in units, by the units' names in English and Polish, any case, a full
      // stop after them; fullwidth forms as ASCII.
      {"25m", Forma::trwanie, Blad::brak, 25, 0, 1500},
      {"1h30m", Forma::trwanie, Blad::brak, 1, 0, 5400},
      {" 1h 30m 15s ", Forma::trwanie, Blad::brak, 1, 0, 5415},
      {"2H5M", Forma::trwanie, Blad::brak, 2, 0, 7500},
      {"0m", Forma::trwanie, Blad::brak, 0, 0, 0},
      {"25 min", Forma::trwanie, Blad::brak, 25, 0, 1500},
      {"5 min.", Forma::trwanie, Blad::brak, 5, 0, 300},
      {"1 godz. 30 min.", Forma::trwanie, Blad::brak, 1, 0, 5400},
      {"1 hour 30 minutes", Forma::trwanie, Blad::brak, 1, 0, 5400},
      {"2 Godziny 5 sekund", Forma::trwanie, Blad::brak, 2, 0, 7205},
      {"1d 2h", Forma::trwanie, Blad::brak, 1, 0, 93600},
      {"1 dzie\u0144", Forma::trwanie, Blad::brak, 1, 0, 86400},
      {"1 DZIE\u0143", Forma::trwanie, Blad::brak, 1, 0, 86400},
      {"1 minut\u0119", Forma::trwanie, Blad::brak, 1, 0, 60},
      {"1 GODZIN\u0118", Forma::trwanie, Blad::brak, 1, 0, 3600},
      {"\uFF11\uFF15\uFF4D", Forma::trwanie, Blad::brak, 15, 0, 900},
      {"\uFF11\uFF1A\uFF13\uFF10", Forma::godziny_minuty, Blad::brak, 1, 30, 0, '\0', "30"},
      {"25\u00A0min", Forma::trwanie, Blad::brak, 25, 0, 1500},
      {"2147483647h", Forma::trwanie, Blad::za_duze, 2147483647},
      {"1h99999999999m", Forma::trwanie, Blad::za_duze, 1},
      {"1w", Forma::trwanie, Blad::tygodnie, 1},
      {"2 tygodnie", Forma::trwanie, Blad::tygodnie, 2},
      // A decimal fraction of one unit, making whole seconds.
      {"1.5h", Forma::trwanie, Blad::brak, 1, 0, 5400},
      {"0,5 h", Forma::trwanie, Blad::brak, 0, 0, 1800},
      {"1.25 min", Forma::trwanie, Blad::brak, 1, 0, 75},
      {".5h", Forma::trwanie, Blad::brak, 0, 0, 1800},
      {",5 h", Forma::trwanie, Blad::brak, 0, 0, 1800},
      // No time at all.
      {"abc", Forma::nie_czas},
      {"noon", Forma::nie_czas},
      {"h", Forma::nie_czas},
      {".5", Forma::nie_czas},
      {":30", Forma::nie_czas},
      {"7;30", Forma::nie_czas},
      {"7h30", Forma::nie_czas},
      {"7::30", Forma::nie_czas},
      {"25x", Forma::nie_czas},
      {"30m1h", Forma::nie_czas},
      {"1h 2d", Forma::nie_czas},
      {"1m1m", Forma::nie_czas},
      {"5 parsecs", Forma::nie_czas},
      {"0.3s", Forma::nie_czas},
      {"1.5h30m", Forma::nie_czas},
      {"1:5h", Forma::nie_czas, Blad::brak, 1, 5, 0, '\0', "5"},
      {"7pmx", Forma::nie_czas},
      {"1e3", Forma::nie_czas},
      {"7\x1b[2J", Forma::nie_czas},
      {"1\x7f", Forma::nie_czas},
      {"25m\x7f", Forma::nie_czas},
      // Minutes typed with the hours, then more: no time, the minutes read.
      {"7:30x", Forma::nie_czas, Blad::brak, 7, 30, 0, '\0', "30"},
      {"1:30:00", Forma::nie_czas, Blad::brak, 1, 30, 0, '\0', "30"},
      {"7 30 45", Forma::nie_czas, Blad::brak, 7, 30, 0, '\0', "30"},
      {"7:30 pm x", Forma::nie_czas, Blad::brak, 7, 30, 0, '\0', "30"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.linia);
    const OdczytanyCzas c = czytaj_czas(p.linia);
    EXPECT_EQ(c.forma, p.forma);
    EXPECT_EQ(c.blad, p.blad);
    if (p.forma == Forma::nie_czas && p.tekst_minut == nullptr) {
      EXPECT_FALSE(c.minuty_w_wierszu);
      continue;
    }
    if (p.forma == Forma::brak) continue;
    EXPECT_EQ(c.godziny, p.godziny);
    EXPECT_EQ(c.minuty, p.minuty);
    if (p.forma == Forma::trwanie && p.blad == Blad::brak) {
      EXPECT_EQ(c.sekundy, p.sekundy);
    }
    EXPECT_EQ(c.pora, p.pora);
    EXPECT_EQ(c.minuty_w_wierszu, p.tekst_minut != nullptr);
    if (p.tekst_minut != nullptr) {
      EXPECT_EQ(c.tekst_minut, p.tekst_minut);
    }
  }
  // The separator typed, for a reason that names it.
  EXPECT_EQ(czytaj_czas("12,3").separator, ',');
  EXPECT_EQ(czytaj_czas("7 30").separator, '\0');
}

// The minutes on a line of their own: a number and nothing after it; anything else,
// letters too, is no minutes.
TEST(CzytajCzas, MinutyWeWlasnymWierszu) {
  const struct {
    const char* linia;
    Forma forma;
    std::int64_t minuty;
  } przypadki[] = {
      {"30", Forma::godziny_minuty, 30}, {" 5 ", Forma::godziny_minuty, 5}, {"-3", Forma::godziny_minuty, -3},
      {"+08", Forma::godziny_minuty, 8}, {"\uFF15", Forma::godziny_minuty, 5}, {"60", Forma::godziny_minuty, 60},
      {"abc", Forma::nie_czas, 0},       {"23:5", Forma::nie_czas, 0},         {"7:30", Forma::nie_czas, 0},
      {"5 5", Forma::nie_czas, 0},       {"5m", Forma::nie_czas, 0},           {"", Forma::brak, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.linia);
    const OdczytanyCzas c = czytaj_minuty(p.linia);
    EXPECT_EQ(c.forma, p.forma);
    if (p.forma == Forma::godziny_minuty) {
      EXPECT_EQ(c.minuty, p.minuty);
    }
  }
}

// The field: keys in, the text out. Enter on an empty field is no line yet; Backspace
// takes a whole character (its marks with it), Ctrl+U the field, Ctrl+W its last word;
// two-code keys and other control keys do nothing; letters of any script go in, a wide
// one taking two cells, a mark none; the text never outgrows the field's cells.
TEST(EdycjaWiersza, Klawisze) {
  constexpr int u = 0x1000000;  // a character past ASCII, as the decoder gives it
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
  EXPECT_FALSE(wpisz(pole, {'1', ' ', 'h', 23}));
  EXPECT_EQ(pole.tekst(), "1 ") << "Ctrl+W takes the last word";
  EXPECT_FALSE(wpisz(pole, {23, 23}));
  EXPECT_EQ(pole.tekst(), "") << "and the blanks before the word before it";
  EXPECT_FALSE(wpisz(pole, {224, 'K', 0, 59, 27 + 0 * u, 9, 4, 1, '7'}));
  EXPECT_EQ(pole.tekst(), "7") << "arrows (even with a letter's code), F1, Tab, Ctrl+D do nothing";
  EXPECT_FALSE(wpisz(pole, {'1', '2', '3', '4', '5', '6'}));
  EXPECT_EQ(pole.tekst(), "71234") << "no more than the field's width";
  EXPECT_TRUE(wpisz(pole, {'\r'}));

  EdycjaWiersza litery(6);
  EXPECT_FALSE(wpisz(litery, {'1', ' ', 'd', u + 0x17A}));  // "1 dź"
  EXPECT_EQ(litery.tekst(), "1 d\u017A");
  EXPECT_FALSE(wpisz(litery, {127, 'z', u + 0x301}));  // z and a combining acute
  EXPECT_EQ(litery.tekst(), "1 dz\u0301");
  EXPECT_EQ(litery.komorki(), 4);
  EXPECT_FALSE(wpisz(litery, {127}));
  EXPECT_EQ(litery.tekst(), "1 d") << "the character goes with its mark";
  EXPECT_FALSE(wpisz(litery, {u + 0x8336, u + 0x8336}));  // 茶 twice: two cells each
  EXPECT_EQ(litery.tekst(), "1 d\u8336") << "the second would pass the edge";
  EXPECT_EQ(litery.komorki(), 5);
  EXPECT_FALSE(wpisz(litery, {u + 0x202E, u + 0x200B, 0xFFFD, u + 0x0378}));
  EXPECT_EQ(litery.tekst(), "1 d\u8336") << "no format character, U+FFFD or code point without a character";
  EXPECT_FALSE(wpisz(litery, {21, u + 0x301, ' ', u + 0x301}));
  EXPECT_EQ(litery.tekst(), " ") << "no mark with nothing to go on";
  EXPECT_TRUE(wpisz(litery, {27}));
  EXPECT_TRUE(litery.wstecz());
  EXPECT_EQ(litery.tekst(), "");
}

}  // namespace
