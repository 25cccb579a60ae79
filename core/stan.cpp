#include "core/stan.h"

#include "console/konsola.h"

std::int32_t czas_alarmu, czas_alarmu_0, roznica, roznica_2;
std::int32_t godz_0, min_0, sek_0, godz_s, min_s, sek_s, godz_a, min_a, sek_a;
std::int32_t godz_alarm, min_alarm;
int szerokosc_godzin_s = 2;
std::string ostrzezenie_s;
std::string dzien_konca_s;
int poczatek, wlacz_alarm;
std::int32_t zatrzymany_alarm;
int sterownik, sterownik2, sterownik3;
std::int32_t sterownik_czas;
bool prawda;
std::uint16_t znak;
int koniec_wejscia;
int blad_zapisu;
std::int32_t ostatni_zapis;
konsola::WynikZapisu wynik_zapisu;
std::int32_t w_pliku;
std::int32_t stary_alarm;
std::int32_t przegapiony_alarm;
std::int32_t zastapiony_alarm;
std::string nazwa_zastapionego;
std::int32_t proponowany_alarm;
int zastap_bez_pytania;
std::int32_t podwojna_godzina;
long obcy_zbior = -1;
std::string nazwa_alarmu;
std::string nazwa_nowych;
std::string nazwa_przegapionego;
int duze_cyfry;
std::string duze_s;
int jeden_alarm;
int przebrzmial;
std::int32_t minuty_drzemki = drzemka_domyslna;

void zeruj_stan() {
  czas_alarmu = czas_alarmu_0 = roznica = roznica_2 = 0;
  godz_0 = min_0 = sek_0 = godz_s = min_s = sek_s = godz_a = min_a = sek_a = 0;
  godz_alarm = min_alarm = 0;
  szerokosc_godzin_s = 2;
  ostrzezenie_s.clear();
  dzien_konca_s.clear();
  poczatek = wlacz_alarm = 0;
  zatrzymany_alarm = 0;
  sterownik = sterownik2 = sterownik3 = 0;
  sterownik_czas = 0;
  prawda = false;
  znak = 0;
  koniec_wejscia = 0;
  blad_zapisu = 0;
  ostatni_zapis = 0;
  wynik_zapisu = {};
  w_pliku = 0;
  stary_alarm = 0;
  przegapiony_alarm = 0;
  zastapiony_alarm = 0;
  nazwa_zastapionego.clear();
  proponowany_alarm = 0;
  zastap_bez_pytania = 0;
  podwojna_godzina = 0;
  obcy_zbior = -1;
  minuty_drzemki = drzemka_domyslna;
  jeden_alarm = 0;
  duze_cyfry = 0;
  duze_s.clear();
  nazwa_alarmu.clear();
  nazwa_nowych.clear();
  nazwa_przegapionego.clear();
  przebrzmial = 0;
}

void oblicz_czas() {
  // 32-bit modular difference: the clock enters with its low 32 bits only.
  const std::uint32_t teraz = static_cast<std::uint32_t>(dolne_32(konsola::time())) +
                              static_cast<std::uint32_t>(dolicz);
  roznica = static_cast<std::int32_t>(static_cast<std::uint32_t>(czas_alarmu) - teraz);
  roznica_2 = roznica;
  godz_0 = roznica_2 / 3600;
  roznica_2 = roznica_2 - godz_0 * 3600;
  min_0 = roznica_2 / 60;
  sek_0 = roznica_2 - min_0 * 60;
}

void koniec_czasu_alarmu() {
  // The time of day on the user's clock, by the rule every time of day is read by.
  czas_alarmu_0 = static_cast<std::int32_t>(sekunda_dnia(lokalnie(czas_alarmu_0)));
  godz_a = czas_alarmu_0 / 3600;
  czas_alarmu_0 = czas_alarmu_0 - godz_a * 3600;
  min_a = czas_alarmu_0 / 60;
  sek_a = czas_alarmu_0 - min_a * 60;
  konsola::pisz("\n");
}

void przesun_alarm() {
  const std::int64_t nowy =
      std::int64_t{czas_alarmu} + (czas_teraz() - std::int64_t{zatrzymany_alarm});
  // A moment past what 32 bits hold would wrap into the past and be dropped at the
  // next start; keep it at the last second the file can hold instead.
  czas_alarmu = do_zakresu_32(nowy);
}
