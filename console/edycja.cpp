#include "console/edycja.h"

bool EdycjaWiersza::klawisz(int kod) {
  if (drugi_kod_) {
    drugi_kod_ = false;  // arrows, function keys: nothing to edit with here
    return false;
  }
  switch (kod) {
    case 0:
    case 224:
      drugi_kod_ = true;
      return false;
    case '\r':
    case '\n':
      return !tekst_.empty();
    case 27:  // Escape, alone (the key decoder tells it from a sequence)
      tekst_.clear();
      wstecz_ = true;
      return true;
    case 8:    // Backspace on a Windows console
    case 127:  // and on most terminals
      if (!tekst_.empty()) tekst_.pop_back();
      return false;
    case 21:  // Ctrl+U: the whole field, as a terminal's line editing has it
    case 23:  // Ctrl+W: the last word, and a field holds one
      tekst_.clear();
      return false;
    default:
      break;
  }
  // Printable characters as typed, letters too (they read as no number, as ever);
  // other control keys do nothing. What would pass the screen's edge is dropped.
  if (kod >= 32 && kod < 127 && tekst_.size() < szerokosc_) tekst_ += static_cast<char>(kod);
  return false;
}
