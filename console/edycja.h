// The field a number is typed into at a terminal, drawn by the program on its own
// screen: key codes in (as _getch gives them), the text as it stands out. It never
// holds more than its width, nor anything but printable characters.
#pragma once

#include <string>

class EdycjaWiersza {
 public:
  explicit EdycjaWiersza(int szerokosc) : szerokosc_(szerokosc < 0 ? 0 : static_cast<std::size_t>(szerokosc)) {}
  // One key code. True when it was an Enter on a field that holds something: the line
  // is then done. An Enter on an empty field is no line yet, as a read that skips
  // blanks keeps waiting.
  // Escape ends it too, with nothing taken: the user steps back (wstecz).
  bool klawisz(int kod);
  const std::string& tekst() const { return tekst_; }
  bool wstecz() const { return wstecz_; }
  void wyczysc() { tekst_.clear(); }

 private:
  std::size_t szerokosc_;
  std::string tekst_;
  bool drugi_kod_ = false;  // the next code is the second of a two-code key
  bool wstecz_ = false;
};
