// The alarm file's protocol, written once over the primitives each platform gives
// (console/plik/plik_platformy.h): what is checked and in which order, the lock beside the
// file and whose it is, the temporary file renamed over the old. The writer that runs
// it beside the flow is console/plik/pisarz.cpp.
#include "console/plik/plik.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <string>

#include "console/plik/plik_platformy.h"

namespace plik_platformy {
namespace {

// Set by a test between runs; read by the flow and the writer alike, and a read never
// waits for the protocol's lock, which a hung disk may hold.
std::atomic<Prymitywy*> podstawione{nullptr};
Prymitywy& prymitywy() {
  Prymitywy* p = podstawione.load();
  return p != nullptr ? *p : platformy();
}

// The temporary file a replacement of `cel` is written to: in the same directory, its
// name with a dot before and `koncowka` after, so it is hidden and never taken for the
// file itself.
std::string nazwa_tymczasowa(const std::string& cel, std::string_view koncowka) {
  const std::size_t ukosnik = cel.find_last_of("/\\");
  const std::size_t od = ukosnik == std::string::npos ? 0 : ukosnik + 1;
  std::string nazwa = cel.substr(0, od) + "." + cel.substr(od) + ".";
  nazwa += koncowka;
  return nazwa;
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

namespace konsola {

using namespace plik_platformy;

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

void porzuc_zapis() { plik_platformy::usun_tymczasowy(); }

}  // namespace konsola
