// The alarm file's protocol and its writer, over primitives of the test's own: a disk in
// memory that can refuse a flush or a rename, hold a flush until let go, and have its
// lock held by another program.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/plik/pisarz.h"
#include "console/plik/plik.h"
#include "console/plik/plik_platformy.h"
#include "program/petla.h"
#include "tests/na_konsoli.h"

namespace {

using konsola::Zapis;
using plik_platformy::Blokada;
using plik_platformy::Miejsce;
using plik_platformy::Uchwyt;
using plik_platformy::Zamek;

class Dysk final : public plik_platformy::Prymitywy {
 public:
  // The disk as the protocol left it, and every call it made, in order.
  std::map<std::string, std::string> pliki;
  std::vector<std::string> wywolania;
  // Faults and the lock file, set by the test.
  bool zly_zapis = false;
  bool zle_splukanie = false;
  bool zla_zamiana = false;
  int zajete_nazwy = 0;         // this many temporary names are found taken
  Blokada blokada = Blokada::otwarta;
  Zamek zamek = Zamek::wziety;  // what locking comes to
  long pid_trzymajacego = 0;
  std::uint64_t wezel_blokady = 1;  // the lock file's identity
  // A flush held until pusc(): a slow or hung disk.
  bool trzymaj_splukanie = false;

  void pusc() {
    std::lock_guard b(m_);
    trzymaj_splukanie = false;
    puszczony_.notify_all();
  }
  bool czeka_na_splukanie() {
    std::lock_guard b(m_);
    return czeka_;
  }

  Zapis znajdz(const char* nazwa, Miejsce& m) override {
    zapisz_wywolanie("znajdz");
    m.nazwa = nazwa;
    m.istnieje = pliki.count(nazwa) != 0;
    m.zwykly = m.istnieje;
    return Zapis::udany;
  }
  void zamknij(Miejsce&) override {}
  std::FILE* czytaj(const Miejsce& m) override {
    std::FILE* plik = std::tmpfile();
    if (plik == nullptr) return nullptr;
    const std::string& tresc = pliki.at(m.nazwa);
    std::fwrite(tresc.data(), 1, tresc.size(), plik);
    std::rewind(plik);
    return plik;
  }
  Zapis wolno_pisac(const Miejsce&) override { return Zapis::udany; }
  plik_platformy::PlikBlokady otworz_blokade(const Miejsce&, const std::string& nazwa) override {
    zapisz_wywolanie("otworz_blokade " + nazwa);
    if (blokada != Blokada::otwarta) return plik_platformy::bez_pliku(blokada);
    return {Blokada::otwarta, 100, {7, wezel_blokady}};
  }
  Zamek zablokuj(Uchwyt, long& pid) override {
    zapisz_wywolanie("zablokuj");
    pid = pid_trzymajacego;
    return zamek;
  }
  void zamknij_blokade(Uchwyt) override { zapisz_wywolanie("zamknij_blokade"); }
  Uchwyt utworz(const Miejsce&, const std::string& nazwa, bool& zajeta) override {
    zapisz_wywolanie("utworz");
    zajeta = zajete_nazwy > 0;
    if (zajeta) {
      --zajete_nazwy;
      return plik_platformy::brak;
    }
    tymczasowy_ = nazwa;
    pliki[nazwa] = "";
    return 200;
  }
  bool nadaj(Uchwyt, const Miejsce&) override { return zapisz_wywolanie("nadaj"); }
  bool zapisz(Uchwyt, std::string_view tresc) override {
    zapisz_wywolanie("zapisz");
    if (zly_zapis) return false;
    pliki[tymczasowy_] = tresc;
    return true;
  }
  bool splucz(Uchwyt) override {
    zapisz_wywolanie("splucz");
    std::unique_lock b(m_);
    czeka_ = trzymaj_splukanie;
    puszczony_.wait(b, [this] { return !trzymaj_splukanie; });
    czeka_ = false;
    return !zle_splukanie;
  }
  bool zamknij_plik(Uchwyt) override { return zapisz_wywolanie("zamknij_plik"); }
  bool zamien(const Miejsce& m, const std::string& tymczasowy) override {
    zapisz_wywolanie("zamien");
    if (zla_zamiana) return false;
    pliki[m.nazwa] = pliki.at(tymczasowy);
    pliki.erase(tymczasowy);
    return true;
  }
  void usun(const Miejsce&, const std::string& tymczasowy) override {
    zapisz_wywolanie("usun");
    pliki.erase(tymczasowy);
  }
  void splucz_katalog(const Miejsce&) override { zapisz_wywolanie("splucz_katalog"); }
  Zapis przyczyna() override { return Zapis::brak_miejsca; }
  void w_toku(const Miejsce&, const char* tymczasowy) override {
    zapisz_wywolanie(tymczasowy != nullptr ? "w_toku" : "po_zapisie");
  }

  std::string tymczasowy() const { return tymczasowy_; }

 private:
  bool zapisz_wywolanie(const std::string& co) {
    std::lock_guard b(m_);
    wywolania.push_back(co);
    return true;
  }
  std::mutex m_;
  std::condition_variable puszczony_;
  bool czeka_ = false;
  std::string tymczasowy_;
};

class Plik : public NaKonsoli {
 protected:
  void SetUp() override {
    NaKonsoli::SetUp();
    plik_platformy::podstaw(&dysk);
  }
  void TearDown() override {
    dysk.pusc();
    NaKonsoli::TearDown();
    plik_platformy::podstaw(nullptr);
  }
  konsola::WynikZapisu zapisz(const std::string& tresc) { return konsola::zapisz_plik(nazwa_zbioru, tresc); }
  static std::string wywolania(const Dysk& d) {
    std::string s;
    for (const auto& w : d.wywolania) s += (s.empty() ? "" : ", ") + w;
    return s;
  }
  Dysk dysk;
};

// The order that makes a replacement safe: the lock first, the temporary file named to
// the signal path while it exists, the owner and mode before any content, the content
// on the disk before the rename, the directory after it.
TEST_F(Plik, UdanyZapisWKolejnosci) {
  dysk.pliki[nazwa_zbioru] = "5";
  EXPECT_EQ(zapisz("1797307499").stan, Zapis::udany);
  EXPECT_EQ(dysk.pliki, (std::map<std::string, std::string>{{nazwa_zbioru, "1797307499"}}));
  EXPECT_EQ(wywolania(dysk),
            "znajdz, otworz_blokade .czas_alarmu.txt.lock, zablokuj, utworz, w_toku, nadaj, zapisz, splucz, "
            "zamknij_plik, zamien, po_zapisie, splucz_katalog");
  const std::string t = dysk.tymczasowy();
  EXPECT_EQ(t.rfind(".czas_alarmu.txt.", 0), 0u) << t;
  EXPECT_EQ(t.size(), std::string(".czas_alarmu.txt.").size() + 6) << t;

  dysk.wywolania.clear();
  EXPECT_EQ(zapisz("0").stan, Zapis::udany);
  EXPECT_EQ(wywolania(dysk).find("zablokuj"), std::string::npos) << "the lock held is kept, not taken again";
  EXPECT_NE(wywolania(dysk).find("zamknij_blokade"), std::string::npos) << "the second opening let go";
}

// Each failure leaves the old content and nothing beside it, says why, and never goes
// on to a step that would make things worse (no flush after a failed write).
TEST_F(Plik, NieudanyKrokZostawiaStaraTresc) {
  const struct {
    const char* opis;
    bool Dysk::*usterka;
    const char* ostatnie;  // the calls from the failing step on
  } przypadki[] = {
      {"the write", &Dysk::zly_zapis, "zapisz, zamknij_plik, usun, po_zapisie"},
      {"the flush", &Dysk::zle_splukanie, "splucz, zamknij_plik, usun, po_zapisie"},
      {"the rename", &Dysk::zla_zamiana, "zamien, usun, po_zapisie"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Dysk d;
    d.pliki[nazwa_zbioru] = "1797307000";
    d.*p.usterka = true;
    plik_platformy::podstaw(&d);
    const konsola::WynikZapisu w = konsola::zapisz_plik(nazwa_zbioru, "1797307499");
    const std::string w_kolei = wywolania(d);
    plik_platformy::podstaw(&dysk);
    EXPECT_EQ(w.stan, Zapis::brak_miejsca);
    EXPECT_EQ(d.pliki, (std::map<std::string, std::string>{{nazwa_zbioru, "1797307000"}}));
    EXPECT_EQ(w_kolei.substr(w_kolei.size() - std::string(p.ostatnie).size()), p.ostatnie) << w_kolei;
  }
}

TEST_F(Plik, ZajetaNazwaTymczasowaJestLosowanaOdNowa) {
  dysk.zajete_nazwy = 3;
  EXPECT_EQ(zapisz("7").stan, Zapis::udany);
  EXPECT_EQ(dysk.pliki.at(nazwa_zbioru), "7");
  dysk.zajete_nazwy = 1000;
  EXPECT_EQ(zapisz("8").stan, Zapis::blad) << "gives up in the end";
  EXPECT_EQ(dysk.pliki.at(nazwa_zbioru), "7");
}

// What the lock file is decides the write: another program's hold refuses it, naming
// that program; a lock file that cannot serve is told; another user's lock file in a
// shared directory, a directory no lock can be made in and a file system without locks
// let it go ahead.
TEST_F(Plik, BlokadaDecydujeOZapisie) {
  const struct {
    const char* opis;
    Blokada blokada;
    Zamek zamek;
    Zapis wynik;
  } przypadki[] = {
      {"held by another", Blokada::otwarta, Zamek::zajety, Zapis::zajety},
      {"cannot serve", Blokada::zla, Zamek::wziety, Zapis::zla_blokada},
      {"another user's in a shared directory", Blokada::obca, Zamek::wziety, Zapis::udany},
      {"none can be made", Blokada::niedostepna, Zamek::wziety, Zapis::udany},
      {"no locks on this file system", Blokada::otwarta, Zamek::niemozliwy, Zapis::udany},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Dysk d;
    d.pliki[nazwa_zbioru] = "1797307000";
    d.blokada = p.blokada;
    d.zamek = p.zamek;
    d.pid_trzymajacego = 4242;
    plik_platformy::podstaw(&d);
    const konsola::WynikZapisu w = konsola::zapisz_plik(nazwa_zbioru, "1797307499");
    plik_platformy::podstaw(&dysk);
    EXPECT_EQ(w.stan, p.wynik);
    EXPECT_EQ(w.pid, p.wynik == Zapis::zajety ? 4242 : 0);
    EXPECT_EQ(d.pliki.at(nazwa_zbioru), p.wynik == Zapis::udany ? "1797307499" : "1797307000");
  }
}

// A lock is ours by the file it is on, not by its name: a lock file replaced under the
// same name (and held by another program) is another file.
TEST_F(Plik, BlokadaJestNaszaPoTozsamosciPliku) {
  EXPECT_EQ(zapisz("1").stan, Zapis::udany);
  dysk.wezel_blokady = 2;
  dysk.zamek = Zamek::zajety;
  dysk.pid_trzymajacego = 777;
  const konsola::WynikZapisu w = zapisz("2");
  EXPECT_EQ(w.stan, Zapis::zajety);
  EXPECT_EQ(w.pid, 777);
  EXPECT_EQ(dysk.pliki.at(nazwa_zbioru), "1");
}

// The writer beside the flow: while one write waits for the disk, the flow goes on; of
// the writes handed over meanwhile only the newest is made, after the one under way, so
// a new alarm is never overwritten by an older value.
TEST_F(Plik, PisarzNajnowszaTrescWygrywa) {
  testowa::zapisy_od_razu(false);
  dysk.trzymaj_splukanie = true;
  konsola::zlec_zapis(nazwa_zbioru, "0");
  while (!dysk.czeka_na_splukanie()) konsola::czekaj_na_zapisy(1);
  konsola::zlec_zapis(nazwa_zbioru, "1797307000");
  konsola::zlec_zapis(nazwa_zbioru, "1797307499");
  EXPECT_TRUE(konsola::zapis_trwa());
  EXPECT_FALSE(konsola::czekaj_na_zapisy(20)) << "a wait for a hung disk has its bound";
  EXPECT_TRUE(konsola::odbierz_zapisy().empty()) << "nothing has ended yet";

  dysk.pusc();
  ASSERT_TRUE(konsola::czekaj_na_zapisy(-1));
  const auto wyniki = konsola::odbierz_zapisy();
  ASSERT_EQ(wyniki.size(), 2u);
  EXPECT_EQ(wyniki[0].tresc, "0");
  EXPECT_EQ(wyniki[1].tresc, "1797307499");
  EXPECT_EQ(dysk.pliki.at(nazwa_zbioru), "1797307499");
  EXPECT_TRUE(konsola::odbierz_zapisy().empty()) << "taken once";
}

// A write that ended is taken like a key: the wait between seconds ends at once, the
// clock not moved, until the flow has taken it.
TEST_F(Plik, KoniecZapisuBudziOczekiwanie) {
  konsola::zlec_zapis(nazwa_zbioru, "5");
  const std::int64_t przed = testowa::teraz_ms();
  konsola::czekaj_do(przed / 1000 + 10);
  EXPECT_EQ(testowa::teraz_ms(), przed);
  EXPECT_EQ(konsola::odbierz_zapisy().size(), 1u);
  konsola::czekaj_do(przed / 1000 + 10);
  EXPECT_GT(testowa::teraz_ms(), przed) << "once taken, the wait runs its course";
}

// A write that ends while the flow already sleeps wakes it, once: the wait ends in the
// very moment the writer is done, the wake is taken there, and the next wait sleeps.
TEST_F(Plik, KoniecZapisuBudziCzekanieKtoreJuzTrwa) {
  testowa::zapisy_od_razu(false);
  dysk.trzymaj_splukanie = true;
  konsola::zlec_zapis(nazwa_zbioru, "5");
  while (!dysk.czeka_na_splukanie()) konsola::czekaj_na_zapisy(1);
  const std::int64_t przed = testowa::teraz_ms();
  bool puszczony = false;
  testowa::po_odczycie_zegara([&] {
    if (puszczony) return;
    puszczony = true;
    dysk.pusc();
    ASSERT_TRUE(konsola::czekaj_na_zapisy(-1));  // ended now, within the wait's second
  });
  konsola::czekaj_do(przed / 1000 + 10);
  EXPECT_EQ(testowa::teraz_ms(), przed) << "woken by the write's end, not by the next second";
  EXPECT_EQ(testowa::ile_pobudek(), 1);
  EXPECT_EQ(testowa::ile_czekan_bez_snu(), 1);
  EXPECT_FALSE(testowa::pobudka_czeka()) << "taken by the wait that found it";
  EXPECT_EQ(konsola::odbierz_zapisy().size(), 1u);

  const int czekan = testowa::ile_czekan();
  konsola::czekaj_do(przed / 1000 + 10);
  EXPECT_EQ(testowa::teraz_ms(), (przed / 1000 + 1) * 1000) << "then the wait sleeps to its second";
  EXPECT_EQ(testowa::ile_czekan() - czekan, 1);
  EXPECT_EQ(testowa::ile_czekan_bez_snu(), 1);
}

// Every waiting state after its writes, the whole program on the double: the start menu
// after the 0 of an empty folder, the mode menu, the prompt, the countdown after an
// entry, the interruption menu, the deletion menu and the mode menu after A S. Each
// ended write wakes the flow once at most, every wake is taken, and the countdown waits
// once a second.
TEST_F(Plik, KazdyStanSpiPoZapisach) {
  const std::int64_t start_ms = testowa::teraz_ms();
  testowa::klawisze("ao", start_ms + 5000);
  testowa::wejscie("0 02\n");  // two minutes
  testowa::klawisz('x', start_ms + 65'000);
  testowa::klawisze("as", start_ms + 70'000);
  uruchom();
  EXPECT_EQ(testowa::teraz_ms(), start_ms + 70'000);
  EXPECT_EQ(dysk.pliki.at(nazwa_zbioru), "0");
  int zapisow = 0;
  for (const auto& w : dysk.wywolania) zapisow += w == "zamien" ? 1 : 0;
  EXPECT_GE(zapisow, 3) << "the 0, the moment, the deletion's 0";
  EXPECT_LE(testowa::ile_czekan_bez_snu(), zapisow);
  EXPECT_EQ(testowa::ile_pobudek(), testowa::ile_czekan_bez_snu());
  EXPECT_FALSE(testowa::pobudka_czeka()) << "every wake taken";
  EXPECT_LE(testowa::ile_czekan(), 60 + 2 * zapisow) << "about one wait a second of countdown";
  EXPECT_GE(testowa::ile_czekan(), 55);
}

// The flow takes results while the writer is making the next write: what it takes is
// whole and in order (the thread-sanitizer build sees any access without the lock).
TEST_F(Plik, WynikiOdbieraneGdyPisarzPisze) {
  testowa::zapisy_od_razu(false);
  std::vector<std::string> odebrane;
  for (int i = 0; i < 50; ++i) {
    konsola::zlec_zapis(nazwa_zbioru, std::to_string(i));
    const auto termin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (odebrane.size() < static_cast<std::size_t>(i + 1) && std::chrono::steady_clock::now() < termin) {
      for (auto& z : konsola::odbierz_zapisy()) odebrane.push_back(z.tresc);
      std::this_thread::yield();
    }
  }
  ASSERT_EQ(odebrane.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(odebrane[static_cast<std::size_t>(i)], std::to_string(i));
  EXPECT_EQ(dysk.pliki.at(nazwa_zbioru), "49");
}

// After a failed write the writer reads the file back: what the screens say of it is
// what it holds.
TEST_F(Plik, PoNieudanymZapisieTrescJestOdczytana) {
  dysk.pliki[nazwa_zbioru] = "1797307000";
  dysk.zla_zamiana = true;
  konsola::zlec_zapis(nazwa_zbioru, "0");
  konsola::czekaj_na_zapisy(-1);
  const auto wyniki = konsola::odbierz_zapisy();
  ASSERT_EQ(wyniki.size(), 1u);
  EXPECT_EQ(wyniki[0].wynik.stan, Zapis::brak_miejsca);
  EXPECT_EQ(wyniki[0].w_pliku, "1797307000");
}

// The reset of an alarm that rang, held by a hung disk and then refused: the start menu
// says nothing of the file while the write is under way, and says the file still holds
// the alarm (and why) as soon as the write ends, while the menu still waits for a key.
// A later write that succeeds takes the lines away.
TEST_F(Plik, NieudaneZerowaniePokazaneGdyMenuCzeka) {
  testowa::zapisy_od_razu(false);
  const std::int64_t moment = teraz_skorygowany() + 10;
  dysk.pliki[nazwa_zbioru] = std::to_string(moment);
  dysk.trzymaj_splukanie = true;
  dysk.zla_zamiana = true;
  const std::int64_t dzwoni_ms = (moment - korekta_zegara) * 1000;
  testowa::klawisz('x', dzwoni_ms + 3000);   // silences the alarm; the start menu takes it
  testowa::klawisz('a', dzwoni_ms + 60'000);  // then on to a new alarm, which is stored
  testowa::klawisz('o', dzwoni_ms + 60'000);
  testowa::wejscie("0 5\n");
  testowa::klawisze("xas", dzwoni_ms + 70'000);  // and deleted
  bool puszczony = false;
  testowa::po_odczycie_zegara([&] {
    if (puszczony || testowa::teraz_ms() < dzwoni_ms + 8000) return;
    puszczony = true;
    dysk.pusc();
    konsola::czekaj_na_zapisy(-1);  // the disk answers here, in this very second
    dysk.zla_zamiana = false;
    // The later writes end before the flow goes on, whatever the scheduler does: the
    // mode menu after them must find them ended, and say so.
    testowa::zapisy_od_razu(true);
  });
  uruchom();
  ASSERT_TRUE(puszczony);
  const std::string wiersz_14 = nadal_zawiera + hh_mm_ss(moment % 86400, ":");
  // While the write hung, the start menu waited second by second and said nothing of it;
  // once the write was refused, it said so at every wait after.
  std::size_t czekan = 0;
  std::size_t z_wierszem = 0;
  for (const auto& ekran : testowa::ekrany_przy_czekaniu()) {
    if (wycinek(ekran, 10, 10, static_cast<int>(menu_startowe.size())) != menu_startowe) continue;
    if (wycinek(ekran, 10, 14, static_cast<int>(wiersz_14.size())) == wiersz_14) {
      ++z_wierszem;
      continue;
    }
    EXPECT_EQ(z_wierszem, 0u) << "nothing said of the file once the lines showed";
    ++czekan;
    EXPECT_EQ(wycinek(ekran, 1, 14, testowa::szerokosc), puste(testowa::szerokosc));
  }
  EXPECT_GE(czekan, 3u) << "the menu waited while the disk held the write";
  // The key the start menu waited for found the lines there.
  const auto menu = ekrany_z(menu_startowe, 10, 10);
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(komorki_przy_klawiszu(menu.back(), 10, 14, static_cast<int>(wiersz_14.size())), wiersz_14);
  EXPECT_EQ(komorki_przy_klawiszu(menu.back(), 10, 15, 50), nie_mozna_skasowac + "brak miejsca na dysku" + puste(6));
  // After the new alarm was stored and deleted, the mode menu carries no such line.
  const auto tryb = ekrany_z(menu_trybu, 10, 10);
  ASSERT_EQ(tryb.size(), 2u);
  EXPECT_EQ(komorki_przy_klawiszu(tryb[0], 10, 14, static_cast<int>(wiersz_14.size())), wiersz_14)
      << "still true when the mode menu first showed";
  EXPECT_EQ(komorki_przy_klawiszu(tryb[1], 1, 14, testowa::szerokosc), puste(testowa::szerokosc));
  EXPECT_EQ(komorki_przy_klawiszu(tryb[1], 1, 15, testowa::szerokosc), puste(testowa::szerokosc));
  EXPECT_EQ(dysk.pliki.at(nazwa_zbioru), "0");
}

// Two budziks ring for one alarm; this one was refused the file, and read it back
// before the holder's 0 had landed: the start menu says the file still holds the alarm.
// Once the holder's 0 is there, the writer's next read back finds it and the lines go,
// before any key; a quit then says nothing of it either.
TEST_F(Plik, NadalZawieraZnikaGdyPlikJuzNieZawiera) {
  const std::int64_t moment = teraz_skorygowany() + 10;
  dysk.pliki[nazwa_zbioru] = std::to_string(moment);
  dysk.zamek = Zamek::zajety;
  dysk.pid_trzymajacego = 1;
  const std::int64_t dzwoni_ms = (moment - korekta_zegara) * 1000;
  const std::int64_t zero_ms = dzwoni_ms + 6500;  // the holder's 0 lands
  testowa::klawisz('x', dzwoni_ms + 3000);        // silences the alarm; the start menu takes it
  testowa::klawisz('p', dzwoni_ms + 12'000);
  testowa::po_odczycie_zegara([&] {
    if (testowa::teraz_ms() >= zero_ms) dysk.pliki[nazwa_zbioru] = "0";
  });
  uruchom();
  const std::string wiersz_14 = nadal_zawiera + hh_mm_ss(moment % 86400, ":");
  std::size_t z_wierszem = 0;
  std::size_t bez = 0;
  const auto& ekrany = testowa::ekrany_przy_czekaniu();
  for (std::size_t i = 0; i < ekrany.size(); ++i) {
    const auto& ekran = ekrany[i];
    if (wycinek(ekran, 10, 10, static_cast<int>(menu_startowe.size())) != menu_startowe) continue;
    if (wycinek(ekran, 10, 14, static_cast<int>(wiersz_14.size())) == wiersz_14) {
      ++z_wierszem;
      EXPECT_EQ(bez, 0u) << "the lines never come back";
    } else {
      ++bez;
      EXPECT_EQ(wycinek(ekran, 1, 14, testowa::szerokosc), puste(testowa::szerokosc));
      EXPECT_EQ(wycinek(ekran, 1, 15, testowa::szerokosc), puste(testowa::szerokosc));
    }
  }
  EXPECT_GE(z_wierszem, 2u) << "said while it was true";
  // Read back as the menu starts (3 s after the ring), then 1, 3 and 7 s later: the 0,
  // landed 3.5 s into the menu, is found at 7 s, a wait a second until then.
  EXPECT_LE(z_wierszem, 7u) << "not past the read back after the 0";
  // Gone before the key the menu went on waiting for.
  const auto menu = ekrany_z(menu_startowe, 10, 10);
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(komorki_przy_klawiszu(menu.back(), 1, 14, testowa::szerokosc), puste(testowa::szerokosc));
  EXPECT_EQ(komorki_przy_klawiszu(menu.back(), 1, 15, testowa::szerokosc), puste(testowa::szerokosc));
  EXPECT_EQ(stary_alarm, 0);
  EXPECT_EQ(dysk.pliki.at(nazwa_zbioru), "0");
}

}  // namespace
