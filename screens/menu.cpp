// The start menu (A: an alarm, P: quit) and the alarm mode menu (D: to a time of day,
// O: after a length of time).
#include <string>

#include "console/ekran.h"
#include "console/jezyk.h"
#include "console/konsola.h"
#include "core/cykl.h"
#include "core/stan.h"
#include "screens/ekrany.h"
#include "screens/elementy.h"

void co_zrobic_1() {
  konsola::cls();
  // Translators: the start menu, row 10 from column 10: at most 71 cells; the keys stay A and P.
  pisz_xy(10, 10, jezyk::tlumacz("A - ALARM  P - PRZERWANIE PROGRAMU"));
  // Told once, on a row the menu leaves free; the next clear takes it away.
  if (przegapiony_alarm != 0) {
    const std::string przegapiony = przegapiony_tekst(przegapiony_alarm);
    pisz_xy(10, 7, przegapiony);
    konsola::powiadom(tytul_powiadomienia(nazwa_przegapionego), przegapiony);
    przegapiony_alarm = 0;
  } else if (obcy_zbior >= 0) {
    pisz_xy(10, 7, obcy_zbior_tekst());
  }
  obcy_zbior = -1;
  wybor_z_menu("AaPp");
  konsola::zakoncz_powiadomienie();  // a missed alarm's, told with this menu
  if (znak == 'P' || znak == 'p') zakoncz_program();
  konsola::cls();
}

bool co_zrobic_6() {
  konsola::cls();
  // Translators: over the alarm menu, row 9 from column 10: at most 71 cells.
  pisz_xy(10, 9, jezyk::tlumacz("ALARM"));
  // Translators: the alarm menu, row 10 from column 10: at most 71 cells; the keys stay D and O.
  pisz_xy(10, 10, jezyk::tlumacz("D - DO DANEJ GODZINY  O - O DANY CZAS"));
  wybor_z_menu("dDoO\x1b");  // Escape: back to the start menu
  konsola::cls();
  if (znak == 27) return false;
  sterownik_czas = (znak == 'D' || znak == 'd') ? 1 : 2;
  return true;
}

bool co_zrobic_7() {
  konsola::cls();
  konsola::tytul("budzik");
  // Translators: the question before an alarm from the command line replaces a pending
  // one, row 6 from column 10: at most 71 cells; %s is the pending alarm's time of day,
  // with its date when not today. Its name, when it has one, stands under it.
  pisz_xy(10, 6, wstaw(jezyk::tlumacz("W czas_alarmu.txt czeka alarm na %s"), chwila_alarmu(czas_alarmu).c_str()));
  if (!nazwa_alarmu.empty()) pisz_xy(10, 7, nazwa_alarmu);
  // Translators: row 8 from column 10: at most 71 cells; %s is the new alarm's time of day.
  pisz_xy(10, 8, wstaw(jezyk::tlumacz("Nowy alarm: %s"), chwila_alarmu(proponowany_alarm).c_str()));
  // Translators: row 10 from column 10: at most 71 cells; the keys stay T (tak) and N (nie).
  pisz_xy(10, 10, jezyk::tlumacz("T - ZASTAP GO NOWYM  N - ZOSTAW GO I ODLICZAJ"));
  wybor_z_menu("TtNn\x1b");  // Escape: the safe way, nothing replaced
  konsola::cls();
  return znak == 'T' || znak == 't';
}
