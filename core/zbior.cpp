#include "core/zbior.h"

#include <cstdio>
#include <string>
#include <utility>

#include "console/jezyk.h"
#include "console/tekst/liczby.h"
#include "core/stan.h"

namespace {

// The file read a character at a time through C stdio: the program needs no C++
// streams, and so carries none of their weight.
class ZrodloPliku final : public ZrodloZnakow {
 public:
  explicit ZrodloPliku(std::FILE* plik) : plik_(plik) {}
  int podejrzyj() override {
    if (!ma_znak_) {
      const int c = std::fgetc(plik_);
      if (c == EOF) return -1;
      znak_ = c;
      ma_znak_ = true;
    }
    return znak_;
  }
  void pomin() override { ma_znak_ = false; }

 private:
  std::FILE* plik_;
  int znak_ = 0;
  bool ma_znak_ = false;
};

std::int32_t liczba_z(const std::string& tekst) {
  ZrodloTekstu zrodlo(tekst);
  return liczba_zbioru(zrodlo).value_or(0);
}

// What an ended write means for the state: whether a quit would lose the pending
// moment, what the file now holds, and whether it still holds an alarm the user has
// let go of. Only what the file really holds is ever told: after a failure the writer
// read it back, so a reset another budzik made, or an alarm it stored, is not taken
// for ours.
void przyjmij(const konsola::ZakonczonyZapis& z) {
  if (z.sprawdzenie) {
    // Read back alone: an alarm the file no longer holds is no longer told of.
    if (z.w_pliku) w_pliku = liczba_z(*z.w_pliku);
    if (stary_alarm != w_pliku) stary_alarm = 0;
    return;
  }
  wynik_zapisu = z.wynik;
  const std::int32_t wartosc = liczba_z(z.tresc);
  ostatni_zapis = wartosc;
  if (z.wynik.stan == konsola::Zapis::udany) {
    blad_zapisu = 0;
    w_pliku = wartosc;
    stary_alarm = 0;
    return;
  }
  blad_zapisu = 1;
  const std::int32_t przedtem = w_pliku;
  if (z.w_pliku) w_pliku = liczba_z(*z.w_pliku);
  if (wartosc == 0 && w_pliku != 0 && w_pliku == przedtem) stary_alarm = w_pliku;
  if (stary_alarm != w_pliku) stary_alarm = 0;
}

}  // namespace

void odczyt_zbioru_czasu() {
  long obcy = -1;
  std::FILE* plik = konsola::otworz_do_odczytu(nazwa_zbioru, &obcy);
  if (obcy >= 0) obcy_zbior = obcy;
  if (plik == nullptr) return;
  ZrodloPliku zrodlo(plik);
  const auto liczba = liczba_zbioru(zrodlo);
  const std::string nazwa = liczba ? nazwa_z_zbioru(zrodlo) : std::string();
  std::fclose(plik);
  if (liczba) {
    czas_alarmu = *liczba;
    nazwa_alarmu = nazwa;
  }
  w_pliku = liczba.value_or(0);
}

// The moment alone, as the file has always held it; a named alarm's name on the line
// after it, where a reader of the first number never looks.
void zapis_zbioru_czasu() {
  std::string tresc = std::to_string(czas_alarmu);
  if (czas_alarmu != 0 && !nazwa_alarmu.empty()) tresc += "\n" + nazwa_alarmu + "\n";
  konsola::zlec_zapis(nazwa_zbioru, std::move(tresc));
}

void sprawdz_zbior() { konsola::zlec_sprawdzenie(nazwa_zbioru); }

bool odbierz_zapisy_zbioru() {
  const auto zapisy = konsola::odbierz_zapisy();
  for (const auto& z : zapisy) przyjmij(z);
  return !zapisy.empty();
}

bool dokoncz_zapis(std::int64_t ms) {
  const bool skonczone = konsola::czekaj_na_zapisy(ms);
  odbierz_zapisy_zbioru();
  return skonczone;
}

bool alarm_niezapisany() { return blad_zapisu == 1 && czas_alarmu != 0 && ostatni_zapis == czas_alarmu; }

namespace {
// The other budzik that holds the file, by its process where the lock told it and only
// while that process runs: a number that names nothing, or someone else's process by
// now, is no help.
std::string inny_budzik(const konsola::WynikZapisu& wynik) {
  return konsola::proces_trwa(wynik.pid) ? wstaw(jezyk::tlumacz("inny budzik (pid %ld)"), wynik.pid)
                                         : std::string(jezyk::tlumacz("inny budzik"));
}
}  // namespace

std::string powod_niezachowania(const konsola::WynikZapisu& wynik) {
  // The holder has ended since: the file is free, but this alarm never reached it.
  if (wynik.stan == konsola::Zapis::zajety && wynik.pid > 0 && !konsola::proces_trwa(wynik.pid)) {
    return jezyk::tlumacz("zapisywal go inny budzik, gdy alarm ustawiono");
  }
  return powod(wynik);
}

std::string ostrzezenie_niezapisanego(const konsola::WynikZapisu& wynik) {
  switch (wynik.stan) {
    case konsola::Zapis::zajety:
      return wstaw(jezyk::tlumacz("Plik zajety: %s - alarm nie przetrwa wyjscia (P)"), inny_budzik(wynik).c_str());
    case konsola::Zapis::obce_dowiazanie:
      return jezyk::tlumacz("Obce dowiazanie czas_alarmu.txt - alarm nie przetrwa wyjscia (P)");
    default: return jezyk::tlumacz("Nie mozna zapisac czas_alarmu.txt - alarm nie przetrwa wyjscia (P)");
  }
}

std::string powod(const konsola::WynikZapisu& wynik) {
  switch (wynik.stan) {
    case konsola::Zapis::udany: return {};
    case konsola::Zapis::zajety: return wstaw(jezyk::tlumacz("zapisuje go %s"), inny_budzik(wynik).c_str());
    case konsola::Zapis::obce_dowiazanie: return jezyk::tlumacz("obce dowiazanie w katalogu wspolnym");
    case konsola::Zapis::obcy_plik: return jezyk::tlumacz("plik innego uzytkownika w katalogu wspolnym");
    case konsola::Zapis::zla_blokada:
      return jezyk::tlumacz("plik blokady .czas_alarmu.txt.lock nie jest zwyklym plikiem");
    case konsola::Zapis::nie_plik: return jezyk::tlumacz("to nie jest zwykly plik");
    case konsola::Zapis::brak_prawa: return jezyk::tlumacz("brak prawa zapisu");
    case konsola::Zapis::brak_miejsca: return jezyk::tlumacz("brak miejsca na dysku");
    case konsola::Zapis::blad: break;
  }
  return jezyk::tlumacz("blad zapisu");
}
