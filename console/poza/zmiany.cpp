// What the program lays over the terminal's own state (our title over its own, the
// alarm's highlight, the tab's progress, a notification), kept here once for every
// platform, with the one undo every way out calls (console/poza/zmiany.h).
#include <atomic>
#include <string>

#include "console/konsola.h"
#include "console/platforma.h"
#include "console/poza/zmiany.h"
#include "console/tekst/znaki.h"

namespace {

// What is laid over the terminal now. Atomics, not the flow's plain variables: the
// undo reads them from a signal handler or the Windows control handler's thread.
std::atomic<int> tytul_nasz{0};   // our title over the terminal's own, kept aside
std::atomic<int> wyroznienie{0};  // the alarm's highlight on
std::atomic<int> postep_nasz{0};  // progress shown in the tab
std::atomic<int> powiadomienie_nasze{0};  // a notification the platform shows
std::atomic<unsigned> cofniec{0};  // undos made, for what was queued before them
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<unsigned>::is_always_lock_free);

// The flow's own view of the title: whether the terminal has one (asked at the first)
// and the text last shown, which stays asked for across a stop.
struct Tytul {
  bool sprawdzony = false;
  bool jest = false;
  std::string tekst;
};
Tytul tytul_flow;

// Notifications and progress: whether they are wanted, and the progress last shown.
struct Powiadamianie {
  bool wlaczone = true;
  konsola::Postep stan = konsola::Postep::brak;
  int procent = -1;
};
Powiadamianie powiadamianie;

// A notification asked for before the terminal said what it is: sent when it does,
// unless its occasion is over by then (zakoncz_powiadomienie).
struct Odlozone {
  bool czeka = false;
  std::string tytul;
  std::string tresc;
};
Odlozone odlozone;

}  // namespace

namespace zmiany {

void cofnij() {
  cofniec.fetch_add(1);
  if (wyroznienie.exchange(0) != 0) platforma::zgas_wyroznienie();
  if (postep_nasz.exchange(0) != 0) platforma::zgas_postep();
  if (powiadomienie_nasze.exchange(0) != 0) platforma::zgas_powiadomienie();
  if (tytul_nasz.exchange(0) != 0) platforma::oddaj_tytul();
}

void odnow() {
  if (tytul_flow.jest && !tytul_flow.tekst.empty() && tytul_nasz.exchange(1) == 0) {
    platforma::zachowaj_tytul();
    platforma::pokaz_tytul(tytul_flow.tekst);
  }
  // The tab's progress too: a menu or the ringing asks for it once, not every second.
  if (powiadamianie.wlaczone && powiadamianie.stan != konsola::Postep::brak && postep_nasz.exchange(1) == 0) {
    platforma::pokaz_postep(powiadamianie.stan, powiadamianie.procent);
  }
}

unsigned cofniecia() { return cofniec.load(); }

void zapomnij() {
  tytul_nasz = 0;
  wyroznienie = 0;
  postep_nasz = 0;
  powiadomienie_nasze = 0;
  tytul_flow = Tytul{};
  powiadamianie = Powiadamianie{};
  odlozone = Odlozone{};
}

}  // namespace zmiany

namespace konsola {

void tytul(std::string_view surowy) {
  // What the title may hold: no control character to end the terminal's string early,
  // no format character to reorder or hide what it shows.
  const std::string tekst = do_pokazania(surowy);
  if (!tytul_flow.sprawdzony) {
    tytul_flow.sprawdzony = true;
    tytul_flow.jest = platforma::ma_tytul();
  }
  if (!tytul_flow.jest) return;
  // The terminal's own title is kept aside before ours first covers it, and again after
  // a stop gave it back.
  const bool zachowany = tytul_nasz.exchange(1) != 0;
  if (!zachowany) platforma::zachowaj_tytul();
  if (zachowany && tekst == tytul_flow.tekst) return;
  tytul_flow.tekst = tekst;
  platforma::pokaz_tytul(tekst);
}

void blysk(Blysk b) {
  if (b == Blysk::jasno) {
    if (wyroznienie.exchange(1) == 0) platforma::wyroznij(true);
    return;
  }
  // Flashing lasts until the key; reverse video goes with every second tone.
  if (b == Blysk::zwykle && !platforma::wyroznienie_z_tonami()) return;
  if (wyroznienie.exchange(0) != 0) platforma::wyroznij(false);
}

void powiadom(std::string_view surowy_tytul, std::string_view surowa_tresc) {
  if (!powiadamianie.wlaczone) return;
  // Through the gate every text to the terminal passes, on every platform.
  const std::string tytul = do_pokazania(surowy_tytul);
  const std::string tresc = do_pokazania(surowa_tresc);
  powiadomienie_nasze = 1;
  if (platforma::powiadom(tytul, tresc)) {
    odlozone.czeka = false;
  } else {
    odlozone = {true, tytul, tresc};
  }
}

void zakoncz_powiadomienie() {
  odlozone.czeka = false;
  if (powiadomienie_nasze.exchange(0) != 0) platforma::zgas_powiadomienie();
}

void postep(Postep stan, int procent) {
  if (!powiadamianie.wlaczone) return;
  if (stan == Postep::brak) {
    powiadamianie.stan = stan;
    if (postep_nasz.exchange(0) != 0) platforma::pokaz_postep(Postep::brak, 0);
    return;
  }
  // Shown again after a stop's restore cleared it, as the title is.
  if (stan == powiadamianie.stan && procent == powiadamianie.procent && postep_nasz.load() != 0) return;
  powiadamianie.stan = stan;
  powiadamianie.procent = procent;
  postep_nasz = 1;
  platforma::pokaz_postep(stan, procent);
}

void bez_powiadomien() { powiadamianie.wlaczone = false; }

}  // namespace konsola

namespace platforma {

bool powiadomienia_wlaczone() { return powiadamianie.wlaczone; }

void terminal_sie_przedstawil() {
  if (odlozone.czeka) odlozone.czeka = !powiadom(odlozone.tytul, odlozone.tresc);
}

}  // namespace platforma
