#include "screens/duze_cyfry.h"

#include <string>

#include "console/ekran.h"
#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/tekst/siatka.h"
#include "core/stan.h"
#include "core/zegar.h"

namespace {

// The time left in big digits, readable across the room: five rows high in rows 17 to
// 21, which no other line of the countdown or its menus uses, centred in the 80
// columns and, on a wider terminal, on its width. Each glyph three cells wide, every cell drawn twice as wide; block
// characters where the terminal's character set has them, "#" where not.
constexpr int duze_od_wiersza = 17;
constexpr int duze_wierszy = 5;
constexpr const char* ksztalty[11][duze_wierszy] = {
    {"###", "# #", "# #", "# #", "###"}, {"  #", "  #", "  #", "  #", "  #"}, {"###", "  #", "###", "#  ", "###"},
    {"###", "  #", "###", "  #", "###"}, {"# #", "# #", "###", "  #", "  #"}, {"###", "#  ", "###", "  #", "###"},
    {"###", "#  ", "###", "# #", "###"}, {"###", "  #", "  #", "  #", "  #"}, {"###", "# #", "###", "# #", "###"},
    {"###", "# #", "###", "  #", "###"}, {" ", "#", " ", "#", " "},  // the colon
};
const char* const* ksztalt(char c) { return ksztalty[c == ':' ? 10 : c - '0']; }
// Columns a character takes, the blank after it included.
int kolumny_duzego(char c) { return c == ':' ? 4 : 8; }
int szerokosc_duzych(const std::string& tekst) {
  int w = -2;  // no blank after the last
  for (const char c : tekst) w += kolumny_duzego(c);
  return w;
}
int kolumna_duzych(const std::string& tekst) { return (Siatka::kolumny - szerokosc_duzych(tekst)) / 2 + 1; }

void wyczysc_duze() {
  if (duze_s.empty()) return;
  const int kolumna = kolumna_duzych(duze_s);
  for (int w = 0; w < duze_wierszy; ++w) wyczysc_xy(kolumna, duze_od_wiersza + w, szerokosc_duzych(duze_s));
  duze_s.clear();
}

}  // namespace

void pokaz_duze() {
  if (duze_cyfry == 0) return;
  const std::string tekst = zegarowo(godz_0, min_0, sek_0);
  // Drawn whole or not at all: never cut by a terminal too narrow or too low for it, and
  // drawn again once it has grown.
  const konsola::Rozmiar r = konsola::rozmiar();
  const int kolumna = kolumna_duzych(tekst);
  const bool miesci = tekst.find('-') == std::string::npos && kolumna >= 1 &&
                      r.kolumny >= kolumna + szerokosc_duzych(tekst) - 1 &&
                      r.wiersze >= duze_od_wiersza + duze_wierszy - 1;
  if (!miesci || duze_s.size() != tekst.size()) wyczysc_duze();
  if (!miesci) return;
  const std::string blok = jezyk::da_sie_pokazac("\u2588") ? "\u2588\u2588" : "##";
  int x = kolumna;
  for (std::size_t i = 0; i < tekst.size(); x += kolumny_duzego(tekst[i]), ++i) {
    // Only a character that changed: a second's bytes stay few.
    if (i < duze_s.size() && duze_s[i] == tekst[i]) continue;
    // Within a glyph, only the cells that differ from the one it replaces.
    const bool byl = i < duze_s.size();
    for (int w = 0; w < duze_wierszy; ++w) {
      const std::string nowy = ksztalt(tekst[i])[w];
      const std::string stary = byl ? ksztalt(duze_s[i])[w] : std::string(nowy.size(), '?');
      std::size_t od = 0;
      std::size_t do_ = nowy.size();
      while (od < do_ && nowy[od] == stary[od]) ++od;
      while (do_ > od && nowy[do_ - 1] == stary[do_ - 1]) --do_;
      if (od == do_) continue;
      std::string wiersz;
      for (std::size_t k = od; k < do_; ++k) wiersz += nowy[k] == '#' ? blok : "  ";
      pisz_xy(x + 2 * static_cast<int>(od), duze_od_wiersza + w, wiersz);
    }
  }
  duze_s = tekst;
}

void nowy_ekran_duzych() {
  konsola::srodkuj_wiersze(duze_od_wiersza - 1, duze_od_wiersza - 1 + duze_wierszy);
  duze_s.clear();  // the screen was cleared
}
