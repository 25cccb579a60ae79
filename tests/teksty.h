// The program's screen texts as the tests expect to find them, written once for the
// in-process and the end-to-end tests.
#pragma once

#include <string>

inline const std::string naglowek_odliczania = "Czas do konca alarmu";
inline const std::string menu_startowe = "A - ALARM  P - PRZERWANIE PROGRAMU";
inline const std::string menu_trybu = "D - DO DANEJ GODZINY  O - O DANY CZAS";
inline const std::string menu_przerwania = "P - PRZERWANIE PROGRAMU  K - KONTYNUOWANIE ALARMU  A - ALARM NOWY";
inline const std::string menu_kasowania = "S - SKASOWAC I NOWY ALARM  K - KONTYNUOWANIE ALARMU";
inline const std::string oferta_c = "C - o czas pozostaly widoczny na ekranie";
// The ringing screen's row 10, for a snooze of `minut` minutes.
inline std::string oferta_drzemki(int minut) {
  return "D - DRZEMKA " + std::to_string(minut) + " MIN    INNY KLAWISZ - KONIEC ALARMU";
}
inline const std::string nie_mozna_skasowac = "Nie mozna go skasowac: ";
inline const std::string nadal_zawiera = "czas_alarmu.txt nadal zawiera alarm na ";
inline const std::string nie_zapisano = "Nie mozna zapisac czas_alarmu.txt - alarm nie przetrwa wyjscia (P)";
inline const std::string notka =
    "Klawisz zostal wcisniety za pozno. Czas alarmu zostal przesuniety. Mozna zatrzymac alarm.";
