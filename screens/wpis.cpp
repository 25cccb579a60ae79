// Start menu and alarm entry.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "console/ekran.h"
#include "console/konsola.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"


void co_zrobic_1() {
  konsola::cls();
  pisz_xy(10, 10, "A - ALARM  P - PRZERWANIE PROGRAMU");
  // Told once, on a row the menu leaves free; the next clear takes it away.
  if (przegapiony_alarm != 0) {
    const std::string przegapiony = "Alarm na " + chwila_alarmu(przegapiony_alarm) + " minal, gdy program nie dzialal";
    pisz_xy(10, 7, przegapiony);
    konsola::powiadom("budzik", przegapiony);
    przegapiony_alarm = 0;
  } else if (obcy_zbior >= 0) {
    pisz_xy(10, 7, obcy_zbior_tekst());
  }
  obcy_zbior = -1;
  wybor_z_menu("AaPp");
  konsola::zakoncz_powiadomienie();  // a missed alarm's, told with this menu
  if (znak == 'P' || znak == 'p') zakoncz_program();
  konsola::cls();
}

void co_zrobic_6() {
  konsola::cls();
  pisz_xy(10, 9, "ALARM");
  pisz_xy(10, 10, "D - DO DANEJ GODZINY  O - O DANY CZAS");
  wybor_z_menu("dDoO");
  sterownik_czas = (znak == 'D' || znak == 'd') ? 1 : 2;
  konsola::cls();
}

namespace {

// Refusals are told on a row no layout of the entry uses, until the entry is taken.
constexpr int wiersz_odmowy = 7;
void pokaz_odmowe(Odmowa odmowa) {
  wyczysc_xy(10, wiersz_odmowy, 71);
  if (odmowa != Odmowa::brak) {
    pisz_xy(10, wiersz_odmowy, powod_odmowy(odmowa, godz_alarm, min_alarm, konsola::separator_przed_minutami()));
  }
}

// The minutes just read were one digit after a separator: neither reading is guessed.
bool jedna_cyfra = false;

// One field of the entry, typed at (kolumna, wiersz). A number too large for 32 bits
// gives `zly`, which the caller's loop refuses; a read with no number gives 0.
bool wczytaj_wartosc(std::int32_t& wartosc, std::int32_t zly, int kolumna, int wiersz, bool z_minutami) {
  std::int32_t liczba = 0;
  jedna_cyfra = false;
  switch (konsola::czytaj_liczbe(liczba, kolumna, wiersz, z_minutami)) {
    case konsola::Odczyt::liczba: wartosc = liczba; return true;
    case konsola::Odczyt::jedna_cyfra:
      wartosc = liczba;
      jedna_cyfra = true;
      return true;
    case konsola::Odczyt::brak_liczby: wartosc = 0; return true;
    case konsola::Odczyt::za_duza: wartosc = zly; return true;
    case konsola::Odczyt::koniec: break;
  }
  wejscie_zakonczone();
  return false;
}

// Hours below 0 are asked again, saying why; so are more than 32 bits hold, which
// would pass 2038 whatever the minutes.
bool wczytaj_godziny() {
  constexpr std::int32_t za_duzo = std::numeric_limits<std::int32_t>::min();
  for (;;) {
    wyczysc_xy(10, 4, 71);  // to the right edge, where a long field may have reached
    pisz_xy(10, 4, "godz ");
    if (!wczytaj_wartosc(godz_alarm, za_duzo, 15, 4, true)) return false;
    if (godz_alarm >= 0) return true;
    pokaz_odmowe(godz_alarm == za_duzo ? Odmowa::za_daleko : Odmowa::ujemne_godziny);
  }
}

bool wczytaj_minuty() {
  for (;;) {
    wyczysc_xy(10, 5, 71);
    pisz_xy(10, 5, "min ");
    if (!wczytaj_wartosc(min_alarm, 60, 14, 5, false)) return false;
    if (jedna_cyfra) {
      pokaz_odmowe(Odmowa::jedna_cyfra);
      continue;
    }
    if (min_alarm >= 0 && min_alarm <= 59) return true;
    pokaz_odmowe(Odmowa::zle_minuty);
  }
}

}  // namespace

Odmowa ocen_wpis(std::int32_t tryb, std::int64_t godziny, std::int64_t minuty, std::int64_t& moment) {
  if (godziny < 0) return Odmowa::ujemne_godziny;
  if (minuty < 0 || minuty > 59) return Odmowa::zle_minuty;
  const Wyliczony w = wylicz_moment(tryb, godziny, minuty);
  moment = w.moment;
  if (!miesci_sie_w_32(w.moment)) return Odmowa::za_daleko;
  if (w.do_godziny < 0) return Odmowa::minela;
  return Odmowa::brak;
}

std::string powod_odmowy(Odmowa odmowa, std::int64_t godziny, std::int64_t minuty, char separator) {
  switch (odmowa) {
    case Odmowa::brak: break;
    case Odmowa::jedna_cyfra: {
      // What was typed, then both times it could mean; within the row when the hours
      // are as long as an alarm's can be.
      const std::string g = std::to_string(godziny);
      const std::string m = std::to_string(minuty);
      const std::string tekst = g + separator + m + ": minuty zapisz dwiema cyframi";
      const std::string obie = " - " + g + ":0" + m + " albo " + g + ":" + m + "0";
      return tekst.size() + obie.size() <= 71 ? tekst + obie : tekst;
    }
    case Odmowa::ujemne_godziny: return "Godziny nie moga byc ujemne";
    case Odmowa::zle_minuty: return "Minuty od 0 do 59";
    case Odmowa::za_daleko: return "Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika";
    case Odmowa::minela: {
      char tekst[96];
      std::snprintf(tekst, sizeof tekst, "Godzina %02lld:%02lld juz minela, jutrzejsza %02lld:%02lld to %lld:%02lld",
                    static_cast<long long>(godziny), static_cast<long long>(minuty), static_cast<long long>(godziny),
                    static_cast<long long>(minuty), static_cast<long long>(godziny + 24),
                    static_cast<long long>(minuty));
      return tekst;
    }
  }
  return {};
}

void ustaw_alarm() {
  co_zrobic_6();
  konsola::tytul("budzik");
  Odmowa odmowa = Odmowa::brak;
  for (;;) {
    konsola::cls();
    pisz_xy(10, 10, sterownik_czas == 1 ? "DO DANEJ GODZINY" : "O DANY CZAS");
    pisz_xy(10, 3, "Podaj czas alarmu ");
    pokaz_odmowe(odmowa);
    pokaz_stary_alarm();
    if (!wczytaj_godziny() || !wczytaj_minuty()) return;
    // A moment past what the alarm holds, or an hour already gone today: the whole
    // entry is asked again, saying why.
    std::int64_t moment = 0;
    odmowa = ocen_wpis(sterownik_czas, godz_alarm, min_alarm, moment);
    if (odmowa == Odmowa::brak) {
      alarm_ustawiony(dolne_32(moment));
      return;
    }
  }
}
