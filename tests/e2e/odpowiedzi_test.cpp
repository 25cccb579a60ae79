// A terminal's replies, arriving late or unasked, are never keys: not during the
// countdown, not while the alarm rings, not at a prompt.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"
#include "tests/teksty.h"

namespace {

using namespace std::chrono_literals;

struct Odpowiedz {
  const char* nazwa;
  const char* bajty;
};
void PrintTo(const Odpowiedz& o, std::ostream* os) { *os << o.nazwa; }

const Odpowiedz odpowiedzi[] = {
    {"DA1", "\x1b[?62;22c"},
    {"OSC 11", "\x1b]11;rgb:0000/0000/0000\x07"},
    {"OSC 99", "\x1b]99;i=budzik:p=?;p=title,body\x1b\\"},
    {"XTVERSION", "\x1bP>|kitty(0.26.5)\x1b\\"},
};

// One reply a test, run side by side.
class OdpowiedzTerminala : public ::testing::TestWithParam<Odpowiedz> {};

TEST_P(OdpowiedzTerminala, NigdyNieJestKlawiszem) {
  const Odpowiedz& o = GetParam();
  Katalog k;
  const AlarmNaZegarze alarm(k);
  Terminal t(sciezka_budzika(), k.sciezka(), alarm.srodowisko());
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  // The countdown: only the key after the reply opens the menu, and chooses nothing.
  t.wyslij(std::string(o.bajty) + "p");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_przerwania)) << t.ekran();
  t.wyslij("k");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 12, oferta_c)) << "still in the menu\n" << t.ekran();
  t.wyslij("d");
  ASSERT_TRUE(t.czekaj_na([&] { return t.komorki(10, 10, 10) == std::string(10, ' '); })) << t.ekran();
  // The ringing goes on through a reply.
  alarm.przed_momentem(1);
  ASSERT_TRUE(t.czekaj_na([&] { return t.dzwonki() > 0; }, 10s)) << t.ekran();
  t.wyslij(o.bajty);
  const std::size_t dzwonki = t.dzwonki();
  EXPECT_TRUE(t.czekaj_na([&] { return t.dzwonki() >= dzwonki + 2; }, 10s)) << "still ringing";
  t.wyslij("x");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
  // A prompt: nothing of it typed into the field.
  t.wyslij("ao");
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "godz ")) << t.ekran();
  t.wyslij(std::string(o.bajty) + "0 1" + o.bajty + "\r");
  EXPECT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 60); })) << t.ekran();
  t.wyslij("xp");
  EXPECT_EQ(t.czekaj_na_koniec(), 0);
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, OdpowiedzTerminala, ::testing::ValuesIn(odpowiedzi),
                         nazwa_przypadku<Odpowiedz>);

}  // namespace
