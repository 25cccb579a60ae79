// The alarm entry: the mode chosen, then hours and minutes typed and judged (core/wpis_czasu.h)
// until a moment is taken.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/ekran.h"
#include "console/jezyk.h"
#include "console/konsola.h"
#include "console/tekst/znaki.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "core/wpis_czasu.h"
#include "core/zbior.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

namespace {

// Refusals are told on a row no layout of the entry uses, until the entry is taken.
constexpr int wiersz_odmowy = 7;
void pokaz_odmowe(const Ocena* ocena) {
  wyczysc_xy(10, wiersz_odmowy, 71);
  if (ocena != nullptr) pisz_xy(10, wiersz_odmowy, powod_odmowy(*ocena));
}

// What became of a prompt: taken, Escape, or the end of standard input.
enum class Wpisane { jest, wstecz, koniec };

// A prompt's line: its label at (10, wiersz), the field right after it, whatever its
// language. `gotowy`: the text typed with the hours, shown there and taken at once.
std::optional<std::string> zapytaj(const char* zacheta, int wiersz, Wpisane& wpisane,
                                   std::optional<std::string_view> gotowy = std::nullopt) {
  wyczysc_xy(10, wiersz, 71);  // to the right edge, where a long field may have reached
  pisz_xy(10, wiersz, zacheta);
  const konsola::Wiersz w = konsola::czytaj_wiersz(10 + static_cast<int>(dlugosc_utf8(zacheta)), wiersz, gotowy);
  switch (w.stan) {
    case konsola::Wiersz::Stan::jest: return w.tekst;
    case konsola::Wiersz::Stan::wstecz: wpisane = Wpisane::wstecz; break;
    case konsola::Wiersz::Stan::koniec:
      wejscie_zakonczone();
      wpisane = Wpisane::koniec;
      break;
  }
  return std::nullopt;
}

// Translators: the hours prompt, the field after it on the same row: at most 20 cells.
const char* zacheta_godzin() { return jezyk::tlumacz("godz "); }
// Translators: the minutes prompt, the field after it on the same row: at most 20 cells.
const char* zacheta_minut() { return jezyk::tlumacz("min "); }

// The entry in the mode chosen, until a moment is taken, the user steps back with
// Escape, or standard input gives out. Each line typed goes to the judge whole: hours
// alone ask for the minutes; a whole time typed at the hours prompt fills both fields,
// the minutes prompt drawn and taking its part of the line without a wait. A refusal
// says why on row 7: of the hours or of the minutes on their own line, that prompt
// asks again; of a line holding both, or of the moment they name, the whole entry.
Wpisane wpis_w_trybie() {
  konsola::tytul("budzik");
  std::optional<Ocena> odmowa;
  for (;;) {
    konsola::cls();
    // Translators: the entry screen's row 10 from column 10 (the mode chosen): at most 71 cells each.
    pisz_xy(10, 10, sterownik_czas == 1 ? jezyk::tlumacz("DO DANEJ GODZINY") : jezyk::tlumacz("O DANY CZAS"));
    // Translators: row 3 from column 10: at most 40 cells.
    pisz_xy(10, 3, jezyk::tlumacz("Podaj czas alarmu "));
    pokaz_odmowe(odmowa ? &*odmowa : nullptr);
    pokaz_stary_alarm();
    Wpisane wpisane = Wpisane::jest;
    Ocena ocena;
    for (;;) {
      const std::optional<std::string> linia = zapytaj(zacheta_godzin(), 4, wpisane);
      if (!linia) return wpisane;
      ocena = ocen_wiersz_godzin(sterownik_czas, *linia);
      if (ocena.powod == Odmowa::brak || ocena.minuty_w_wierszu) break;
      pokaz_odmowe(&ocena);  // the hours alone refused: asked again
    }
    godz_alarm = ocena.godziny;
    if (ocena.minuty_w_wierszu) {
      // The minutes typed with the hours answer their own prompt.
      if (!zapytaj(zacheta_minut(), 5, wpisane, ocena.tekst_minut)) return wpisane;
    } else if (ocena.minuty_potrzebne) {
      for (bool ponownie = false;; ponownie = true) {
        if (ponownie) {
          // Asked again, the minutes come with the hours shown as they were read.
          wyczysc_xy(10, 4, 71);
          pisz_xy(10, 4, zacheta_godzin() + std::to_string(godz_alarm));
        }
        const std::optional<std::string> linia = zapytaj(zacheta_minut(), 5, wpisane);
        if (!linia) return wpisane;
        ocena = ocen_wiersz_minut(sterownik_czas, godz_alarm, *linia);
        // Minutes refused on their own line: only they are asked again; a moment refused
        // (past 2038, skipped by the clock), the whole entry.
        if (ocena.powod != Odmowa::zle_minuty && ocena.powod != Odmowa::nie_minuty) break;
        pokaz_odmowe(&ocena);
      }
    }
    if (ocena.powod == Odmowa::brak) {
      godz_alarm = ocena.godziny;
      min_alarm = ocena.minuty;
      podwojna_godzina = ocena.podwojna ? dolne_32(ocena.moment) : 0;
      alarm_ustawiony(dolne_32(ocena.moment));
      return Wpisane::jest;
    }
    odmowa = ocena;
  }
}

}  // namespace

bool ustaw_alarm() {
  // Escape steps back one screen: from a prompt to the mode menu, from there to the
  // start menu.
  for (;;) {
    if (!co_zrobic_6()) return false;
    if (wpis_w_trybie() != Wpisane::wstecz) return true;
  }
}
