// The one writer that makes every write of the alarm file beside the flow, over the
// protocol of console/plik/plik.cpp, and hands each result back (console/plik/oddanie.h).
#include "console/plik/pisarz.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "console/plik/oddanie.h"
#include "console/platforma.h"
#include "console/plik/plik.h"
#include "console/plik/plik_platformy.h"
#include "console/pobudka.h"

namespace {

// The writer beside the flow. Its states, kept here and nowhere else:
//   idle         nothing in `czeka`, `pisze` false: the thread sleeps on `praca`, with
//                no wake-up of its own
//   waiting      `czeka` holds the newest content handed over, not yet begun (or a
//                read back asked for, which any write replaces)
//   writing      `pisze`: the thread makes a write; `czeka` may hold the next one
//   results      `wyniki` holds writes that ended, until the flow takes them
// Only the thread writes the file; the flow only hands over and takes results. A
// result is in `wyniki` before `pisze` is cleared: a write not under way has its
// result there.
//
// What the thread touches, and nothing else: this Pisarz, under its mutex (`wyniki`
// under its own); the protocol (the held lock, the primitives), under the protocol's
// lock; the cleanup table's slot for its temporary file (console/plik/sprzatanie.h); a read
// of the file after a failure; and the flow's wake, which `wyniki` signals. It never
// draws, reads a key or touches the terminal, and it takes no signal
// (platforma::watek_obok).
struct Pisarz {
  std::mutex m;
  std::condition_variable praca;
  std::condition_variable koniec;
  bool ruszyl = false;
  struct Zlecenie {
    std::string nazwa;
    std::string tresc;
    bool sprawdzenie;  // a read back alone, no write
  };
  std::optional<Zlecenie> czeka;
  bool pisze = false;
  Oddanie<konsola::ZakonczonyZapis> wyniki{pobudka::zasygnalizuj};
  // What the file held at the writer's last read back (the thread's own): a read back
  // alone that finds the same wakes no one.
  std::optional<std::string> przeczytane;
};
Pisarz& pisarz() {
  // Never destroyed: a quit that gave up waiting for a hung disk leaves the thread
  // waiting as the process ends.
  static Pisarz* p = new Pisarz;
  return *p;
}

// What the file holds after a failed write, so what the screens say of it is true: the
// first few bytes are all the number needs.
std::optional<std::string> przeczytaj(const char* nazwa) {
  std::FILE* plik = konsola::otworz_do_odczytu(nazwa);
  if (plik == nullptr) return std::nullopt;
  char bufor[256];
  const std::size_t n = std::fread(bufor, 1, sizeof bufor, plik);
  const bool blad = std::ferror(plik) != 0;
  std::fclose(plik);
  if (blad) return std::nullopt;
  return std::string(bufor, n);
}

void pracuj() {
  Pisarz& p = pisarz();
  for (;;) {
    std::unique_lock blokada(p.m);
    p.praca.wait(blokada, [&p] { return p.czeka.has_value(); });
    const Pisarz::Zlecenie z = std::move(*p.czeka);
    p.czeka.reset();
    p.pisze = true;
    blokada.unlock();

    konsola::ZakonczonyZapis wynik;
    wynik.sprawdzenie = z.sprawdzenie;
    if (!z.sprawdzenie) {
      wynik.tresc = z.tresc;
      wynik.wynik = konsola::zapisz_plik(z.nazwa.c_str(), z.tresc);
    }
    bool nowe = !z.sprawdzenie;
    if (z.sprawdzenie || wynik.wynik.stan != konsola::Zapis::udany) {
      wynik.w_pliku = przeczytaj(z.nazwa.c_str());
      nowe = nowe || wynik.w_pliku != p.przeczytane;
      p.przeczytane = wynik.w_pliku;
    }

    // The result in and the flow woken before the write is told ended, so whoever
    // waited for that end knows the flow is woken. A read back alone that found the
    // file as it was wakes no one: the flow takes it at its next look.
    p.wyniki.oddaj(std::move(wynik), nowe);
    blokada.lock();
    p.pisze = false;
    p.koniec.notify_all();
  }
}

void zlec(const char* nazwa, std::string tresc, bool sprawdzenie) {
  {
    Pisarz& p = pisarz();
    std::lock_guard blokada(p.m);
    if (sprawdzenie && (p.pisze || p.czeka.has_value())) return;
    p.czeka = Pisarz::Zlecenie{nazwa, std::move(tresc), sprawdzenie};
    if (!p.ruszyl) {
      platforma::watek_obok(pracuj);
      p.ruszyl = true;
    }
    p.praca.notify_one();
  }
  platforma::zapis_zlecony();
}

}  // namespace

namespace konsola {

void zlec_zapis(const char* nazwa, std::string tresc) { zlec(nazwa, std::move(tresc), false); }
void zlec_sprawdzenie(const char* nazwa) { zlec(nazwa, {}, true); }

std::vector<ZakonczonyZapis> odbierz_zapisy() { return pisarz().wyniki.odbierz(); }

bool zapis_trwa() {
  Pisarz& p = pisarz();
  std::lock_guard blokada(p.m);
  return p.pisze || p.czeka.has_value();
}

bool czekaj_na_zapisy(std::int64_t ms) {
  Pisarz& p = pisarz();
  std::unique_lock blokada(p.m);
  const auto skonczone = [&p] { return !p.pisze && !p.czeka.has_value(); };
  if (ms < 0) {
    p.koniec.wait(blokada, skonczone);
    return true;
  }
  return p.koniec.wait_for(blokada, std::chrono::milliseconds(ms), skonczone);
}

}  // namespace konsola

namespace plik_platformy {

bool czeka_wynik() { return pisarz().wyniki.czeka(); }

}  // namespace plik_platformy
