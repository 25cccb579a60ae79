// A time of day as its user means it, in zones with every kind of change the tz
// database holds: the expected instant, or the refusal, is found by walking the zone's
// own clock at test time (tests/strefy.h), at the prompt and from the command line alike.
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "program/petla.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"
#include "core/wpis_czasu.h"
#include "tests/na_konsoli.h"
#include "tests/strefy.h"

namespace {

constexpr std::int64_t utc(int r, unsigned m, unsigned d) {
  namespace ch = std::chrono;
  return ch::sys_days{ch::year{r} / ch::month{m} / ch::day{d}}.time_since_epoch().count() * 86400;
}

struct Strefa {
  const char* tz;
  const char* czym_jest;
  std::int64_t od, do_;  // where its changes are looked for
};
const Strefa strefy[] = {
    {"Europe/Warsaw", "a skipped and a doubled hour", utc(2027, 1, 1), utc(2028, 1, 1)},
    {"America/New_York", "the same, west of UTC", utc(2027, 1, 1), utc(2028, 1, 1)},
    {"Australia/Adelaide", "a southern summer at a half-hour offset", utc(2026, 9, 1), utc(2027, 6, 1)},
    {"Australia/Lord_Howe", "a 30-minute change", utc(2026, 9, 1), utc(2027, 6, 1)},
    {"Pacific/Chatham", "a 45-minute offset", utc(2026, 9, 1), utc(2027, 6, 1)},
    {"Africa/Casablanca", "a change back for Ramadan", utc(2027, 1, 1), utc(2027, 6, 1)},
    {"Pacific/Apia", "a skipped day", utc(2011, 12, 20), utc(2012, 1, 10)},
    {"Asia/Kathmandu", "no change at all", utc(2027, 1, 1), utc(2027, 1, 3)},
};

std::string hh_mm(int godziny, int minuty) {
  char t[16];
  std::snprintf(t, sizeof t, "%02d:%02d", godziny, minuty);
  return t;
}

class Strefy : public NaKonsoli {
 protected:
  // Mode D at the prompt, one line then the end of input: the moment taken (0 for
  // none), and what row 7 said.
  static std::pair<std::int64_t, std::string> przy_pytaniu(const std::string& linia) {
    testowa::klawisz('d');
    testowa::wejscie(linia + "\n");
    testowa::zamknij_wejscie();
    ustaw_alarm();
    std::string powod;
    for (std::size_t i = 0; i < testowa::ekrany_przy_wpisie().size() && powod.empty(); ++i) {
      const std::string w = komorki_przy_wpisie(i, 10, 7, 71);
      if (w != puste(71)) powod = w.substr(0, w.find_last_not_of(' ') + 1);
    }
    return {czas_alarmu, powod};
  }
};

// Every change of each zone, and instants around it: the typed times around the change
// on both of its clocks, and the minute the clock shows. A time of day is the next such
// time (today's while ahead, else tomorrow's), the first of two still ahead with row 9
// saying it comes twice, refused where the clock jumps over it, or over its whole day.
TEST_F(Strefy, GodzinaDniaJakPokazujeZegarStrefy) {
  int sprawdzonych = 0;
  std::set<std::string> rodzaje;
  for (const Strefa& s : strefy) {
    SCOPED_TRACE(s.tz);
    const WStrefie w(s.tz);
    std::vector<std::int64_t> zmiany = zmiany_strefy(s.od, s.do_);
    if (zmiany.empty()) zmiany.push_back(s.od + 86400 / 2);
    for (const std::int64_t zmiana : zmiany) {
      const std::int64_t przed = zegar_scienny(zmiana - 1) + 1;  // the wall clock's last reading
      const std::int64_t po = zegar_scienny(zmiana);            // and its first
      for (const std::int64_t teraz : {zmiana - 5400, zmiana - 1200, zmiana - 1, zmiana, zmiana + 1200, zmiana + 5400}) {
        std::vector<std::int64_t> sciany = {przed - 900, przed + 900, po - 900, po + 900, zegar_scienny(teraz) / 60 * 60};
        for (const std::int64_t sciana : sciany) {
          const int godziny = static_cast<int>(sciana / 3600 % 24);
          const int minuty = static_cast<int>(sciana / 60 % 60);
          const std::string linia = std::to_string(godziny) + ":" + (minuty < 10 ? "0" : "") + std::to_string(minuty);
          SCOPED_TRACE(linia + " typed at " + std::to_string(teraz));
          const Oczekiwany o = nastepna_godzina(teraz, godziny, minuty);
          const std::string luka = "Godziny " + hh_mm(godziny, minuty) + " tego dnia nie ma: zegar przeskakuje ja (czas letni)";
          const std::string doba = "Godziny " + hh_mm(godziny, minuty) + " tego dnia nie ma: strefa pomija caly ten dzien";

          od_nowa(teraz * 1000);
          testowa::strefa(przesuniecie_z_bazy);
          const auto [moment, powod] = przy_pytaniu(linia);
          const Ocena z = ocen_argument(1, linia);
          const std::int64_t z_wiersza = z.moment;
          switch (o.wynik) {
            case Oczekiwany::Wynik::moment:
              rodzaje.insert(o.dwa_przed ? "doubled" : "moment");
              EXPECT_EQ(moment, o.utc + korekta_zegara) << "at the prompt: " << powod;
              EXPECT_EQ(z.powod, Odmowa::brak) << "on the command line";
              EXPECT_EQ(z_wiersza, o.utc + korekta_zegara) << "on the command line";
              if (moment == o.utc + korekta_zegara) {
                // The countdown shows the typed time, and which of two it is.
                poczatek_pokazu_czasu();
                pokaz_blok_konca();
                EXPECT_EQ(testowa::komorki(50, 4, 12), hh_mm_ss(godziny * 3600 + minuty * 60));
                const std::string dwa =
                    "Godzina " + hh_mm(godziny, minuty) + " wypada dwa razy (zmiana czasu): alarm na pierwsza";
                EXPECT_EQ(testowa::komorki(10, 9, static_cast<int>(dwa.size())),
                          o.dwa_przed ? dwa : puste(static_cast<int>(dwa.size())));
              }
              break;
            case Oczekiwany::Wynik::luka:
            case Oczekiwany::Wynik::doba: {
              const std::string oczekiwany = o.wynik == Oczekiwany::Wynik::luka ? luka : doba;
              rodzaje.insert(o.wynik == Oczekiwany::Wynik::luka ? "skipped" : "skipped day");
              EXPECT_EQ(moment, 0) << "at the prompt";
              EXPECT_EQ(powod, oczekiwany) << "at the prompt";
              EXPECT_EQ(powod_odmowy(z), oczekiwany) << "on the command line";
              break;
            }
          }
          ++sprawdzonych;
        }
      }
    }
  }
  // The zones gave every kind of case, not only the easy one.
  EXPECT_EQ(rodzaje, (std::set<std::string>{"moment", "doubled", "skipped", "skipped day"}));
  EXPECT_GT(sprawdzonych, 0);
}

// Hours of 24 and more name the days after today on the zone's clock: 31:00 in Warsaw on
// the evening before the autumn change is 07:00 after it, a day and a changed hour away.
TEST_F(Strefy, GodzinyPonadDobeWDniachPoDzisiejszym) {
  const WStrefie w("Europe/Warsaw");
  const std::int64_t zmiana = zmiany_strefy(utc(2027, 10, 1), utc(2027, 11, 1)).at(0);
  const std::int64_t teraz = zmiana - 6 * 3600;  // the evening before, on the summer clock
  const std::int64_t dzis = zegar_scienny(teraz) / 86400;
  const NaScianie jutro_7 = kiedy_zegar_pokazuje((dzis + 1) * 86400 + 7 * 3600);
  ASSERT_EQ(jutro_7.chwile.size(), 1u);
  od_nowa(teraz * 1000);
  testowa::strefa(przesuniecie_z_bazy);
  EXPECT_EQ(przy_pytaniu("31:00").first, jutro_7.chwile.front() + korekta_zegara);
}

// A length of time is elapsed seconds whatever the clock does meanwhile; its end time is
// the zone's time at that instant.
TEST_F(Strefy, DlugoscPrzezZmianeCzasu) {
  for (const char* tz : {"Europe/Warsaw", "Australia/Lord_Howe"}) {
    SCOPED_TRACE(tz);
    const WStrefie w(tz);
    for (const std::int64_t zmiana : zmiany_strefy(utc(2027, 1, 1), utc(2028, 1, 1))) {
      const std::int64_t teraz = zmiana - 1800;
      od_nowa(teraz * 1000);
      testowa::strefa(przesuniecie_z_bazy);
      testowa::klawisz('o');
      testowa::wejscie("1:00\n");
      ustaw_alarm();
      EXPECT_EQ(czas_alarmu, teraz + 3600 + korekta_zegara);
      poczatek_pokazu_czasu();
      pokaz_blok_konca();
      EXPECT_EQ(testowa::komorki(50, 4, 12), hh_mm_ss(zegar_scienny(teraz + 3600) % 86400));
    }
  }
}

// A countdown across a summer-time change counts real seconds: the time left goes down
// by one a second, never jumping an hour, and the end time is the zone's time of that
// moment (after the change).
TEST_F(Strefy, OdliczaniePrzezZmianeCzasu) {
  const WStrefie strefa("Europe/Warsaw");
  const auto zmiany = zmiany_strefy(polnoc_utc - 300 * 86400, polnoc_utc);  // spring and autumn 2026
  ASSERT_EQ(zmiany.size(), 2u);
  for (const std::int64_t zmiana : zmiany) {
    const struct {
      std::int64_t zmiana_utc;
      std::string koniec;  // 30 s after it, on the zone's clock
    } p{zmiana, hh_mm_ss(zegar_scienny(zmiana + 30) % 86400)};
    SCOPED_TRACE(p.koniec);
    od_nowa((p.zmiana_utc - 10) * 1000);
    testowa::strefa(przesuniecie_z_bazy);
    const std::int64_t moment_utc = p.zmiana_utc + 30;
    zapisz_zbior(std::to_string(moment_utc + 3600));
    testowa::klawisz('x', (moment_utc + 1) * 1000);  // silences the alarm
    testowa::klawisz('p', (moment_utc + 1) * 1000);
    uruchom();
    std::vector<std::string> pozostalo;
    for (const auto& ekran : testowa::ekrany_przy_czekaniu()) {
      if (wycinek(ekran, 10, 3, 20) != naglowek_odliczania) continue;
      EXPECT_EQ(wycinek(ekran, 50, 4, 12), p.koniec);
      const std::string teraz = wycinek(ekran, 10, 4, 12);
      if (pozostalo.empty() || pozostalo.back() != teraz) pozostalo.push_back(teraz);
    }
    std::vector<std::string> oczekiwane;
    for (int s = 40; s >= 0; --s) oczekiwane.push_back(hh_mm_ss(s));  // 0 while it rings
    EXPECT_EQ(pozostalo, oczekiwane) << "a second at a time, through the change";
    ASSERT_FALSE(testowa::tony().empty());
    EXPECT_EQ(testowa::tony().front().od_ms, moment_utc * 1000) << "rings at the instant stored";
  }
}

// Where no zone is configured the program's clock is the system's own: UTC.
TEST_F(Strefy, BezStrefyUtc) {
  od_nowa(dziesiata_utc * 1000);
  testowa::strefa(nullptr);
  const auto [moment, powod] = przy_pytaniu("12:00");
  EXPECT_EQ(moment, dziesiata_utc + 2 * 3600 + korekta_zegara) << powod;
  poczatek_pokazu_czasu();
  pokaz_blok_konca();
  EXPECT_EQ(testowa::komorki(50, 4, 12), "12 : 00 : 00");
}

}  // namespace
