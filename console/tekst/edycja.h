// The field a line is typed into at a terminal, drawn by the program on its own screen:
// key codes in (as konsola::klawisz_ze_znakiem gives them, a character past ASCII as
// klawisze::znak_unicode plus its code point), the text as it stands out, in UTF-8. It
// never takes more cells than its width, nor a control or format character, nor a mark
// with no character before it.
#pragma once

#include <string>

class EdycjaWiersza {
 public:
  explicit EdycjaWiersza(int szerokosc) : szerokosc_(szerokosc < 0 ? 0 : szerokosc) {}
  // One key code. True when it was an Enter on a field that holds something: the line
  // is then done. An Enter on an empty field is no line yet, as a read that skips
  // blanks keeps waiting.
  // Escape ends it too, with nothing taken: the user steps back (wstecz).
  bool klawisz(int kod);
  const std::string& tekst() const { return tekst_; }
  // The cells the text takes on the screen.
  int komorki() const { return komorki_; }
  bool wstecz() const { return wstecz_; }

 private:
  // Backspace: the last character, with the marks drawn on it.
  void usun_znak();
  // Ctrl+W: the blanks at the end, then the word before them.
  void usun_slowo();
  int szerokosc_;
  std::string tekst_;
  int komorki_ = 0;
  bool drugi_kod_ = false;  // the next code is the second of a two-code key
  bool wstecz_ = false;
};
