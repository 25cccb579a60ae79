// What each platform gives the alarm file's protocol (console/plik/plik.cpp): a few
// primitives over the platform's own calls. The protocol itself (what is checked, in
// which order, what is locked, what a failure leaves) lives there once. Nothing outside
// console/ includes this, but for the tests, which give the protocol primitives of
// their own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/plik/wynik_zapisu.h"

namespace plik_platformy {

// A handle the platform gives out: a descriptor, a HANDLE. brak for none.
using Uchwyt = std::intptr_t;
inline constexpr Uchwyt brak = -1;

// Where a name finally leads: the directory that holds the file (the platform's handle,
// or brak where names are whole paths) and the file's own name in it, with what stands
// there now.
struct Miejsce {
  Uchwyt katalog = brak;
  std::string nazwa;
  bool istnieje = false;
  bool zwykly = false;
  long obcy = -1;  // a file another user left in a shared directory: that user's id
  // The file's owner, group and mode where the platform keeps them.
  std::uint64_t wlasciciel = 0;
  std::uint64_t grupa = 0;
  std::uint32_t tryb = 0;
};

// What makes a file itself, whatever its name: two files with one name at different
// times are two files.
struct Tozsamosc {
  std::uint64_t urzadzenie = 0;
  std::uint64_t wezel = 0;
  bool operator==(const Tozsamosc&) const = default;
};

// The lock file beside the alarm file, as opening it found it.
enum class Blokada {
  otwarta,     // a plain file of ours or the directory owner's, open: it may be locked
  obca,        // another user's, in a shared directory: not honoured (never opened)
  niedostepna, // none there, and none can be made (a directory this process may not write)
  zla,         // something that cannot serve: a link, a pipe, a directory, unreadable
};
struct PlikBlokady {
  Blokada stan = Blokada::niedostepna;
  Uchwyt uchwyt = brak;
  Tozsamosc tozsamosc;
};
// What opening it found, with nothing left open.
inline PlikBlokady bez_pliku(Blokada stan) {
  PlikBlokady b;
  b.stan = stan;
  return b;
}
// What locking an open lock file came to.
enum class Zamek {
  wziety,     // ours now, with our process id written in it
  zajety,     // another process holds it
  niemozliwy, // the file system keeps no locks
};

class Prymitywy {
 public:
  virtual ~Prymitywy() = default;
  // Follows `nazwa` link by link to what it finally stands for, by the platform's rule
  // for links; udany, or why it cannot be followed.
  virtual konsola::Zapis znajdz(const char* nazwa, Miejsce& m) = 0;
  // Lets go of what znajdz opened. Harmless to call again.
  virtual void zamknij(Miejsce& m) = 0;
  // The file for reading, without ever waiting; null for anything but a regular file.
  virtual std::FILE* czytaj(const Miejsce& m) = 0;
  // Whether this process may write the existing file (a read-only one stays as it is,
  // though the directory would let a rename replace it): udany, or why not.
  virtual konsola::Zapis wolno_pisac(const Miejsce& m) = 0;

  virtual PlikBlokady otworz_blokade(const Miejsce& m, const std::string& nazwa) = 0;
  // Tries the lock without waiting. zajety gives the holder's process id as it wrote
  // it (0 when it cannot be read).
  virtual Zamek zablokuj(Uchwyt blokada, long& pid) = 0;
  virtual void zamknij_blokade(Uchwyt blokada) = 0;

  // A new file `nazwa` in the directory, created only where nothing has that name (no
  // file, no link); brak otherwise, with `zajeta` saying whether the name was taken.
  // Private while it is made when it replaces a file, else the mode any new file gets.
  virtual Uchwyt utworz(const Miejsce& m, const std::string& nazwa, bool& zajeta) = 0;
  // The new file given the owner and mode the file it replaces had (or, made by root in
  // another user's directory, that user): the owner first, since a change of owner
  // clears set-id bits the mode then puts back.
  virtual bool nadaj(Uchwyt plik, const Miejsce& m) = 0;
  virtual bool zapisz(Uchwyt plik, std::string_view tresc) = 0;
  virtual bool splucz(Uchwyt plik) = 0;
  virtual bool zamknij_plik(Uchwyt plik) = 0;
  // The file `tymczasowy` renamed over the target in one step.
  virtual bool zamien(const Miejsce& m, const std::string& tymczasowy) = 0;
  virtual void usun(const Miejsce& m, const std::string& tymczasowy) = 0;
  // The directory flushed, so the rename itself lasts.
  virtual void splucz_katalog(const Miejsce& m) = 0;
  // Why the last call above failed, asked on the thread that made it, right after it.
  virtual konsola::Zapis przyczyna() = 0;
  // The temporary file a write is making, for a signal that ends the process meanwhile
  // to remove (usun_tymczasowy); nullptr when there is none.
  virtual void w_toku(const Miejsce& m, const char* tymczasowy) = 0;
};

// Removes the temporary file of the platform's write under way, if any: a signal or a
// console event that ends the process, or a quit that gives up on a hung writer, leaves
// the old file and nothing beside it. Async-signal-safe and safe from any thread.
void usun_tymczasowy();

// Whether the process `pid` still runs (konsola::proces_trwa). Never waits.
bool proces_trwa(long pid);

// The platform's own.
Prymitywy& platformy();

// The primitives the writer and the reads use from now on (the platform's own when
// nullptr): for the tests.
void podstaw(Prymitywy* p);

// The protocol over given primitives, as konsola::zapisz_plik runs it.
konsola::WynikZapisu zastap(Prymitywy& p, const char* nazwa, std::string_view tresc);

// For the seam's waits: whether a write has ended that the flow has not taken.
bool czeka_wynik();

}  // namespace plik_platformy
