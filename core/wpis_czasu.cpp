#include "core/wpis_czasu.h"

#include <algorithm>

#include "console/jezyk.h"
#include "console/tekst/zakres32.h"
#include "console/tekst/znaki.h"
#include "core/czas_tekstu.h"
#include "core/zegar.h"

namespace {

using Forma = OdczytanyCzas::Forma;
using Blad = OdczytanyCzas::Blad;

// What was typed, as a reason names it: blanks around it dropped, through the gate every
// text to the terminal passes (whole characters, no control or format character), and
// held to 17 cells, so the reason's other words fit its row.
std::string wpisane(std::string_view linia) {
  const auto od = linia.find_first_not_of(" \t\r\n");
  if (od == std::string_view::npos) return {};
  linia = linia.substr(od, linia.find_last_not_of(" \t\r\n") - od + 1);
  constexpr int najwiecej = 17;
  std::string wynik;
  int komorek = 0;
  for (const char32_t z : z_utf8(do_pokazania(linia))) {
    const int szerokosc = szerokosc_znaku(z);
    if (komorek + szerokosc > najwiecej) return wynik + "...";
    komorek += szerokosc;
    dopisz_utf8(wynik, z);
  }
  return wynik;
}

// A refusal as its mode tells it: a length's hours and forms are a length's.
Odmowa w_trybie(std::int32_t tryb, Odmowa odmowa) {
  if (tryb != 2) return odmowa;
  if (odmowa == Odmowa::ujemne_godziny) return Odmowa::ujemna_dlugosc;
  if (odmowa == Odmowa::nie_czas) return Odmowa::nie_dlugosc;
  return odmowa;
}

std::int32_t do_32(std::int64_t w) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(w, najmniej_32, najwiecej_32)); }

// Hours and minutes (and seconds, of a length), and the moment they name now.
void ocen_moment(std::int32_t tryb, std::int64_t godziny, std::int64_t minuty, std::int64_t sekundy, Ocena& o) {
  o.godziny = do_32(godziny);
  o.minuty = do_32(minuty);
  if (godziny < 0) {
    o.powod = Odmowa::ujemne_godziny;
    return;
  }
  if (minuty < 0 || minuty > 59) {
    o.powod = Odmowa::zle_minuty;
    return;
  }
  const Wyliczony w = wylicz_moment(tryb, godziny, minuty, sekundy);
  o.moment = w.moment;
  // With the clock itself past the limit no moment can be set: that is the clock's
  // doing, not the hours'.
  if (!miesci_sie_w_32(w.moment)) {
    o.powod = miesci_sie_w_32(czas_teraz()) ? Odmowa::za_daleko : Odmowa::zegar_po_2038;
  } else if (w.rodzaj == ZLokalnego::Rodzaj::luka) {
    o.powod = w.cala_doba ? Odmowa::doba : Odmowa::luka;
  }
  o.podwojna = w.rodzaj == ZLokalnego::Rodzaj::dwa;
}

// A whole time as it was read; `same_godziny`: what hours alone are (minutes asked for
// at a prompt, the hour itself after -d, no unit after -o).
enum class SameGodziny { pytaj_minuty, pelna_godzina };

Ocena ocen(std::int32_t tryb, const OdczytanyCzas& c, std::string_view linia, SameGodziny same) {
  Ocena o;
  o.wpisane = wpisane(linia);
  o.minuty_w_wierszu = c.minuty_w_wierszu;
  o.tekst_minut = c.tekst_minut;
  o.separator = c.separator;
  o.godziny = do_32(c.godziny);
  o.minuty = do_32(c.minuty);
  switch (c.blad) {
    case Blad::brak: break;
    case Blad::ujemne: o.powod = Odmowa::ujemne_godziny; break;
    case Blad::za_duze: o.powod = Odmowa::za_daleko; break;
    case Blad::jedna_cyfra: o.powod = Odmowa::jedna_cyfra; break;
    case Blad::tygodnie: o.powod = Odmowa::tygodnie; break;
  }
  if (o.powod == Odmowa::brak) {
    switch (c.forma) {
      case Forma::brak:
      case Forma::nie_czas: o.powod = Odmowa::nie_czas; break;
      case Forma::godziny:
        if (same == SameGodziny::pytaj_minuty) {
          o.minuty_potrzebne = true;
        } else if (tryb == 2) {
          o.powod = Odmowa::bez_jednostki;
        } else {
          ocen_moment(tryb, c.godziny, 0, 0, o);
        }
        break;
      case Forma::godziny_minuty:
        if (c.pora == '\0') {
          ocen_moment(tryb, c.godziny, c.minuty, 0, o);
          break;
        }
        [[fallthrough]];
      case Forma::pora:
        if (tryb == 2) {
          o.powod = Odmowa::pora_za_czas;
        } else if (c.godziny < 1 || c.godziny > 12) {
          o.powod = Odmowa::zla_pora;
        } else if (c.minuty < 0 || c.minuty > 59) {
          o.powod = Odmowa::zle_minuty;
        } else {
          // 12am is midnight, 12pm noon.
          ocen_moment(tryb, c.godziny % 12 + (c.pora == 'p' ? 12 : 0), c.minuty, 0, o);
        }
        break;
      case Forma::trwanie:
        if (tryb == 1) {
          o.powod = Odmowa::trwanie_o_godzinie;
        } else {
          ocen_moment(tryb, c.sekundy / 3600, c.sekundy / 60 % 60, c.sekundy % 60, o);
        }
        break;
    }
  }
  o.powod = w_trybie(tryb, o.powod);
  if (o.powod != Odmowa::brak) o.minuty_potrzebne = false;
  return o;
}

}  // namespace

Ocena ocen_wiersz_godzin(std::int32_t tryb, std::string_view linia) {
  return ocen(tryb, czytaj_czas(linia), linia, SameGodziny::pytaj_minuty);
}

Ocena ocen_argument(std::int32_t tryb, std::string_view tekst) {
  // One line: a line break inside is no time.
  if (tekst.find('\n') != std::string_view::npos) {
    Ocena o;
    o.wpisane = wpisane(tekst);
    o.powod = w_trybie(tryb, Odmowa::nie_czas);
    return o;
  }
  return ocen(tryb, czytaj_czas(tekst), tekst, SameGodziny::pelna_godzina);
}

Ocena ocen_wiersz_minut(std::int32_t tryb, std::int32_t godziny, std::string_view linia) {
  const OdczytanyCzas c = czytaj_minuty(linia);
  Ocena o;
  o.wpisane = wpisane(linia);
  o.godziny = godziny;
  if (c.forma != Forma::godziny_minuty) {
    o.powod = Odmowa::nie_minuty;
    return o;
  }
  ocen_moment(tryb, godziny, c.minuty, 0, o);
  o.powod = w_trybie(tryb, o.powod);
  return o;
}

std::string powod_odmowy(const Ocena& o) {
  const char* wpisane = o.wpisane.c_str();
  switch (o.powod) {
    case Odmowa::brak: break;
    case Odmowa::jedna_cyfra: {
      // What was typed, then both times it could mean; within the row when the hours
      // are as long as an alarm's can be.
      const std::string g = std::to_string(o.godziny);
      const std::string m = std::to_string(o.minuty);
      // Translators: the hours typed, their separator and the one digit of minutes; row 7 from
      // column 10: at most 71 cells with the two readings after it.
      const std::string tekst = wstaw(jezyk::tlumacz("%s%c%s: minuty zapisz dwiema cyframi"), g.c_str(),
                                      o.separator != '\0' ? o.separator : ':', m.c_str());
      // Translators: the two readings of one digit of minutes, after the text before.
      const std::string obie = wstaw(jezyk::tlumacz(" - %s:0%s albo %s:%s0"), g.c_str(), m.c_str(), g.c_str(), m.c_str());
      return dlugosc_utf8(tekst) + dlugosc_utf8(obie) <= 71 ? tekst + obie : tekst;
    }
    // Translators: row 7 from column 10: at most 71 cells.
    case Odmowa::ujemne_godziny: return jezyk::tlumacz("Godziny nie moga byc ujemne");
    // Translators: row 7 from column 10: at most 71 cells.
    case Odmowa::ujemna_dlugosc: return jezyk::tlumacz("Czas trwania nie moze byc ujemny");
    // Translators: row 7 from column 10: at most 71 cells.
    case Odmowa::zle_minuty: return jezyk::tlumacz("Minuty od 0 do 59");
    // Translators: row 7 from column 10: at most 71 cells, and on standard error.
    case Odmowa::za_daleko: return jezyk::tlumacz("Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika");
    // Translators: row 7 from column 10: at most 71 cells, and on standard error.
    case Odmowa::zegar_po_2038: return jezyk::tlumacz("Zegar systemu wskazuje date po 19.01.2038, poza zakresem budzika");
    case Odmowa::nie_czas:
      // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
      return wstaw(jezyk::tlumacz("'%s' to nie godzina dnia (np. 7:30, 7pm, 31:00)"), wpisane);
    case Odmowa::nie_dlugosc:
      // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
      return wstaw(jezyk::tlumacz("'%s' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)"), wpisane);
    // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
    case Odmowa::nie_minuty: return wstaw(jezyk::tlumacz("'%s' to nie minuty: wpisz liczbe od 0 do 59"), wpisane);
    case Odmowa::trwanie_o_godzinie:
      // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
      return wstaw(jezyk::tlumacz("'%s' to czas trwania, nie godzina: alarm za tyle to tryb O (-o)"), wpisane);
    case Odmowa::pora_za_czas:
      // Translators: row 7 from column 10: at most 71 cells; %s is what was typed, up to 20 cells.
      return wstaw(jezyk::tlumacz("'%s' to godzina dnia, nie czas trwania: to tryb D (-d)"), wpisane);
    // Translators: row 7 from column 10: at most 71 cells.
    case Odmowa::zla_pora: return jezyk::tlumacz("Przed am i pm godziny od 1 do 12");
    case Odmowa::luka:
      // Translators: row 7 from column 10: at most 71 cells.
      return wstaw(jezyk::tlumacz("Godziny %02lld:%02lld tego dnia nie ma: zegar przeskakuje ja (czas letni)"),
                   static_cast<long long>(o.godziny % 24), static_cast<long long>(o.minuty));
    case Odmowa::doba:
      // Translators: row 7 from column 10: at most 71 cells.
      return wstaw(jezyk::tlumacz("Godziny %02lld:%02lld tego dnia nie ma: strefa pomija caly ten dzien"),
                   static_cast<long long>(o.godziny % 24), static_cast<long long>(o.minuty));
    case Odmowa::bez_jednostki:
      // Translators: -o given a bare number ("3600"); row 7 from column 10 and on standard
      // error: at most 71 cells; %s is what was typed, up to 20 cells. The unit letters
      // stay s, m and h, which the program reads in every language.
      return wstaw(jezyk::tlumacz("'%s' bez jednostki: dopisz s, m lub h (np. 25m, 90s, 2h)"), wpisane);
    case Odmowa::tygodnie:
      // Translators: a length in weeks ("1w"); at most 71 cells; %s is what was typed, up
      // to 20 cells.
      return wstaw(jezyk::tlumacz("'%s': tygodni budzik nie liczy - podaj dni (np. 7d)"), wpisane);
  }
  return {};
}
