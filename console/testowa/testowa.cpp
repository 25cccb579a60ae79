#include "console/testowa/testowa.h"

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <deque>
#include <stdexcept>
#include <thread>
#include <utility>

#include "console/tekst/klawisze.h"
#include "console/konsola.h"
#include "console/tekst/znaki.h"
#include "console/tekst/liczby.h"
#include "console/platforma.h"
#include "console/pobudka.h"
#include "console/tekst/siatka.h"
#include "console/poza/zmiany.h"

namespace testowa {
namespace {

struct Klawisz {
  int kod;
  std::int64_t o_ms;
};

struct Stan {
  Siatka ekran;
  int kolumny = Siatka::kolumny;  // the terminal's size
  int wiersze = Siatka::wiersze;
  std::int64_t teraz = 0;
  std::function<void()> po_odczycie;
  std::deque<Klawisz> klawisze;
  std::string wejscie;
  std::size_t poz_wejscia = 0;
  bool wejscie_zamkniete = false;
  bool wejscie_z_klawiszy = false;
  std::vector<Ton> tony;
  std::vector<std::int64_t> dzwonki;
  std::vector<std::string> tytuly;
  std::vector<Mrugniecie> blyski;
  bool wyroznienie_z_tonami = true;
  int tytul_oddany = 0;
  std::vector<Powiadomienie> powiadomienia;
  std::vector<std::pair<konsola::Postep, int>> postepy;
  int powiadomien_zgaszonych = 0;
  bool terminal_znany = true;  // what the terminal is: known, or its answer still due
  std::int64_t odpowiedz_o = -1;
  bool pokazuje_powiadomienia = true;
  std::function<std::optional<std::int32_t>(std::int64_t)> strefa;
  std::vector<Napis> napisy;
  std::vector<std::vector<std::string>> przy_klawiszu;
  std::vector<std::vector<std::string>> przy_czekaniu;
  std::vector<std::vector<std::string>> przy_wpisie;
  bool zapisy_od_razu = true;
  int cls = 0;
  int czekania = 0;
  int odczyty = 0;
};

Stan& stan() {
  static Stan s;
  return s;
}

// The flow's wake, as the platforms keep it: signalled from any thread, it ends the next
// wait without sleep until a wait takes it.
std::atomic<bool> zasygnalizowana{false};
int bez_snu = 0;      // waits that returned at once, for the wake
int pobudek = 0;      // wakes taken
int z_rzedu = 0;      // waits in a row that let no time pass

// A program that waits again and again without time passing would spin on a real
// machine; here it would hang the test, so it fails it instead.
void bez_uplywu() {
  if (++z_rzedu > 1000) throw std::logic_error("a thousand waits in a row without sleep: the program spins");
}

// A wait that finds the wake signalled ends without sleep and takes it, as a platform's
// wait does where it finds it. True when it did.
bool wez_pobudke() {
  if (!zasygnalizowana.load()) return false;
  ++bez_snu;
  pobudka::potwierdz();
  return true;
}

// The screen as rows of text, for the records kept at each key and number read.
std::vector<std::string> obraz() {
  std::vector<std::string> wiersze;
  for (int w = 0; w < wysokosc; ++w) wiersze.push_back(stan().ekran.wiersz(w));
  return wiersze;
}

// The terminal's answer, when its time has come: what was held for it goes out.
bool odpowiedz_przed(std::int64_t ms) {
  const Stan& s = stan();
  return !s.terminal_znany && s.odpowiedz_o >= 0 && s.odpowiedz_o <= ms;
}
void przyjmij_odpowiedz() {
  Stan& s = stan();
  s.teraz = std::max(s.teraz, s.odpowiedz_o);
  s.terminal_znany = true;
  platforma::terminal_sie_przedstawil();
}

bool klawisz_gotowy() {
  const Stan& s = stan();
  return !s.klawisze.empty() && s.klawisze.front().o_ms <= s.teraz;
}

class Wejscie final : public ZrodloZnakow {
 public:
  int podejrzyj() override {
    Stan& s = stan();
    if (s.poz_wejscia < s.wejscie.size()) return static_cast<unsigned char>(s.wejscie[s.poz_wejscia]);
    if (s.wejscie_zamkniete) return -1;
    throw KoniecSkryptu{};
  }
  void pomin() override { ++stan().poz_wejscia; }
};

}  // namespace

void resetuj(std::int64_t teraz_ms) {
  Stan& s = stan();
  s = Stan{};
  s.teraz = teraz_ms;
  zasygnalizowana = false;
  bez_snu = 0;
  pobudek = 0;
  z_rzedu = 0;
  zmiany::zapomnij();
}

std::int64_t teraz_ms() { return stan().teraz; }
void ustaw_ms(std::int64_t ms) { stan().teraz = ms; }
void po_odczycie_zegara(std::function<void()> co) { stan().po_odczycie = std::move(co); }
void zapisy_od_razu(bool tak) { stan().zapisy_od_razu = tak; }
void wyroznienie_z_tonami(bool tak) { stan().wyroznienie_z_tonami = tak; }

void klawisz(int kod, std::int64_t o_ms) {
  Stan& s = stan();
  const std::int64_t kiedy = o_ms < 0 ? s.teraz : o_ms;
  // Keys keep their order: one cannot arrive before the one scripted ahead of it.
  const std::int64_t po_poprzednim = s.klawisze.empty() ? kiedy : std::max(kiedy, s.klawisze.back().o_ms);
  s.klawisze.push_back({kod, po_poprzednim});
}

void klawisze(std::string_view tekst, std::int64_t o_ms) {
  // As a terminal's keys come: a character of UTF-8 past ASCII as one code, its own.
  while (!tekst.empty()) {
    const auto b = static_cast<unsigned char>(tekst.front());
    std::size_t dlugosc = b < 0x80 ? 1 : b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : 2;
    if (b < 0x80 || dlugosc > tekst.size()) {
      klawisz(b, o_ms);
      dlugosc = 1;
    } else {
      const std::u32string znak = z_utf8(tekst.substr(0, dlugosc));
      klawisz(znak.size() == 1 && znak[0] != U'\uFFFD' ? klawisze::znak_unicode + static_cast<int>(znak[0])
                                                       : klawisze::znak_spoza_ascii,
              o_ms);
    }
    tekst.remove_prefix(dlugosc);
  }
}

void wejscie(std::string_view tekst) { stan().wejscie += tekst; }
void zamknij_wejscie() { stan().wejscie_zamkniete = true; }
void wejscie_z_klawiszy() { stan().wejscie_z_klawiszy = true; }

void strefa(std::function<std::optional<std::int32_t>(std::int64_t)> przesuniecie) {
  stan().strefa = std::move(przesuniecie);
}

void terminal_odpowie(std::int64_t o_ms, bool pokazuje) {
  stan().terminal_znany = false;
  stan().odpowiedz_o = o_ms;
  stan().pokazuje_powiadomienia = pokazuje;
}

std::string wiersz(int nr) {
  if (nr < 1 || nr > wysokosc) throw std::out_of_range("wiersz");
  return stan().ekran.wiersz(nr - 1);
}

void rozmiar_terminala(int kolumny, int wiersze) {
  stan().kolumny = kolumny;
  stan().wiersze = wiersze;
}

void zmienna_srodowiska(const char* nazwa, const char* wartosc) {
#if defined(_WIN32)
  _putenv_s(nazwa, wartosc != nullptr ? wartosc : "");  // empty removes it
#else
  if (wartosc != nullptr) {
    setenv(nazwa, wartosc, 1);
  } else {
    unsetenv(nazwa);
  }
#endif
}

std::string komorki(int kolumna, int wiersz_nr, int ile) {
  return stan().ekran.tekst(wiersz_nr - 1, kolumna - 1, kolumna - 1 + ile);
}

int kursor_kolumna() { return stan().ekran.kursor_kolumna() + 1; }
int kursor_wiersz() { return stan().ekran.kursor_wiersz() + 1; }
const std::vector<Ton>& tony() { return stan().tony; }
const std::vector<std::int64_t>& dzwonki() { return stan().dzwonki; }
const std::vector<std::string>& tytuly() { return stan().tytuly; }
const std::vector<Mrugniecie>& blyski() { return stan().blyski; }
int ile_oddan_tytulu() { return stan().tytul_oddany; }
const std::vector<Powiadomienie>& powiadomienia() { return stan().powiadomienia; }
const std::vector<std::pair<konsola::Postep, int>>& postepy() { return stan().postepy; }
int ile_zgaszonych_powiadomien() { return stan().powiadomien_zgaszonych; }
const std::vector<Napis>& napisy() { return stan().napisy; }
void wyczysc_napisy() { stan().napisy.clear(); }
const std::vector<std::vector<std::string>>& ekrany_przy_klawiszu() { return stan().przy_klawiszu; }
const std::vector<std::vector<std::string>>& ekrany_przy_czekaniu() { return stan().przy_czekaniu; }
const std::vector<std::vector<std::string>>& ekrany_przy_wpisie() { return stan().przy_wpisie; }
int ile_cls() { return stan().cls; }
int ile_czekan() { return stan().czekania; }
int ile_czekan_bez_snu() { return bez_snu; }
int ile_pobudek() { return pobudek; }
bool pobudka_czeka() { return zasygnalizowana.load(); }
int ile_odczytow_liczby() { return stan().odczyty; }

}  // namespace testowa

namespace konsola {

using testowa::stan;

bool start() { return true; }
void przywroc() { zmiany::cofnij(); }

void srodkuj_wiersze(int od, int do_) { stan().ekran.srodkuj(od, do_); }

void cls() {
  ++stan().cls;
  stan().ekran.wyczysc();
}

void ustaw_kursor(int kolumna, int wiersz) { stan().ekran.ustaw_kursor(kolumna, wiersz); }
Polozenie kursor() { return {stan().ekran.kursor_kolumna(), stan().ekran.kursor_wiersz()}; }

Rozmiar rozmiar() { return {stan().kolumny, stan().wiersze}; }

void pisz(std::string_view tekst) {
  auto& s = stan();
  if (tekst != "\n") s.napisy.push_back({s.ekran.kursor_kolumna() + 1, s.ekran.kursor_wiersz() + 1, std::string(tekst)});
  s.ekran.pisz(tekst);
}

int _kbhit() {
  if (testowa::odpowiedz_przed(stan().teraz)) testowa::przyjmij_odpowiedz();
  return testowa::klawisz_gotowy() ? 1 : 0;
}

void dzwonek() { stan().dzwonki.push_back(stan().teraz); }

void _ungetch(int kod) { stan().klawisze.push_front({kod, stan().teraz}); }

int klawisz_ze_znakiem() {
  auto& s = stan();
  testowa::wez_pobudke();  // the wait for a key ends for the wake too
  // An answer the terminal sends before the key is read before it.
  if (testowa::odpowiedz_przed(s.klawisze.empty() ? s.odpowiedz_o : s.klawisze.front().o_ms)) {
    testowa::przyjmij_odpowiedz();
  }
  s.przy_klawiszu.push_back(testowa::obraz());
  if (s.klawisze.empty()) throw testowa::KoniecSkryptu{};
  const auto k = s.klawisze.front();
  s.klawisze.pop_front();
  s.teraz = std::max(s.teraz, k.o_ms);  // waiting for the key lets time pass
  return k.kod;
}

}  // namespace konsola

namespace platforma {

using testowa::stan;

bool wejscie_z_terminala() { return stan().wejscie_z_klawiszy; }
void zacznij_wpisywanie(bool) {
  ++stan().odczyty;
  stan().przy_wpisie.push_back(testowa::obraz());
}
void skoncz_wpisywanie(bool) {}

ZrodloZnakow& wejscie() {
  static testowa::Wejscie w;
  return w;
}

// The tone is recorded; its length passes while the shared half waits for its end, and
// a key cuts it there: the record then says when.
bool zagraj(unsigned czestotliwosc_hz, unsigned czas_ms) {
  stan().tony.push_back({czestotliwosc_hz, czas_ms, stan().teraz, testowa::obraz(), -1, stan().czekania});
  return true;
}
void ucisz() {
  if (!stan().tony.empty()) stan().tony.back().uciszony_ms = stan().teraz;
}
void zwolnij_dzwiek() {}
std::int64_t monotoniczny_ms() { return stan().teraz; }
std::int64_t zegar_ns() {
  auto& s = stan();
  const std::int64_t ns = s.teraz * 1'000'000;
  if (s.po_odczycie) s.po_odczycie();
  return ns;
}

bool strefa(std::int64_t utc, std::int32_t& przesuniecie) {
  if (!stan().strefa) return false;
  const auto s = stan().strefa(utc);
  if (s) przesuniecie = *s;
  return s.has_value();
}

// The double's zone is a test's own function: always read.
std::string strefa_nieczytelna() { return {}; }

bool ma_tytul() { return true; }
void zachowaj_tytul() {}
void pokaz_tytul(std::string_view tekst) { stan().tytuly.emplace_back(tekst); }
void oddaj_tytul() { ++stan().tytul_oddany; }

bool wyroznienie_z_tonami() { return stan().wyroznienie_z_tonami; }
void wyroznij(bool wlacz) { stan().blyski.push_back({wlacz, stan().teraz}); }
void zgas_wyroznienie() { wyroznij(false); }

bool powiadom(std::string_view tytul, std::string_view tresc) {
  if (!stan().terminal_znany) return false;
  if (stan().pokazuje_powiadomienia) {
    stan().powiadomienia.push_back({std::string(tytul), std::string(tresc), stan().teraz});
  }
  return true;
}
void pokaz_postep(konsola::Postep stan_postepu, int procent) { stan().postepy.emplace_back(stan_postepu, procent); }
void zgas_postep() { pokaz_postep(konsola::Postep::brak, 0); }
void zgas_powiadomienie() { ++stan().powiadomien_zgaszonych; }
// Time passes at once to the end of the wait, or to the next key if that comes sooner;
// none at all when the wake is signalled.
bool czekaj_ns(std::int64_t ns) {
  auto& s = stan();
  if (testowa::klawisz_gotowy()) {
    testowa::bez_uplywu();
    return true;
  }
  ++s.czekania;
  if (testowa::wez_pobudke()) {
    testowa::bez_uplywu();
    return false;
  }
  testowa::z_rzedu = 0;
  s.przy_czekaniu.push_back(testowa::obraz());
  std::int64_t cel = s.teraz + (ns + 999'999) / 1'000'000;
  if (!s.klawisze.empty()) cel = std::min(cel, std::max(s.teraz, s.klawisze.front().o_ms));
  // The terminal's answer ends the wait as its bytes do: no key, the time not out.
  if (testowa::odpowiedz_przed(cel - 1)) {
    testowa::przyjmij_odpowiedz();
    return false;
  }
  s.teraz = cel;
  return true;
}

void watek_obok(void (*praca)()) { std::thread(praca).detach(); }
// The double's disk answers before the flow goes on, unless a test holds it: a run is
// the same every time, however the writer's thread is scheduled.
void zapis_zlecony() {
  if (stan().zapisy_od_razu) konsola::czekaj_na_zapisy(-1);
}

}  // namespace platforma

namespace pobudka {

void zasygnalizuj() { testowa::zasygnalizowana = true; }
void potwierdz() {
  if (testowa::zasygnalizowana.exchange(false)) ++testowa::pobudek;
}

}  // namespace pobudka
