// Every main screen in each language the program carries, and in the C locale, cell by
// cell: the translations fit their rows, and what follows a translated text moves with
// it.
#include <cstdlib>

#include "console/jezyk.h"
#include "console/testowa/testowa.h"
#include "program/petla.h"
#include "tests/na_konsoli.h"

namespace {

// A row of the screen as it should stand: these texts at these columns (from 1), blanks
// elsewhere, 80 characters.
std::string wiersz(std::initializer_list<std::pair<int, std::string>> teksty) {
  std::u32string w(80, U' ');
  for (const auto& [kolumna, tekst] : teksty) {
    const std::u32string znaki = z_utf8(tekst);
    w.replace(static_cast<std::size_t>(kolumna - 1), znaki.size(), znaki);
  }
  return do_utf8(w.substr(0, 80));
}

struct Jezyk {
  const char* nazwa;
  const char* language;  // LANGUAGE; nullptr: the C locale
  std::string menu_startowe, alarm, menu_trybu, tryb_o, podaj, godz, ujemne, naglowek, koniec, menu_przerwania,
      oferta_d, oferta_c, drzemka, powiadomienie;
};

const Jezyk jezyki[] = {
    {"C", nullptr, "A - ALARM  P - PRZERWANIE PROGRAMU", "ALARM", "D - DO DANEJ GODZINY  O - O DANY CZAS",
     "O DANY CZAS", "Podaj czas alarmu ", "godz ", "Czas trwania nie moze byc ujemny", "Czas do konca alarmu",
     "Godzina konca alarmu", "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY",
     "D - do danego czasu    ", "C - o czas pozostaly widoczny na ekranie",
     "D - DRZEMKA 5 MIN    INNY KLAWISZ - KONIEC ALARMU", "Alarm na 11:05:00"},
    {"pl", "pl", "A - ALARM  P - PRZERWANIE PROGRAMU", "ALARM", "D - DO DANEJ GODZINY  O - O DANY CZAS",
     "O DANY CZAS", "Podaj czas alarmu ", "godz ", "Czas trwania nie może być ujemny", "Czas do końca alarmu",
     "Godzina końca alarmu", "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY",
     "D - do danego czasu    ", "C - o czas pozostały widoczny na ekranie",
     "D - DRZEMKA 5 MIN    INNY KLAWISZ - KONIEC ALARMU", "Alarm na 11:05:00"},
    {"en", "en", "A - ALARM  P - QUIT", "ALARM", "D - AT A TIME OF DAY  O - AFTER A LENGTH OF TIME",
     "AFTER A LENGTH OF TIME", "Enter the alarm time ", "hours ", "A length of time cannot be negative",
     "Time left until the alarm", "Alarm goes off at", "P - QUIT, KEEP THE ALARM  K - CONTINUE  A - NEW ALARM",
     "D - to the set time    ", "C - by the time left shown on the screen",
     "D - SNOOZE 5 MIN    ANY OTHER KEY - STOP THE ALARM", "Alarm at 11:05:00"},
};

class Jezyki : public NaKonsoli {
 protected:
  // The language as a user's environment gives it, the catalogs those of this build.
  static void wybierz(const Jezyk& j) {
    if (j.language != nullptr) {
      testowa::zmienna_srodowiska("LANGUAGE", j.language);
      testowa::zmienna_srodowiska("LC_ALL", "C.UTF-8");
    } else {
      testowa::zmienna_srodowiska("LANGUAGE", nullptr);
      testowa::zmienna_srodowiska("LC_ALL", "C");
    }
    jezyk::wybierz(BUDZIK_KATALOGI_TESTOW);
  }
  void TearDown() override {
    jezyk::zrodlowy();
    testowa::zmienna_srodowiska("LANGUAGE", nullptr);
    testowa::zmienna_srodowiska("LC_ALL", nullptr);
    NaKonsoli::TearDown();
  }
};

// A whole run: the start menu, the mode, a refused entry and the prompt, the countdown,
// the interruption menu, the continuation offers, the ringing.
TEST_F(Jezyki, GlowneEkranyKomorkaPoKomorce) {
  for (const Jezyk& j : jezyki) {
    SCOPED_TRACE(j.nazwa);
    od_nowa();
    wybierz(j);
    const std::int64_t start = testowa::teraz_ms();
    testowa::wejscie_z_klawiszy();
    testowa::klawisze("ao-1\r0 5\r", start);
    testowa::klawisz('x', start + 60'000);  // the interruption menu
    testowa::klawisz('k', start + 61'000);  // the continuation offers
    testowa::klawisz('d', start + 62'000);  // on to the moment: rings 5 minutes after the entry
    testowa::klawisz('p', start + 301'000);  // silences it, then quits at the start menu
    uruchom();

    const auto* start_menu = pierwszy_ekran_z(wiersz({{10, j.menu_startowe}}), 1, 10);
    ASSERT_NE(start_menu, nullptr);
    const auto* tryb = pierwszy_ekran_z(wiersz({{10, j.menu_trybu}}), 1, 10);
    ASSERT_NE(tryb, nullptr);
    EXPECT_EQ(tryb->at(8), wiersz({{10, j.alarm}}));

    // The refused hours: the reason on row 7, the prompt asked again, the field right
    // after the prompt whatever its length.
    const auto& wpisy = testowa::ekrany_przy_wpisie();
    ASSERT_GE(wpisy.size(), 2u);
    const auto& ponownie = wpisy.at(1);
    EXPECT_EQ(ponownie.at(2), wiersz({{10, j.podaj}}));
    EXPECT_EQ(ponownie.at(3), wiersz({{10, j.godz}}));
    EXPECT_EQ(ponownie.at(6), wiersz({{10, j.ujemne}}));
    EXPECT_EQ(ponownie.at(9), wiersz({{10, j.tryb_o}}));
    ASSERT_GE(wpisy.size(), 3u);
    const int pole = 10 + static_cast<int>(dlugosc_utf8(j.godz));
    EXPECT_EQ(wpisy.at(2).at(3), wiersz({{10, j.godz}, {pole, "0 5"}})) << "typed into the field after the prompt";
    EXPECT_EQ(godz_alarm, 0);
    EXPECT_EQ(min_alarm, 5);

    const auto* menu = pierwszy_ekran_z(wiersz({{10, j.menu_przerwania}}), 1, 10);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->at(2), wiersz({{10, j.naglowek}, {50, j.koniec}}));
    EXPECT_EQ(menu->at(3), wiersz({{10, "00 : 04 : 00"}, {50, "11 : 05 : 00"}}));

    // D's offer is followed by the alarm's time of day, C's stands on row 12.
    const int po_ofercie = 10 + static_cast<int>(dlugosc_utf8(j.oferta_d));
    const auto* oferty = pierwszy_ekran_z(wiersz({{10, j.oferta_c}}), 1, 12);
    ASSERT_NE(oferty, nullptr);
    EXPECT_EQ(oferty->at(9), wiersz({{10, j.oferta_d}, {po_ofercie, "11 : 05 : 00"}}));
    EXPECT_EQ(oferty->at(2), wiersz({{10, j.naglowek}}));

    ASSERT_FALSE(testowa::tony().empty());
    const auto& dzwoni = testowa::tony().front().ekran;
    EXPECT_EQ(dzwoni.at(9), wiersz({{10, j.drzemka}}));
    EXPECT_EQ(dzwoni.at(3), wiersz({{10, "00 : 00 : 00"}, {50, "11 : 05 : 00"}}));
    // The desktop's notification speaks the same language, in UTF-8.
    ASSERT_EQ(testowa::powiadomienia().size(), 1u);
    EXPECT_EQ(testowa::powiadomienia().front().tresc, j.powiadomienie);
    EXPECT_EQ(prawda, false) << "P at the start menu quits in every language";
  }
}

// A text with its values put in, short (formatted once, on the stack) and longer than
// that buffer.
// A text that says a number takes the form its language gives that number: Polish and
// English name one column otherwise than many; the source texts do too.
TEST_F(Jezyki, LiczbaWybieraForme) {
  const char* jeden = "%s wymaga nazwy do %d kolumny, bez odstepu na poczatku i koncu";
  const char* wiele = "%s wymaga nazwy do %d kolumn, bez odstepu na poczatku i koncu";
  const struct {
    const char* jezyk;
    const char* forma_1;
    const char* forma_wiele;
  } przypadki[] = {
      {"C", jeden, wiele},
      {"pl", "%s wymaga nazwy do %d kolumny, bez odstępu na początku i końcu",
       "%s wymaga nazwy do %d kolumn, bez odstępu na początku i końcu"},
      {"en", "%s needs a name of up to %d column, no blank at either end",
       "%s needs a name of up to %d columns, no blank at either end"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.jezyk);
    for (const Jezyk& j : jezyki) {
      if (std::string(j.nazwa) == p.jezyk) wybierz(j);
    }
    EXPECT_STREQ(jezyk::tlumacz_n(jeden, wiele, 1), p.forma_1);
    for (const unsigned long n : {0UL, 2UL, 5UL, 11UL, 22UL, 30UL, 101UL}) {
      EXPECT_STREQ(jezyk::tlumacz_n(jeden, wiele, n), p.forma_wiele) << n;
    }
  }
}

TEST(Wstaw, KrotkiIDlugi) {
  EXPECT_EQ(wstaw("%02d:%02d:%02d %s", 0, 24, 57, "herbata"), "00:24:57 herbata");
  const std::string dlugi(300, 'x');
  EXPECT_EQ(wstaw("<%s>", dlugi.c_str()), "<" + dlugi + ">");
  EXPECT_EQ(wstaw("%s", ""), "");
}

}  // namespace
