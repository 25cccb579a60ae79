// Turns the bytes a terminal sends into Windows console key codes. Pure: bytes and the
// time they arrived go in, key codes come out, so it is tested without a terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace klawisze {

// Windows console codes of the second half of two-code keys.
inline constexpr int prefiks_0 = 0;
inline constexpr int prefiks_224 = 224;
inline constexpr int gora = 72, dol = 80, lewo = 75, prawo = 77;
inline constexpr int home = 71, end = 79, pgup = 73, pgdn = 81, ins = 82, del = 83;
inline constexpr int f1 = 59;  // F1..F10 are 59..68 after a 0
inline constexpr int f11 = 133, f12 = 134;
inline constexpr int shift_tab = 15;
// Second code of a sequence nothing is known about. It is no menu letter, so such a
// key can never choose anything.
inline constexpr int nieznany = 255;
// One code for any character outside ASCII, as menus get it: it is no menu letter either.
inline constexpr int znak_spoza_ascii = 0xFFFD;
// A character outside ASCII as a line is typed with: this plus its code point. Past
// every key code, and never cut to one (_getch gives znak_spoza_ascii for it).
inline constexpr int znak_unicode = 0x1000000;

class Dekoder {
 public:
  // A lone Escape is only known to be one when nothing follows it for this long.
  static constexpr std::int64_t czas_escape_ms = 40;
  // A terminal's string reply (OSC, DCS) cut off by this much silence is dropped, and
  // keys after it read as keys again.
  static constexpr std::int64_t czas_napisu_ms = 500;

  void podaj(unsigned char bajt, std::int64_t teraz_ms);
  // A terminal whose character set is one byte a character (Latin-2): each byte past
  // ASCII is the character this gives (0 for none), not a piece of UTF-8. nullptr: UTF-8.
  void ustaw_zestaw(char32_t (*z_bajtu)(unsigned char)) { z_bajtu_ = z_bajtu; }
  // Ends a sequence that has waited too long for its next byte.
  void uplyw(std::int64_t teraz_ms);

  bool jest() const { return !kody_.empty(); }
  int wez();
  // A code taken with wez put back in front.
  void oddaj(int kod) { kody_.push_front(kod); }
  // What the terminal's replies said of it, whenever they came: its name and version
  // (XTVERSION's "DCS > | text ST"), and whether it answered a query for OSC 99 desktop
  // notifications.
  const std::string& wersja_terminala() const { return wersja_; }
  bool zna_osc99() const { return osc99_; }
  // How many such replies have come: a change says the terminal told more of itself.
  int przedstawienia() const { return przedstawienia_; }

  // Whether a started sequence waits for more bytes, and until when it may wait.
  bool czeka() const { return stan_ != Stan::zwykly; }
  std::int64_t termin_ms() const {
    const bool odpowiedz = stan_ == Stan::napis || stan_ == Stan::napis_escape || (stan_ == Stan::csi && odpowiedz_);
    return ostatni_ms_ + (odpowiedz ? czas_napisu_ms : czas_escape_ms);
  }

 private:
  // napis: inside a terminal's string (OSC, DCS, APC, PM, SOS), never a key, until its
  // terminator; napis_escape: an Escape inside it, which may start that terminator.
  enum class Stan { zwykly, escape, csi, ss3, utf8, napis, napis_escape };

  void zwykly(unsigned char bajt, std::int64_t teraz_ms);
  void zakoncz_csi(unsigned char koncowy);
  void zakoncz_ss3(unsigned char koncowy);
  void dwa(int pierwszy, int drugi);
  void nieznana();

  Stan stan_ = Stan::zwykly;
  std::int64_t ostatni_ms_ = 0;
  // CSI parameters: the first number, whether anything unusual came, and whether the
  // sequence is the Linux console's "ESC [ [" form.
  int parametr_ = 0;
  bool separator_ = false;
  bool dziwny_ = false;
  bool odpowiedz_ = false;  // a private marker first ("CSI ?", "CSI >"): a terminal's reply
  bool pierwszy_ = false;   // the next byte is the first after "CSI"
  bool linux_ = false;
  int utf8_brakuje_ = 0;
  char32_t utf8_znak_ = 0;
  char32_t utf8_najmniejszy_ = 0;
  char32_t (*z_bajtu_)(unsigned char) = nullptr;
  char napis_rodzaj_ = 0;  // ']' OSC, 'P' DCS, ...
  std::string napis_;      // its text, kept up to a bound
  std::string wersja_;
  bool osc99_ = false;
  int przedstawienia_ = 0;
  void koniec_napisu();
  std::deque<int> kody_;
};

}  // namespace klawisze
