#include "core/zbior.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "console/liczby.h"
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

// The one write that may run beside the flow. Only its own thread and this pair touch
// `wynik`; the alarm state is changed in the flow alone, when the result is taken in.
struct WTle {
  std::mutex m;
  std::condition_variable skonczony;
  std::thread watek;
  bool trwa = false;
  bool do_odebrania = false;
  std::int32_t wartosc = 0;
  konsola::WynikZapisu wynik;
};
WTle& w_tle() {
  // Never destroyed: a quit that gave up waiting for a hung disk leaves its thread
  // running as the process ends.
  static WTle* w = new WTle;
  return *w;
}

// What a write's result means for the state: whether a quit would lose the pending
// moment, what the file now holds, and whether it still holds an alarm the user has
// let go of.
void przyjmij(std::int32_t wartosc, const konsola::WynikZapisu& wynik) {
  wynik_zapisu = wynik;
  blad_zapisu = wynik.stan == konsola::Zapis::udany ? 0 : 1;
  if (blad_zapisu == 0) {
    w_pliku = wartosc;
    stary_alarm = 0;
  } else if (wartosc == 0 && w_pliku > 0) {
    stary_alarm = w_pliku;
  }
}

void odbierz() {
  WTle& w = w_tle();
  std::unique_lock blokada(w.m);
  if (!w.do_odebrania || w.trwa) return;
  w.do_odebrania = false;
  blokada.unlock();
  if (w.watek.joinable()) w.watek.join();
  przyjmij(w.wartosc, w.wynik);
}

}  // namespace

void odczyt_zbioru_czasu() {
  std::FILE* plik = konsola::otworz_do_odczytu(nazwa_zbioru);
  if (plik == nullptr) return;
  ZrodloPliku zrodlo(plik);
  const auto liczba = liczba_zbioru(zrodlo);
  std::fclose(plik);
  if (liczba) czas_alarmu = *liczba;
  w_pliku = liczba.value_or(0);
}

void zapis_zbioru_czasu() {
  // After a write still under way, never before it: the file ends holding this one.
  dokoncz_zapis(-1);
  przyjmij(czas_alarmu, konsola::zapisz_plik(nazwa_zbioru, std::to_string(czas_alarmu)));
}

void zapis_zbioru_czasu_w_tle() {
  dokoncz_zapis(-1);
  WTle& w = w_tle();
  std::lock_guard blokada(w.m);
  w.trwa = true;
  w.do_odebrania = true;
  w.wartosc = czas_alarmu;
  w.watek = std::thread([&w] {
    const konsola::WynikZapisu wynik = konsola::zapisz_plik(nazwa_zbioru, std::to_string(w.wartosc));
    std::lock_guard koniec(w.m);
    w.wynik = wynik;
    w.trwa = false;
    w.skonczony.notify_all();
  });
}

bool zapis_w_toku() {
  WTle& w = w_tle();
  {
    std::lock_guard blokada(w.m);
    if (w.trwa) return true;
  }
  odbierz();
  return false;
}

bool dokoncz_zapis(std::int64_t ms) {
  WTle& w = w_tle();
  {
    std::unique_lock blokada(w.m);
    const auto skonczone = [&w] { return !w.trwa; };
    if (ms < 0) {
      w.skonczony.wait(blokada, skonczone);
    } else if (!w.skonczony.wait_for(blokada, std::chrono::milliseconds(ms), skonczone)) {
      return false;
    }
  }
  odbierz();
  return true;
}

std::string powod(const konsola::WynikZapisu& wynik) {
  switch (wynik.stan) {
    case konsola::Zapis::udany: return {};
    case konsola::Zapis::zajety:
      return wynik.pid > 0 ? "zapisuje go inny budzik (pid " + std::to_string(wynik.pid) + ")"
                           : "zapisuje go inny budzik";
    case konsola::Zapis::obce_dowiazanie: return "obce dowiazanie w katalogu wspolnym";
    case konsola::Zapis::nie_plik: return "to nie jest zwykly plik";
    case konsola::Zapis::brak_prawa: return "brak prawa zapisu";
    case konsola::Zapis::brak_miejsca: return "brak miejsca na dysku";
    case konsola::Zapis::blad: break;
  }
  return "blad zapisu";
}
