#include "screens/elementy.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "console/ekran.h"
#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/tekst/znaki.h"
#include "core/stan.h"
#include "core/zbior.h"
#include "core/zegar.h"

// Each field at its own column, five apart, so a field wider than two digits never
// moves the next.
std::int64_t dzisiaj() { return dzien(lokalnie(czas_teraz())); }

std::string data_dnia(std::int64_t ktory) {
  namespace ch = std::chrono;
  const ch::year_month_day data{ch::sys_days{ch::days{ktory}}};
  char tekst[16];
  std::snprintf(tekst, sizeof tekst, "%02u.%02u.%04d", static_cast<unsigned>(data.day()),
                static_cast<unsigned>(data.month()), static_cast<int>(data.year()));
  return tekst;
}

void pokaz_koniec_czasu_alarmu(int x, int y) {
  const std::int32_t pola[] = {godz_a, min_a, sek_a};
  for (int i = 0; i < 3; ++i) {
    gotoxy(x + 5 * i, y);
    pisz_pole(pola[i]);
    if (i < 2) konsola::pisz(" : ");
  }
}

std::string dzien_alarmu(std::int32_t moment) {
  if (moment == 0) return {};  // no alarm, no day
  const std::int64_t ktory = dzien(lokalnie(moment));
  if (ktory == dzisiaj()) return {};
  // Translators: beside the alarm's time of day, from column 63: at most 18 cells.
  return ktory == dzisiaj() + 1 ? jezyk::tlumacz("jutro") : data_dnia(ktory);
}

void pokaz_blok_konca() {
  czas_alarmu_0 = czas_alarmu;
  koniec_czasu_alarmu();
  // Translators: over the alarm's time of day, from column 50: at most 31 cells.
  pisz_xy(50, 3, jezyk::tlumacz("Godzina konca alarmu"));
  pokaz_koniec_czasu_alarmu(50, 4);
  // The alarm's name under its time of day: which alarm this is, whatever else runs.
  if (!nazwa_alarmu.empty()) pisz_xy(50, 5, nazwa_alarmu);
  dzien_konca_s.clear();  // the screen under it was cleared
  pokaz_dzien_konca();
}

void pokaz_dzien_konca() {
  // Which day, when not today, in the free columns after the time of day.
  const std::string tekst = dzien_alarmu(czas_alarmu);
  if (tekst == dzien_konca_s) return;
  wyczysc_xy(kolumna_dnia_konca, 4, static_cast<int>(dlugosc_utf8(dzien_konca_s)));
  if (!tekst.empty()) pisz_xy(kolumna_dnia_konca, 4, tekst);
  dzien_konca_s = tekst;
}

namespace {
bool przyjety(std::uint16_t kod, std::string_view przyjmowane) {
  return kod < 128 && przyjmowane.find(static_cast<char>(kod)) != std::string_view::npos;
}
}  // namespace

void czekaj_na_klawisz(std::string_view przyjmowane, void (*po_przebudzeniu)()) {
  znak = 'x';
  while (!przyjety(znak, przyjmowane)) {
    // While a write is under way the wait wakes as it ends (or each second), and the
    // caller tells what became of it, up to the very key; keys are taken as ever. While
    // the screen says the file still holds an alarm, another budzik may yet change that:
    // the writer reads the file back, at once and then less and less often (1, 2, 4 ...
    // 60 s apart: such a change comes soon or seldom), and a change it finds wakes the
    // menu, whose lines then go if untrue.
    std::int64_t sprawdzenie = 0;  // the second of the next read back
    std::int64_t odstep = 1;
    while (po_przebudzeniu != nullptr) {
      const bool trwa = konsola::zapis_trwa();  // asked first: one that ends after it is told next time
      po_przebudzeniu();
      if (konsola::_kbhit() != 0 || (!trwa && stary_alarm == 0)) break;
      const std::int64_t sekunda = konsola::time();
      if (!trwa && sekunda >= sprawdzenie) {
        sprawdz_zbior();
        sprawdzenie = sekunda + odstep;
        odstep = std::min<std::int64_t>(odstep * 2, 60);
      }
      konsola::czekaj_do(trwa ? sekunda + 1 : sprawdzenie);
    }
    znak = static_cast<std::uint16_t>(konsola::_getch());
    if (znak == 0 || znak == 224) {
      konsola::_getch();
      znak = 'x';
    }
  }
}

namespace {
// Rows 14 and 15 as the state now says, `byl` the alarm they showed before.
void rysuj_stary_alarm(std::int32_t byl) {
  const KursorZostaje kursor;
  if (stary_alarm == 0) {
    if (byl != 0) {
      wyczysc_xy(10, 14, 71);
      wyczysc_xy(10, 15, 71);
    }
    return;
  }
  // Translators: row 14 from column 10: at most 71 cells; %s is a time of day, with its date.
  pisz_xy(10, 14, wstaw(jezyk::tlumacz("czas_alarmu.txt nadal zawiera alarm na %s"), chwila_alarmu(stary_alarm).c_str()));
  // Translators: row 15 from column 10: at most 71 cells; %s is the reason (a file error).
  pisz_xy(10, 15, wstaw(jezyk::tlumacz("Nie mozna go skasowac: %s"), powod(wynik_zapisu).c_str()));
}
}  // namespace

void wybor_z_menu(std::string_view przyjmowane) {
  konsola::tytul("budzik");
  pokaz_stary_alarm();
  // Drawn again only when a write has ended, not at every wake while one hangs, and
  // only when what they say has changed: a read back that finds the same says nothing.
  czekaj_na_klawisz(przyjmowane, [] {
    const std::int32_t byl = stary_alarm;
    const std::string byl_powod = stary_alarm != 0 ? powod(wynik_zapisu) : std::string();
    if (!odbierz_zapisy_zbioru()) return;
    if (stary_alarm == byl && (stary_alarm == 0 || powod(wynik_zapisu) == byl_powod)) return;
    rysuj_stary_alarm(byl);
  });
}

std::string chwila_alarmu(std::int32_t moment) {
  // On the user's clock, with the date when it is not today there.
  const std::int64_t lokalna = lokalnie(moment);
  const std::string tekst = zegarowo(sekunda_dnia(lokalna));
  const std::int64_t ktory = dzien(lokalna);
  return ktory == dzisiaj() ? tekst : data_dnia(ktory) + " " + tekst;
}

std::string obcy_zbior_tekst() {
  // Translators: row 7 or 8 from column 10: at most 71 cells, %d a user id.
  return wstaw(jezyk::tlumacz("czas_alarmu.txt nalezy do uzytkownika o uid %d - pominiety"), static_cast<int>(obcy_zbior));
}

std::string przegapiony_tekst(std::int32_t moment) {
  if (!nazwa_przegapionego.empty()) {
    // Translators: a missed alarm, on a row from column 10 and in a notification: at most
    // 71 cells; the first %s is a name of up to 30 cells, the second a time with its date.
    return wstaw(jezyk::tlumacz("Minal alarm '%s' na %s"), nazwa_przegapionego.c_str(), chwila_alarmu(moment).c_str());
  }
  // Translators: a missed alarm, on a row from column 10: at most 71 cells; %s is a time of day with its date.
  return wstaw(jezyk::tlumacz("Alarm na %s minal, gdy program nie dzialal"), chwila_alarmu(moment).c_str());
}

std::string nazwa_lub_budzik() { return nazwa_alarmu.empty() ? std::string("budzik") : nazwa_alarmu; }

std::string tytul_powiadomienia(const std::string& nazwa) { return nazwa.empty() ? std::string("budzik") : "budzik: " + nazwa; }

void pokaz_stary_alarm() {
  const std::int32_t byl = stary_alarm;
  odbierz_zapisy_zbioru();
  rysuj_stary_alarm(byl);
}
