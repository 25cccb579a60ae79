// Countdown screen: the time left beside the alarm's time of day.
#include <algorithm>
#include <cstdio>
#include <string>

#include "console/ekran.h"
#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/tekst/siatka.h"
#include "console/tekst/znaki.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "core/zegar.h"
#include "screens/duze_cyfry.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

namespace {


// On a row no layout uses, while the pending moment is not in the file.
constexpr int wiersz_ostrzezenia = 7;
constexpr int wiersz_informacji = 8;
constexpr int wiersz_zmiany_czasu = 9;

// The countdown row: hours, " : ", minutes, " : ", seconds, from column 10. Up to 99
// hours every field has its two columns of the fixed layout (colons at 13 and 18);
// wider hours move the colons and the later fields right by as much.
struct UkladWiersza {
  int godziny, dwukropek_1, minuty, dwukropek_2, sekundy, koniec;
};
constexpr int wiersz_czasu = 4;
constexpr UkladWiersza uklad(int szerokosc_godzin) {
  const int x = 10 + szerokosc_godzin;
  return {10, x + 1, x + 3, x + 6, x + 8, x + 10};
}
int szerokosc_godzin(std::int32_t godziny) { return std::max(2, szerokosc_pola(godziny)); }

void pisz_caly_wiersz() {
  const int poprzedni_koniec = uklad(szerokosc_godzin_s).koniec;
  szerokosc_godzin_s = szerokosc_godzin(godz_0);
  const UkladWiersza u = uklad(szerokosc_godzin_s);
  gotoxy(u.godziny, wiersz_czasu);
  pisz_pole(godz_0);
  konsola::pisz(" : ");
  pisz_pole(min_0);
  konsola::pisz(" : ");
  pisz_pole(sek_0);
  // Shorter than before: what the wider row left is blanked.
  if (poprzedni_koniec > u.koniec) konsola::pisz(std::string(static_cast<std::size_t>(poprzedni_koniec - u.koniec), ' '));
  godz_s = godz_0;
  min_s = min_0;
  sek_s = sek_0;
}

}  // namespace

namespace {

// The time left in the window's title too, seen from a tab behind others; sent only
// when its text changes.
void pokaz_w_tytule() {
  konsola::tytul(zegarowo(godz_0, min_0, sek_0) + " " + nazwa_lub_budzik());
}

// The frame, the notices and the fields that changed since they were last drawn.
void pokaz_pola() {
  if (poczatek == 0) {
    konsola::cls();
    nowy_ekran_duzych();
    // Translators: over the time left, from column 10 before the block at column 50: at most 40 cells.
    pisz_xy(10, 3, jezyk::tlumacz("Czas do konca alarmu"));
    szerokosc_godzin_s = 2;
    pisz_xy(uklad(2).dwukropek_1, wiersz_czasu, ":");
    pisz_xy(uklad(2).dwukropek_2, wiersz_czasu, ":");
    poczatek = 1;
    ostrzezenie_s.clear();
    // Set from the command line, the countdown comes with no start menu: it says once
    // what that menu would have.
    if (przegapiony_alarm != 0) {
      pisz_xy(10, wiersz_informacji, przegapiony_tekst(przegapiony_alarm));
    } else if (obcy_zbior >= 0) {
      pisz_xy(10, wiersz_informacji, obcy_zbior_tekst());
    }
    przegapiony_alarm = 0;
    obcy_zbior = -1;
    // An hour the clock shows twice that day: which of them the alarm is.
    if (podwojna_godzina != 0) {
      const std::int64_t sekunda = sekunda_dnia(lokalnie(podwojna_godzina));
      pisz_xy(10, wiersz_zmiany_czasu,
              // Translators: row 9 from column 10: at most 71 cells.
              wstaw(jezyk::tlumacz("Godzina %02d:%02d wypada dwa razy (zmiana czasu): alarm na pierwsza"),
                    static_cast<int>(sekunda / 3600), static_cast<int>(sekunda / 60 % 60)));
    }
    podwojna_godzina = 0;
  }
  // Which pending alarm one from the command line replaced, once the new one is stored:
  // until then, or when it never is, the file still holds the old one (row 7 says why).
  if (zastapiony_alarm != 0 && !konsola::zapis_trwa()) {
    odbierz_zapisy_zbioru();
    if (blad_zapisu == 0) {
      const std::string kiedy = chwila_alarmu(zastapiony_alarm);
      pisz_xy(10, wiersz_informacji,
              nazwa_zastapionego.empty()
                  // Translators: row 8 from column 10: at most 71 cells; %s is a time of day, with its date.
                  ? wstaw(jezyk::tlumacz("Zastapiono alarm na %s"), kiedy.c_str())
                  // Translators: row 8 from column 10: at most 71 cells; the first %s is the
                  // replaced alarm's name (up to 30 cells), the second its time of day, with its date.
                  : wstaw(jezyk::tlumacz("Zastapiono '%s' na %s"), nazwa_zastapionego.c_str(), kiedy.c_str()));
    }
    zastapiony_alarm = 0;
    nazwa_zastapionego.clear();
  }
  // A quit would lose an alarm the file does not hold: the user is told, and the line
  // goes once a write succeeds.
  const std::string tekst = alarm_niezapisany() ? ostrzezenie_niezapisanego(wynik_zapisu) : std::string();
  if (tekst != ostrzezenie_s) {
    wyczysc_xy(10, wiersz_ostrzezenia, static_cast<int>(dlugosc_utf8(ostrzezenie_s)));
    if (!tekst.empty()) pisz_xy(10, wiersz_ostrzezenia, tekst);
    ostrzezenie_s = tekst;
  }
  if (sterownik3 == 1) {
    // Translators: from row 1, column 1: at most 160 cells (two rows).
    pisz_xy(1, 1, jezyk::tlumacz("Klawisz zostal wcisniety za pozno. Czas alarmu zostal przesuniety. Mozna zatrzymac alarm."));
    sterownik3 = 0;
  }
  if (szerokosc_godzin(godz_0) != szerokosc_godzin_s) {
    pisz_caly_wiersz();
    return;
  }
  const UkladWiersza u = uklad(szerokosc_godzin_s);
  if (godz_0 != godz_s) {
    godz_s = godz_0;
    gotoxy(u.godziny, wiersz_czasu);
    pisz_pole(godz_0);
  }
  if (min_0 != min_s) {
    min_s = min_0;
    gotoxy(u.minuty, wiersz_czasu);
    pisz_pole(min_0);
  }
  if (sek_0 != sek_s) {
    sek_s = sek_0;
    gotoxy(u.sekundy, wiersz_czasu);
    pisz_pole(sek_0);
  }
}

}  // namespace

void pokaz_czas() {
  pokaz_pola();
  pokaz_dzien_konca();
  pokaz_duze();
  pokaz_w_tytule();  // after the screen: the first one is not held up by the title
}

void poczatek_pokazu_czasu() {
  godz_0 = min_0 = sek_0 = 0;
  // Remembered as something other than 0, so the draw writes 00 into all three fields;
  // then remembered as the 0 the screen now shows.
  godz_s = min_s = sek_s = 1;
  poczatek = 0;
  // The screen only: the loop's first pass shows the real time left, in the title too,
  // so no title is sent for a 00:00:00 that is drawn over before the screen goes out.
  pokaz_pola();
  godz_s = min_s = sek_s = 0;
}

namespace {

// The whole percent of the countdown gone, in the terminal's tab where it shows one.
void pokaz_postep(std::int32_t calosc) {
  if (calosc <= 0) return;
  const std::int64_t zostalo = std::clamp<std::int64_t>(roznica, 0, calosc);
  konsola::postep(konsola::Postep::trwa, static_cast<int>((calosc - zostalo) * 100 / calosc));
}

// What the interruption menu decided, done: each change of the moment through its
// transition, then, going on, a fresh countdown screen at 00 : 00 : 00 (with the
// late-key notice when due), whose fields the loop's next pass fills.
void wykonaj(Decyzja decyzja) {
  switch (decyzja) {
    case Decyzja::wyjscie: zakoncz_zachowujac_alarm(); return;
    case Decyzja::kasowanie:
      skasuj_i_ustaw_nowy();
      konsola::postep(konsola::Postep::brak);
      return;
    case Decyzja::do_momentu: kontynuuj_do_momentu(); break;
    case Decyzja::o_pozostaly_czas: kontynuuj_o_pozostaly_czas(); break;
  }
  poczatek_pokazu_czasu();
  pokaz_blok_konca();
}

}  // namespace

void odliczanie() {
  // The share gone is of this countdown, from the time left when it began or went on
  // after the interruption menu (-1: taken at the next reading).
  std::int32_t calosc = -1;
  // Ends at zero or below: a second missed while the process was held (or the machine
  // slept) still rings, late, instead of never.
  while (roznica > 0) {
    const std::int64_t sekunda = konsola::time();
    odbierz_zapisy_zbioru();  // what the screen says of the file is what the writer found
    oblicz_czas();
    if (calosc < 0) calosc = roznica;
    if (roznica <= 0) godz_0 = min_0 = sek_0 = 0;  // time below zero is never shown
    pokaz_czas();
    pokaz_postep(calosc);
    if (konsola::_kbhit()) {
      znak = static_cast<std::uint16_t>(konsola::_getch());
      oblicz_czas();
      zatrzymany_alarm = dolne_32(czas_teraz());
      wykonaj(co_zrobic_2());
      calosc = -1;
    } else if (roznica > 0) {
      // Nothing can change before the next second or a key: sleep until one of them.
      konsola::czekaj_do(sekunda + 1);
    }
  }
}
