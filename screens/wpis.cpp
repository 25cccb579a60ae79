// Start menu and alarm entry.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/ekran.h"
#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/znaki.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "core/zegar.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"


void co_zrobic_1() {
  konsola::cls();
  // Translators: the start menu, row 10 from column 10: at most 71 cells; the keys stay A and P.
  pisz_xy(10, 10, jezyk::tlumacz("A - ALARM  P - PRZERWANIE PROGRAMU"));
  // Told once, on a row the menu leaves free; the next clear takes it away.
  if (przegapiony_alarm != 0) {
    const std::string przegapiony = przegapiony_tekst(przegapiony_alarm);
    pisz_xy(10, 7, przegapiony);
    konsola::powiadom(tytul_powiadomienia(nazwa_przegapionego), przegapiony);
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

bool co_zrobic_6() {
  konsola::cls();
  // Translators: over the alarm menu, row 9 from column 10: at most 71 cells.
  pisz_xy(10, 9, jezyk::tlumacz("ALARM"));
  // Translators: the alarm menu, row 10 from column 10: at most 71 cells; the keys stay D and O.
  pisz_xy(10, 10, jezyk::tlumacz("D - DO DANEJ GODZINY  O - O DANY CZAS"));
  wybor_z_menu("dDoO\x1b");  // Escape: back to the start menu
  konsola::cls();
  if (znak == 27) return false;
  sterownik_czas = (znak == 'D' || znak == 'd') ? 1 : 2;
  return true;
}

namespace {

// Refusals are told on a row no layout of the entry uses, until the entry is taken.
constexpr int wiersz_odmowy = 7;
void pokaz_odmowe(Odmowa odmowa) {
  wyczysc_xy(10, wiersz_odmowy, 71);
  if (odmowa != Odmowa::brak) {
    pisz_xy(10, wiersz_odmowy,
            powod_odmowy(w_trybie(sterownik_czas, odmowa), godz_alarm, min_alarm, konsola::czytany_czas()));
  }
}

// What a read of one field gave the entry: a value (a read with no number gives 0), a
// refusal to show before the field is asked again, or the end of standard input.
struct Pole {
  bool koniec = false;
  Odmowa odmowa = Odmowa::brak;
  bool wstecz = false;  // Escape: back to the mode menu
};

// A number too large for 32 bits is refused as `za_duza` says.
Pole wczytaj_pole(std::int32_t& wartosc, konsola::Odczyt odczyt, std::int32_t liczba, Odmowa za_duza,
                  Odmowa nie_czas) {
  switch (odczyt) {
    case konsola::Odczyt::liczba: wartosc = liczba; return {};
    case konsola::Odczyt::jedna_cyfra: wartosc = liczba; return {false, Odmowa::jedna_cyfra};
    case konsola::Odczyt::brak_liczby: wartosc = 0; return {};
    case konsola::Odczyt::za_duza: return {false, za_duza};
    case konsola::Odczyt::nie_czas: return {false, nie_czas};
    case konsola::Odczyt::wstecz: return {false, Odmowa::brak, true};
    case konsola::Odczyt::koniec: break;
  }
  wejscie_zakonczone();
  return {true};
}

// What became of a field: taken, Escape, or the end of standard input.
enum class Wpisane { jest, wstecz, koniec };

// Hours below 0 are asked again, saying why; so are more than 32 bits hold, which
// would pass 2038 whatever the minutes, and a line that is no time.
Wpisane wczytaj_godziny() {
  for (;;) {
    wyczysc_xy(10, 4, 71);  // to the right edge, where a long field may have reached
    // The field right after the prompt, whatever its language.
    // Translators: the hours prompt, the field after it on the same row: at most 20 cells.
    const char* zacheta = jezyk::tlumacz("godz ");
    pisz_xy(10, 4, zacheta);
    std::int32_t liczba = 0;
    const konsola::Odczyt odczyt = konsola::czytaj_godziny(liczba, 10 + static_cast<int>(dlugosc_utf8(zacheta)), 4);
    const Pole pole = wczytaj_pole(godz_alarm, odczyt, liczba, Odmowa::za_daleko, Odmowa::nie_czas);
    if (pole.koniec) return Wpisane::koniec;
    if (pole.wstecz) return Wpisane::wstecz;
    if (pole.odmowa == Odmowa::brak && godz_alarm >= 0) return Wpisane::jest;
    pokaz_odmowe(pole.odmowa != Odmowa::brak ? pole.odmowa : Odmowa::ujemne_godziny);
  }
}

// What became of the minutes: taken, refused with their hours (a line typed whole at
// the hours prompt is dropped whole, and both fields are asked again), or the end of
// standard input.
struct Minuty {
  Wpisane wpisane = Wpisane::jest;
  Odmowa caly_wiersz = Odmowa::brak;
};

// Asked again, the minutes come with the hours shown as they were read: whatever else
// their line held is not part of the time.
Minuty wczytaj_minuty() {
  for (bool ponownie = false;; ponownie = true) {
    if (ponownie) {
      wyczysc_xy(10, 4, 71);
      pisz_xy(10, 4, jezyk::tlumacz("godz ") + std::to_string(godz_alarm));
    }
    wyczysc_xy(10, 5, 71);
    // Translators: the minutes prompt, the field after it on the same row: at most 20 cells.
    const char* zacheta = jezyk::tlumacz("min ");
    pisz_xy(10, 5, zacheta);
    // On the hours' line, what is no time is told as a time; on a line of their own,
    // as no minutes.
    const bool w_wierszu_godzin = konsola::czytany_czas().minuty_w_wierszu;
    std::int32_t liczba = 0;
    const konsola::Odczyt odczyt = konsola::czytaj_minuty(liczba, 10 + static_cast<int>(dlugosc_utf8(zacheta)), 5);
    const Pole pole = wczytaj_pole(min_alarm, odczyt, liczba, Odmowa::zle_minuty,
                                   w_wierszu_godzin ? Odmowa::nie_czas : Odmowa::nie_minuty);
    if (pole.koniec) return {Wpisane::koniec};
    if (pole.wstecz) return {Wpisane::wstecz};
    if (pole.odmowa == Odmowa::brak && min_alarm >= 0 && min_alarm <= 59) return {};
    const Odmowa odmowa = pole.odmowa != Odmowa::brak ? pole.odmowa : Odmowa::zle_minuty;
    // Refused as one line, the line goes as one: no half of it is kept for the next.
    if (w_wierszu_godzin) return {Wpisane::jest, odmowa};
    pokaz_odmowe(odmowa);
  }
}
}  // namespace

Odmowa w_trybie(std::int32_t tryb, Odmowa odmowa) {
  if (tryb != 2) return odmowa;
  if (odmowa == Odmowa::ujemne_godziny) return Odmowa::ujemna_dlugosc;
  if (odmowa == Odmowa::nie_czas) return Odmowa::nie_dlugosc;
  return odmowa;
}

Odmowa ocen_wpis(std::int32_t tryb, std::int64_t godziny, std::int64_t minuty, std::int64_t& moment,
                 std::int64_t sekundy) {
  if (godziny < 0) return Odmowa::ujemne_godziny;
  if (minuty < 0 || minuty > 59) return Odmowa::zle_minuty;
  const Wyliczony w = wylicz_moment(tryb, godziny, minuty, sekundy);
  moment = w.moment;
  // With the clock itself past the limit no moment can be set: that is the clock's
  // doing, not the hours'.
  if (!miesci_sie_w_32(w.moment)) return miesci_sie_w_32(czas_teraz()) ? Odmowa::za_daleko : Odmowa::zegar_po_2038;
  if (w.rodzaj == ZLokalnego::Rodzaj::luka) return w.cala_doba ? Odmowa::doba : Odmowa::luka;
  // Taken, the first of the two; the countdown says which.
  podwojna_godzina = w.rodzaj == ZLokalnego::Rodzaj::dwa ? dolne_32(w.moment) : 0;
  return Odmowa::brak;
}

Odmowa ocen_czas(std::int32_t tryb, std::int64_t& godziny, std::int64_t& minuty, const CzytanyCzas& czas,
                 std::int64_t& moment) {
  std::int64_t sekundy = 0;
  if (czas.trwanie >= 0) {
    if (tryb == 1) return Odmowa::trwanie_o_godzinie;
    godziny = czas.trwanie / 3600;
    minuty = czas.trwanie / 60 % 60;
    sekundy = czas.trwanie % 60;
  } else if (czas.pora != '\0') {
    if (tryb == 2) return Odmowa::pora_za_czas;
    if (godziny < 1 || godziny > 12) return Odmowa::zla_pora;
    // 12am is midnight, 12pm noon.
    godziny = godziny % 12 + (czas.pora == 'p' ? 12 : 0);
  }
  return ocen_wpis(tryb, godziny, minuty, moment, sekundy);
}

CzasZTekstu czas_z_tekstu(std::int32_t tryb, const char* tekst, std::int64_t& moment) {
  CzasZTekstu w;
  ZrodloTekstu zrodlo(tekst);
  // One line: a line break inside is no time.
  const bool jeden_wiersz = std::strchr(tekst, '\n') == nullptr;
  const konsola::Odczyt godziny =
      jeden_wiersz ? godziny_z_wejscia(zrodlo, w.godziny, w.czas) : konsola::Odczyt::nie_czas;
  konsola::Odczyt minuty = konsola::Odczyt::nie_czas;
  if (godziny == konsola::Odczyt::za_duza) {
    w.powod = Odmowa::za_daleko;
  } else if (godziny == konsola::Odczyt::liczba && w.godziny < 0) {
    w.powod = Odmowa::ujemne_godziny;
  } else if (godziny == konsola::Odczyt::liczba && (w.czas.minuty_w_wierszu || w.czas.trwanie >= 0 || w.czas.pora != '\0')) {
    // A length of time in units and "7pm" are whole; other forms have their minutes.
    minuty = w.czas.minuty_w_wierszu ? minuty_z_wejscia(zrodlo, w.minuty, w.czas) : konsola::Odczyt::liczba;
    if (minuty == konsola::Odczyt::jedna_cyfra) w.powod = Odmowa::jedna_cyfra;
    if (minuty == konsola::Odczyt::za_duza) w.powod = Odmowa::zle_minuty;
    if (minuty == konsola::Odczyt::liczba) {
      std::int64_t g = w.godziny;
      std::int64_t m = w.minuty;
      w.powod = ocen_czas(tryb, g, m, w.czas, moment);
      w.godziny = static_cast<std::int32_t>(std::min<std::int64_t>(g, najwiecej_32));
      w.minuty = static_cast<std::int32_t>(m);
    }
  }
  if (w.powod == Odmowa::brak && minuty != konsola::Odczyt::liczba) {
    // Named whole, as it was given.
    w.powod = Odmowa::nie_czas;
    w.czas.wiersz.clear();
    for (const char* c = tekst; *c != '\0'; ++c) dopisz_do_powodu(w.czas.wiersz, static_cast<unsigned char>(*c));
  }
  w.powod = w_trybie(tryb, w.powod);
  return w;
}

std::string powod_odmowy(Odmowa odmowa, std::int64_t godziny, std::int64_t minuty, const CzytanyCzas& czas) {
  switch (odmowa) {
    case Odmowa::brak: break;
    case Odmowa::jedna_cyfra: {
      // What was typed, then both times it could mean; within the row when the hours
      // are as long as an alarm's can be.
      const std::string g = std::to_string(godziny);
      const std::string m = std::to_string(minuty);
      // Translators: the hours typed, their separator and the one digit of minutes; row 7 from
      // column 10: at most 71 cells with the two readings after it.
      const std::string tekst = wstaw(jezyk::tlumacz("%s%c%s: minuty zapisz dwiema cyframi"), g.c_str(),
                                      czas.separator != '\0' ? czas.separator : ':', m.c_str());
      // Translators: the two readings of one digit of minutes, after the text before.
      const std::string obie = wstaw(jezyk::tlumacz(" - %s:0%s albo %s:%s0"), g.c_str(), m.c_str(), g.c_str(), m.c_str());
      return dlugosc_utf8(tekst) + dlugosc_utf8(obie) <= 71 ? tekst + obie : tekst;
    }
    // Translators: row 7 from column 10: at most 71 cells.
    case Odmowa::ujemne_godziny: return jezyk::tlumacz("Godziny nie moga byc ujemne");
    // Translators: row 7 from column 10: at most 71 cells.
    case Odmowa::ujemna_dlugosc: return jezyk::tlumacz("Czas trwania nie moze byc ujemny");
    // Translators: row 7 from column 10: at most 71 cells.
    case Odmowa::zle_minuty: return jezyk::tlumacz("Minuty od 0 do 59");
    // Translators: row 7 from column 10: at most 71 cells, and on standard error.
    case Odmowa::za_daleko: return jezyk::tlumacz("Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika");
    // Translators: row 7 from column 10: at most 71 cells, and on standard error.
    case Odmowa::zegar_po_2038: return jezyk::tlumacz("Zegar systemu wskazuje date po 19.01.2038, poza zakresem budzika");
    case Odmowa::nie_czas:
      // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
      return wstaw(jezyk::tlumacz("'%s' to nie godzina dnia (np. 7:30, 7pm, 31:00)"), czas.wiersz.c_str());
    case Odmowa::nie_dlugosc:
      // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
      return wstaw(jezyk::tlumacz("'%s' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)"), czas.wiersz.c_str());
    // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
    case Odmowa::nie_minuty: return wstaw(jezyk::tlumacz("'%s' to nie minuty: wpisz liczbe od 0 do 59"), czas.wiersz.c_str());
    case Odmowa::trwanie_o_godzinie:
      // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
      return wstaw(jezyk::tlumacz("'%s' to czas trwania, nie godzina: alarm za tyle to tryb O (-o)"),
                   czas.wiersz.c_str());
    case Odmowa::pora_za_czas:
      // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
      return wstaw(jezyk::tlumacz("'%s' to godzina dnia, nie czas trwania: to tryb D (-d)"), czas.wiersz.c_str());
    // Translators: row 7 from column 10: at most 71 cells.
    case Odmowa::zla_pora: return jezyk::tlumacz("Przed am i pm godziny od 1 do 12");
    case Odmowa::luka: {
      // Translators: row 7 from column 10: at most 71 cells.
      return wstaw(jezyk::tlumacz("Godziny %02lld:%02lld tego dnia nie ma: zegar przeskakuje ja (czas letni)"),
                   static_cast<long long>(godziny % 24), static_cast<long long>(minuty));
    }
    case Odmowa::doba: {
      // Translators: row 7 from column 10: at most 71 cells.
      return wstaw(jezyk::tlumacz("Godziny %02lld:%02lld tego dnia nie ma: strefa pomija caly ten dzien"),
                   static_cast<long long>(godziny % 24), static_cast<long long>(minuty));
    }
  }
  return {};
}

namespace {
// The entry in the mode chosen, until a moment is taken, the user steps back with
// Escape, or standard input gives out.
Wpisane wpis_w_trybie() {
  konsola::tytul("budzik");
  Odmowa odmowa = Odmowa::brak;
  for (;;) {
    konsola::cls();
    // Translators: the entry screen's row 10 from column 10 (the mode chosen): at most 71 cells each.
    pisz_xy(10, 10, sterownik_czas == 1 ? jezyk::tlumacz("DO DANEJ GODZINY") : jezyk::tlumacz("O DANY CZAS"));
    // Translators: row 3 from column 10: at most 40 cells.
    pisz_xy(10, 3, jezyk::tlumacz("Podaj czas alarmu "));
    pokaz_odmowe(odmowa);
    pokaz_stary_alarm();
    const Wpisane godziny_wpisane = wczytaj_godziny();
    if (godziny_wpisane != Wpisane::jest) return godziny_wpisane;
    // "25m" and "7pm" are whole: no minutes to ask for.
    const CzytanyCzas& czas = konsola::czytany_czas();
    if (czas.trwanie >= 0 || czas.pora != '\0') {
      min_alarm = 0;
    } else {
      const Minuty minuty = wczytaj_minuty();
      if (minuty.wpisane != Wpisane::jest) return minuty.wpisane;
      odmowa = minuty.caly_wiersz;
      if (odmowa != Odmowa::brak) continue;
    }
    // A moment past what the alarm holds, or a time the clock skips: the whole entry is
    // asked again, saying why.
    std::int64_t moment = 0;
    std::int64_t godziny = godz_alarm;
    std::int64_t minuty = min_alarm;
    odmowa = ocen_czas(sterownik_czas, godziny, minuty, konsola::czytany_czas(), moment);
    if (odmowa != Odmowa::trwanie_o_godzinie && odmowa != Odmowa::pora_za_czas && odmowa != Odmowa::zla_pora) {
      godz_alarm = static_cast<std::int32_t>(std::min<std::int64_t>(godziny, najwiecej_32));
      min_alarm = static_cast<std::int32_t>(minuty);
    }
    if (odmowa == Odmowa::brak) {
      alarm_ustawiony(dolne_32(moment));
      return Wpisane::jest;
    }
  }
}
}  // namespace

bool ustaw_alarm() {
  // Escape steps back one screen: from a prompt to the mode menu, from there to the
  // start menu.
  for (;;) {
    if (!co_zrobic_6()) return false;
    if (wpis_w_trybie() != Wpisane::wstecz) return true;
  }
}
