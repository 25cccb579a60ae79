// What became of a write of the alarm-time file: the word the platform's primitives
// and the writer above them share, kept below both so neither reaches into the other.
#pragma once

namespace konsola {

// What became of a write of the alarm-time file.
enum class Zapis {
  udany,
  zajety,           // another running budzik writes this file
  obce_dowiazanie,  // a link someone else planted in a shared directory: not followed
  obcy_plik,        // a file another user left in a shared directory: not replaced
  zla_blokada,      // the lock file beside it cannot serve (a link, a pipe, a directory)
  nie_plik,         // a directory, a pipe, a device, links in a circle
  brak_prawa,       // a read-only file or directory
  brak_miejsca,     // a full disk or quota
  blad,             // anything else the system refused
};
struct WynikZapisu {
  Zapis stan = Zapis::udany;
  long pid = 0;  // with zajety: the other program's process id, 0 when not known
};

}  // namespace konsola
