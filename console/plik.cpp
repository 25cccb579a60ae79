// The alarm file's protocol, written once over the primitives each platform gives
// (console/plik_platformy.h), and the one writer that makes every write beside the flow.
#include "console/plik.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <utility>

#include "console/platforma.h"
#include "console/plik_platformy.h"
#include "console/pobudka.h"

namespace plik_platformy {
namespace {

// Set by a test between runs; read by the flow and the writer alike, and a read never
// waits for the protocol's lock, which a hung disk may hold.
std::atomic<Prymitywy*> podstawione{nullptr};
Prymitywy& prymitywy() {
  Prymitywy* p = podstawione.load();
  return p != nullptr ? *p : platformy();
}

// What znajdz opened, let go with the scope.
struct Znaleziony {
  Prymitywy& p;
  Miejsce m;
  ~Znaleziony() { p.zamknij(m); }
};

// The lock beside the file, as this program holds it; kept here and nowhere else:
//   jest == false  nothing held (not yet written, or let go): the next write tries to
//                  take the lock
//   jest == true   held on the file `tozsamosc` names until the program ends or lets
//                  go; a lock file replaced under the same name is another file, which
//                  the next write must lock anew
// Another program's hold is never remembered: each write asks again.
struct Trzymana {
  bool jest = false;
  Uchwyt uchwyt = brak;
  Tozsamosc tozsamosc;
};
Trzymana trzymana;
// One protocol run at a time: the writer's thread, or a caller that writes itself.
std::mutex protokol;

void pusc(Prymitywy& p) {
  if (trzymana.jest) p.zamknij_blokade(trzymana.uchwyt);
  trzymana = {};
}

// Whether this program may write the file in `m`: it holds the lock beside it, or takes
// it now. Each path that goes ahead without a lock says why that is safe.
konsola::WynikZapisu wez_blokade(Prymitywy& p, const Miejsce& m) {
  const PlikBlokady b = p.otworz_blokade(m, nazwa_tymczasowa(m.nazwa, "lock"));
  switch (b.stan) {
    case Blokada::niedostepna:
      // No lock file, and none can be made: this process may not write the directory,
      // so the temporary file cannot be made there either and the write fails on its
      // own, saying why.
      return {};
    case Blokada::obca:
      // Another user's lock file in a shared directory is not theirs to hold our file
      // hostage with, nor ours to remove: the write goes ahead unlocked. No other
      // user's budzik can replace our file there either (the sticky bit).
      return {};
    case Blokada::zla: return {konsola::Zapis::zla_blokada, 0};
    case Blokada::otwarta: break;
  }
  if (trzymana.jest && b.tozsamosc == trzymana.tozsamosc) {
    p.zamknij_blokade(b.uchwyt);
    return {};  // ours already
  }
  long pid = 0;
  switch (p.zablokuj(b.uchwyt, pid)) {
    case Zamek::zajety:
      p.zamknij_blokade(b.uchwyt);
      return {konsola::Zapis::zajety, pid};
    case Zamek::niemozliwy:
      // A file system that keeps no locks (some network ones): refusing would leave the
      // alarm with nowhere to be stored, so the write goes ahead unlocked.
      p.zamknij_blokade(b.uchwyt);
      return {};
    case Zamek::wziety: break;
  }
  pusc(p);  // the file moved (a link changed): the old lock is let go
  trzymana = {true, b.uchwyt, b.tozsamosc};
  return {};
}

// Six characters no other writer is likely to pick; the name is created exclusively
// anyway, and taken again when it was not.
std::string losowa_koncowka() {
  static std::mt19937_64 los{std::random_device{}() ^
                             static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  static constexpr char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string koncowka(6, ' ');
  for (char& c : koncowka) c = znaki[los() % (sizeof znaki - 1)];
  return koncowka;
}

}  // namespace

void podstaw(Prymitywy* p) {
  std::lock_guard blokada(protokol);
  if (trzymana.jest) pusc(prymitywy());
  podstawione = p;
}

konsola::WynikZapisu zastap(Prymitywy& p, const char* nazwa, std::string_view tresc) {
  using konsola::Zapis;
  Znaleziony z{p, {}};
  Miejsce& m = z.m;
  const Zapis znaleziony = p.znajdz(nazwa, m);
  if (znaleziony != Zapis::udany) return {znaleziony, 0};
  if (m.obcy >= 0) return {Zapis::obcy_plik, 0};
  if (m.istnieje && !m.zwykly) return {Zapis::nie_plik, 0};
  if (m.istnieje) {
    const Zapis wolno = p.wolno_pisac(m);
    if (wolno != Zapis::udany) return {wolno, 0};
  }
  const konsola::WynikZapisu zamek = wez_blokade(p, m);
  if (zamek.stan != Zapis::udany) return zamek;

  // The new content goes to a file of our own beside the target, is flushed, and is
  // renamed over the old: a kill or power loss leaves the old number or the new, never
  // an empty file. The rename replaces whatever has the name by then, a link too,
  // without following it.
  std::string tymczasowy;
  Uchwyt plik = brak;
  bool zajeta = true;
  for (int proba = 0; proba < 100 && plik == brak && zajeta; ++proba) {
    tymczasowy = nazwa_tymczasowa(m.nazwa, losowa_koncowka());
    plik = p.utworz(m, tymczasowy, zajeta);
  }
  if (plik == brak) return {zajeta ? Zapis::blad : p.przyczyna(), 0};
  p.w_toku(m, tymczasowy.c_str());

  Zapis blad = Zapis::udany;
  const auto udane = [&](bool wynik) {
    if (!wynik && blad == Zapis::udany) blad = p.przyczyna();
    return wynik;
  };
  bool dobrze = udane(p.nadaj(plik, m));
  dobrze = dobrze && udane(p.zapisz(plik, tresc));
  dobrze = dobrze && udane(p.splucz(plik));
  dobrze = udane(p.zamknij_plik(plik)) && dobrze;
  dobrze = dobrze && udane(p.zamien(m, tymczasowy));
  if (!dobrze) p.usun(m, tymczasowy);
  p.w_toku(m, nullptr);
  if (!dobrze) return {blad == Zapis::udany ? Zapis::blad : blad, 0};
  p.splucz_katalog(m);
  return {};
}

}  // namespace plik_platformy

namespace {

using namespace plik_platformy;

// The writer beside the flow. Its states, kept here and nowhere else:
//   idle         nothing in `czeka`, `pisze` false: the thread sleeps on `praca`, with
//                no wake-up of its own
//   waiting      `czeka` holds the newest content handed over, not yet begun (or a
//                read back asked for, which any write replaces)
//   writing      `pisze`: the thread makes a write; `czeka` may hold the next one
//   results      `zakonczone` holds writes that ended, until the flow takes them
// Only the thread writes the file; the flow only hands over and takes results.
//
// What the thread touches, and nothing else: this Pisarz, under its mutex; the
// protocol above (the held lock, the primitives), under `protokol`; the platform's
// temporary-file slot (plik_platformy::usun_tymczasowy), through its atomics; a read of
// the file after a failure; and the flow's wake, which it signals once a result is in.
// It never draws, reads a key or touches the terminal, and it takes no signal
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
  std::deque<konsola::ZakonczonyZapis> zakonczone;
  bool budzi = false;  // `zakonczone` holds a result that woke the flow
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

    blokada.lock();
    p.zakonczone.push_back(std::move(wynik));
    p.pisze = false;
    // After the result is in, so the wait that takes the wake finds it; before the
    // write is told ended, so whoever waited for that end knows the flow is woken. A
    // read back alone that found the file as it was wakes no one: the flow takes it at
    // its next look.
    if (nowe) {
      p.budzi = true;
      pobudka::zasygnalizuj();
    }
    p.koniec.notify_all();
    blokada.unlock();
  }
}

}  // namespace

namespace konsola {

std::FILE* otworz_do_odczytu(const char* nazwa, long* obcy) {
  Prymitywy& p = prymitywy();
  Znaleziony z{p, {}};
  if (p.znajdz(nazwa, z.m) != Zapis::udany || !z.m.istnieje) return nullptr;
  if (z.m.obcy >= 0) {
    if (obcy != nullptr) *obcy = z.m.obcy;
    return nullptr;
  }
  return p.czytaj(z.m);
}

bool proces_trwa(long pid) { return plik_platformy::proces_trwa(pid); }

WynikZapisu zapisz_plik(const char* nazwa, std::string_view tresc) {
  std::lock_guard blokada(protokol);
  return zastap(prymitywy(), nazwa, tresc);
}

void zwolnij_plik() {
  std::lock_guard blokada(protokol);
  pusc(prymitywy());
}

namespace {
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

void zlec_zapis(const char* nazwa, std::string tresc) { zlec(nazwa, std::move(tresc), false); }
void zlec_sprawdzenie(const char* nazwa) { zlec(nazwa, {}, true); }

std::vector<ZakonczonyZapis> odbierz_zapisy() {
  Pisarz& p = pisarz();
  std::lock_guard blokada(p.m);
  std::vector<ZakonczonyZapis> wyniki(std::make_move_iterator(p.zakonczone.begin()),
                                      std::make_move_iterator(p.zakonczone.end()));
  p.zakonczone.clear();
  p.budzi = false;
  return wyniki;
}

bool zapis_trwa() {
  Pisarz& p = pisarz();
  std::lock_guard blokada(p.m);
  return p.pisze || p.czeka.has_value();
}

void porzuc_zapis() { plik_platformy::usun_tymczasowy(); }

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

// For the flow's waits: whether a write has ended that the flow has not taken, or a read
// back found the file changed.
bool czeka_wynik() {
  Pisarz& p = pisarz();
  std::lock_guard blokada(p.m);
  return p.budzi;
}

}  // namespace plik_platformy
