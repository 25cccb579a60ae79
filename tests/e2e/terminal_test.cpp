// The real budzik in a real terminal emulator: what a user sees, hears and is left with.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "tests/e2e/sprawdzenia.h"
#include "tests/e2e/terminal.h"

namespace {

using namespace std::chrono_literals;

TEST(Terminal, ZapisanyMomentOdliczaDoAlarmuIDzwoniDoKlawisza) {
  Katalog k;
  const AlarmNaZegarze alarm(k);
  const std::int64_t moment = alarm.moment;
  Terminal t(sciezka_budzika(), k.sciezka(), alarm.srodowisko());

  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  EXPECT_TRUE(t.czekaj_na_tekst(50, 3, "Godzina konca alarmu")) << t.ekran();
  EXPECT_EQ(t.komorki(50, 4, 12), hh_mm_ss(moment % 86400));
  // However long the start took: the clock stepped to five seconds before the moment,
  // and every second shows on its way down.
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  alarm.przed_momentem(5);
  ASSERT_TRUE(t.czekaj_na_tekst(10, 4, "00 : 00 : 02")) << t.ekran();
  EXPECT_EQ(t.komorki(9, 4, 14), " 00 : 00 : 02 ") << "the blanks of the layout stay blank";
  EXPECT_FALSE(t.kursor_widoczny());
  EXPECT_FALSE(t.echo()) << "a key pressed now must not be echoed over the countdown";
  EXPECT_EQ(t.komorki(1, 10, 60), std::string(60, ' ')) << "no menu while counting down";

  // At zero the file is cleared first, then the tones sound.
  ASSERT_TRUE(t.czekaj_na([&] { return k.zbior() == "0"; }, 5s)) << k.zbior();
  if (!tony_przez_alsa) {
    ASSERT_TRUE(t.czekaj_na([&] { return alarm_slychac(t, k); }, 5s));
    EXPECT_EQ(t.komorki(10, 4, 12), "00 : 00 : 00");
    t.wyslij("x");
    EXPECT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, 5s)) << t.ekran();
    // This build plays no recorded tones: its bell's rhythm is checked by
    // BezUrzadzeniaDzwiekowegoDzwonekRazNaPare.
    return;
  }
  // The samples reach the device as they are due: between any two looks at what it
  // took, it never took much more sound than the time that passed (a tone handed over
  // at once would show a whole second of it in a moment). A program held up by the
  // machine's load catches up, hence the margin.
  std::vector<std::pair<std::chrono::steady_clock::time_point, std::size_t>> przebieg;
  std::int64_t najwiecej_przed_czasem_ms = 0;
  const auto patrz = [&] {
    const auto teraz = std::chrono::steady_clock::now();
    const std::size_t probek = k.dzwiek().size();
    for (const auto& [kiedy, ile] : przebieg) {
      const auto uplynelo = std::chrono::duration_cast<std::chrono::milliseconds>(teraz - kiedy).count();
      const auto dzwieku = static_cast<std::int64_t>((probek - ile) / 48);
      najwiecej_przed_czasem_ms = std::max(najwiecej_przed_czasem_ms, dzwieku - uplynelo);
    }
    przebieg.emplace_back(teraz, probek);
  };
  ASSERT_TRUE(t.czekaj_na([&] {
    patrz();
    return tony_co_10_ms(k.dzwiek()).find("WN") != std::string::npos;
  }));
  EXPECT_EQ(t.komorki(10, 4, 12), "00 : 00 : 00");
  // Let it ring through more than one pair, then press a key that no menu takes.
  ASSERT_TRUE(t.czekaj_na([&] {
    patrz();
    return tony_co_10_ms(k.dzwiek()).find("NW") != std::string::npos;
  }));
  EXPECT_LT(najwiecej_przed_czasem_ms, 400) << "the tones were handed over faster than they play";
  const std::size_t dzwiek_przy_klawiszu = k.dzwiek().size();
  const auto przed_klawiszem = std::chrono::steady_clock::now();
  const std::size_t dzwonki_przy_klawiszu = t.dzwonki();
  t.wyslij("x");
  // "At once" is measured in what the program does, not in the wall time a loaded
  // machine stretches: the sound it let out after the key, below.
  ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, 5s)) << t.ekran();
  const std::size_t dzwiek_przy_menu = k.dzwiek().size();
  // Sound goes on only until the key is seen: no more than 0.15 s ahead of the time that
  // passed from the look before the key to the menu (the program keeps at most 70 ms
  // queued, and the recording device writes its file in periods of its own).
  const auto do_menu = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                              przed_klawiszem);
  EXPECT_LE(dzwiek_przy_menu - dzwiek_przy_klawiszu, 7200u + 48u * static_cast<std::size_t>(do_menu.count()))
      << "sound after the key, in " << do_menu.count() << " ms";
  EXPECT_EQ(t.dzwonki(), dzwonki_przy_klawiszu) << "no bell after the key";

  // What played: 1396 Hz for 200 ms and 1174 Hz for 1000 ms, in turn; the last one cut
  // by the key.
  const std::string tony = tony_co_10_ms(k.dzwiek());
  // Runs of one tone, measured in 10 ms blocks.
  std::vector<std::pair<char, int>> odcinki;
  for (const char c : tony) {
    if (c == '.') continue;
    if (odcinki.empty() || odcinki.back().first != c) odcinki.push_back({c, 0});
    ++odcinki.back().second;
  }
  ASSERT_GE(odcinki.size(), 3u) << tony;
  for (std::size_t i = 0; i < odcinki.size(); ++i) {
    EXPECT_EQ(odcinki[i].first, i % 2 == 0 ? 'W' : 'N') << tony;
    const int oczekiwane = i % 2 == 0 ? 20 : 100;
    if (i + 1 < odcinki.size()) {
      EXPECT_NEAR(odcinki[i].second, oczekiwane, 2) << "tone " << i << " in " << tony;
    } else {
      EXPECT_LT(odcinki[i].second, oczekiwane) << "the last tone cut short: " << tony;
    }
  }
  // Each tone at its pitch, to a tenth of a percent, measured over the steady middle of
  // the first of each: a tone's sine made coarsely would be off by more.
  const std::size_t w = tony.find('W');
  const std::size_t n = tony.find('N', w);
  ASSERT_NE(n, std::string::npos);
  EXPECT_NEAR(czestotliwosc(k.dzwiek(), (w + 3) * 480, 14 * 480), 1396.0, 1.4);
  EXPECT_NEAR(czestotliwosc(k.dzwiek(), (n + 3) * 480, 90 * 480), 1174.0, 1.2);
  // Beside the tones, one terminal bell with each pair begun, for a user whose speaker
  // is somewhere else.
  EXPECT_EQ(t.dzwonki(), (odcinki.size() + 1) / 2);

  t.wyslij("p");
  const int status = t.czekaj_na_koniec();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(k.dzwiek().size(), dzwiek_przy_menu) << "no sound after the key";
  // The key faded the tone out, as its start was faded in: no click. Just before the fade
  // the wave swings at its full height; in its last millisecond it is all but silent.
  const std::vector<std::int16_t> nagranie = k.dzwiek();
  ASSERT_GT(nagranie.size(), 48u * 30);
  const auto najwieksza = [&](std::size_t od_konca, std::size_t ile) {
    int m = 0;
    for (std::size_t i = nagranie.size() - od_konca; i < nagranie.size() - od_konca + ile; ++i) {
      m = std::max(m, std::abs(static_cast<int>(nagranie[i])));
    }
    return m;
  };
  EXPECT_GT(najwieksza(48 * 15, 48 * 5), 12000) << "the tone, 15 to 10 ms before its end";
  EXPECT_LT(najwieksza(48, 48), 4000) << "its last millisecond";
  EXPECT_TRUE(t.kursor_widoczny());
  EXPECT_EQ(k.zbior(), "0");
}

// No sound device, or no ALSA library to reach one with: the bell alone, once a pair
// (never once a tone), the screen reversed with the first tone of each pair, and the
// tones still taking their length: the program sleeps through them. The rhythm itself,
// on the program's own clock, is the double's to check (Petla.TonyAlarmuWzgledemKlawisza).
class BezDzwieku : public ::testing::TestWithParam<bool> {};

TEST_P(BezDzwieku, DzwonekRazNaPare) {
  const bool bez_biblioteki = GetParam();
  Katalog k;
  if (!bez_biblioteki) std::filesystem::remove(k.sciezka() / ".asoundrc");
  const AlarmNaZegarze alarm(k);
  auto srodowisko = alarm.srodowisko();
  if (bez_biblioteki) srodowisko["LD_PRELOAD"] = std::string(BUDZIK_BEZ_ALSY) + ":" + srodowisko["LD_PRELOAD"];
  Terminal t(sciezka_budzika(), k.sciezka(), srodowisko);
  ASSERT_TRUE(t.czekaj_na([&] { return pokazane_sekundy(t) > 0; })) << t.ekran();
  alarm.przed_momentem(1);
  const auto dzwonki = [&] { return std::count(t.wszystko_wypisane().begin(), t.wszystko_wypisane().end(), '\a'); };
  ASSERT_TRUE(t.czekaj_na([&] { return dzwonki() >= 1; })) << t.ekran();
  const KosztWatku przed = koszt_procesu(t.pid());
  const auto od = std::chrono::steady_clock::now();
  ASSERT_TRUE(t.czekaj_na([&] { return dzwonki() >= 4; }, 30s)) << dzwonki() << '\n' << t.ekran();
  const KosztWatku po = koszt_procesu(t.pid());
  const double uplynelo_ns =
      static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - od).count());
  EXPECT_LT((po.cpu_ns - przed.cpu_ns) / uplynelo_ns, 0.1) << "the tones' time slept through, not spun";
  t.wyslij("x");
  EXPECT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe, 5s)) << t.ekran();
  // Between two bells, one pair: one reversed screen.
  const std::string& w = t.wszystko_wypisane();
  std::vector<std::size_t> bele;
  for (std::size_t i = w.find('\a'); i != std::string::npos; i = w.find('\a', i + 1)) bele.push_back(i);
  ASSERT_GE(bele.size(), 4u);
  for (std::size_t i = 0; i + 1 < bele.size(); ++i) {
    const std::string miedzy = w.substr(bele[i], bele[i + 1] - bele[i]);
    std::size_t odwrocen = 0;
    for (std::size_t j = miedzy.find("\x1b[?5h"); j != std::string::npos; j = miedzy.find("\x1b[?5h", j + 1)) ++odwrocen;
    EXPECT_EQ(odwrocen, 1u) << "between bell " << i << " and the next";
  }
  EXPECT_TRUE(k.dzwiek().empty());
}

INSTANTIATE_TEST_SUITE_P(Terminal, BezDzwieku, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "bez_biblioteki_alsa" : "bez_urzadzenia"; });

TEST(Terminal, ZegarSztucznyPokazujeGodzinyIMinuty) {
  // 2026-12-15 10:00:00 UTC: 11:00:00 on the corrected clock.
  constexpr std::int64_t start = dziesiata_utc;
  Katalog k;
  const std::int64_t moment = start + korekta_zegara + 3725;
  k.zapisz_zbior(std::to_string(moment));
  Terminal t(sciezka_budzika(), k.sciezka(), polacz(k.srodowisko(), sztuczny_czas(start)));
  ASSERT_TRUE(t.czekaj_na([&] { return pokazuje_okolo(t, 3725); })) << t.ekran();
  EXPECT_EQ(t.komorki(50, 4, 12), "12 : 02 : 05");
  t.wyslij("xP");
  const int status = t.czekaj_na_koniec();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(k.zbior(), std::to_string(moment));
}

TEST(Terminal, ZbiorBezPrzyszlegoMomentuDajeMenuIZero) {
  const std::int64_t miniony = teraz_utc() + korekta_zegara - 10;
  const std::optional<std::string> przypadki[] = {std::nullopt, "0", std::to_string(miniony), "-5",
                                                  "smieci", "", "99999999999999999999"};
  for (const auto& tresc : przypadki) {
    SCOPED_TRACE(tresc.value_or("(brak pliku)"));
    Katalog k;
    if (tresc) k.zapisz_zbior(*tresc);
    Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
    if (tresc == "99999999999999999999") {
      // Held to the largest moment 32 bits keep: far ahead, so it is counted down.
      ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
      t.wyslij("xP");
      t.czekaj_na_koniec();
      EXPECT_EQ(k.zbior(), *tresc) << "quitting leaves the file alone";
      continue;
    }
    ASSERT_TRUE(t.czekaj_na_tekst(10, 10, menu_startowe)) << t.ekran();
    EXPECT_TRUE(zbior_bedzie(t, k, "0")) << k.zbior();
    // Only a real moment that went by is told of, with its time of day.
    std::string wiersz_7(60, ' ');
    if (tresc == std::to_string(miniony)) {
      const std::string tekst = "Alarm na " + chwila_na_ekranie(miniony, teraz_utc() + korekta_zegara) +
                                " minal, gdy program nie dzialal";
      wiersz_7.replace(0, tekst.size(), tekst);
    }
    EXPECT_EQ(t.komorki(10, 7, 60), wiersz_7);
    t.wyslij("p");
    const int status = t.czekaj_na_koniec();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(t.komorki(1, 10, 60), std::string(60, ' ')) << "P leaves a blank screen";
  }
}

TEST(Terminal, SygnalyPrzywracajaTerminalIZostawiajaZbior) {
  for (const int nr : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(nr));
    Katalog k;
    const std::string moment = std::to_string(teraz_utc() + korekta_zegara + 600);
    k.zapisz_zbior(moment);
    Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
    ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
    ASSERT_FALSE(t.tryb_kanoniczny_z_echem());
    if (nr == SIGINT) {
      t.wyslij("\x03");  // Ctrl+C typed at the terminal
    } else {
      t.sygnal(nr);
    }
    sprawdz_koniec_od_sygnalu(t, nr);
    if (HasFatalFailure()) return;
    EXPECT_EQ(k.zbior(), moment);
  }
}

TEST(Terminal, ZamknietyTerminalKonczyProgram) {
  Katalog k;
  const std::string moment = std::to_string(teraz_utc() + korekta_zegara + 600);
  k.zapisz_zbior(moment);
  Terminal t(sciezka_budzika(), k.sciezka(), k.srodowisko());
  ASSERT_TRUE(t.czekaj_na_tekst(10, 3, naglowek_odliczania)) << t.ekran();
  t.zamknij();
  EXPECT_NE(t.czekaj_na_koniec(), -1) << "ends, instead of waiting on a terminal that is gone";
  EXPECT_EQ(k.zbior(), moment);
}

// The program run with no controlling terminal in `katalog`, standard output to
// `wyjscie`: its exit status and what it wrote on standard error.
struct BezTerminala {
  int status = 0;
  std::string bledy;
};
BezTerminala uruchom_bez_terminala(const std::filesystem::path& katalog, const std::vector<std::string>& argumenty,
                                    const char* wyjscie = "/dev/null") {
  int rura[2];
  if (pipe(rura) != 0) return {-1, "pipe"};
  std::vector<std::string> polecenie = sciezka_budzika();
  polecenie.insert(polecenie.end(), argumenty.begin(), argumenty.end());
  std::vector<char*> argv;
  for (auto& a : polecenie) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();  // no controlling terminal
    if (chdir(katalog.c_str()) != 0) _exit(126);
    const int zero = open("/dev/null", O_RDWR);
    const int wy = open(wyjscie, O_WRONLY);
    dup2(zero, 0);
    dup2(wy, 1);
    dup2(rura[1], 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(rura[1]);
  BezTerminala wynik;
  char bufor[256];
  for (ssize_t n; (n = read(rura[0], bufor, sizeof bufor)) > 0;) wynik.bledy.append(bufor, static_cast<std::size_t>(n));
  close(rura[0]);
  waitpid(pid, &wynik.status, 0);
  return wynik;
}

TEST(Terminal, BezTerminalaJednaLiniaBleduINicNieRuszone) {
  Katalog k;
  const BezTerminala w = uruchom_bez_terminala(k.sciezka(), {});
  ASSERT_TRUE(WIFEXITED(w.status));
  EXPECT_NE(WEXITSTATUS(w.status), 0);
  EXPECT_EQ(std::count(w.bledy.begin(), w.bledy.end(), '\n'), 1) << w.bledy;
  EXPECT_NE(w.bledy.find("terminal"), std::string::npos) << w.bledy;
  EXPECT_FALSE(k.jest_zbior()) << "nothing touched";
}

// The usage and the version written where they cannot go (a full disk) end with status
// 1 and say why, as GNU tools do: an empty file with status 0 would pass for them.
TEST(Argumenty, NieudanyZapisPomocyJestZgloszony) {
  for (const char* argument : {"--help", "--version"}) {
    SCOPED_TRACE(argument);
    Katalog k;
    const BezTerminala w = uruchom_bez_terminala(k.sciezka(), {argument}, "/dev/full");
    ASSERT_TRUE(WIFEXITED(w.status));
    EXPECT_EQ(WEXITSTATUS(w.status), 1);
    EXPECT_EQ(w.bledy.rfind("budzik: blad zapisu na standardowe wyjscie: ", 0), 0u) << w.bledy;
    EXPECT_EQ(std::count(w.bledy.begin(), w.bledy.end(), '\n'), 1) << w.bledy;
  }
}

// --help, --version and a wrong argument are answered on the spot: no terminal taken,
// no screen cleared, no file read or written.
TEST(Argumenty, OdpowiedzBezPrzejmowaniaTerminala) {
  const struct {
    std::vector<std::string> argumenty;
    int kod;
    std::string wiersz_1;  // what the terminal shows first
  } przypadki[] = {
      {{"--help"}, 0, "Uzycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]"},
      {{"-h"}, 0, "Uzycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]"},
      {{"--version"}, 0, "budzik " BUDZIK_WERSJA},
      {{"-V"}, 0, "budzik " BUDZIK_WERSJA},
      {{"--budz"}, 2, "budzik: nieznany argument '--budz' - zobacz: budzik --help"},
      {{"--version", "x"}, 2, "budzik: nieoczekiwany argument 'x' - zobacz: budzik --help"},
      // An alarm the entry would refuse is refused before anything is touched.
      {{"-o"}, 2, "budzik: -o wymaga czasu trwania, np. -o 25m lub -o 1:30"},
      {{"-o", "25"}, 2, "budzik: '25' bez jednostki: dopisz s, m lub h (np. 25m, 90s, 2h)"},
      {{"-o", "1:60"}, 2, "budzik: Minuty od 0 do 59"},
      {{"-d", "-1:00"}, 2, "budzik: Godziny nie moga byc ujemne"},
      {{"-o", "-1m"}, 2, "budzik: Czas trwania nie moze byc ujemny"},
      {{"-o", "600000:00"}, 2, "budzik: Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika"},
      {{"-o", "97265:00"}, 2, "budzik: Za duzo godzin: alarm wypadlby po 19.01.2038, poza zakresem budzika"},
      {{"-o", "0:25", "-d", "7:00"}, 2, "budzik: jeden alarm naraz: -o albo -d, raz"},
      // Times as people type them: one digit of minutes is refused, naming both readings;
      // what is no time at all is said to be none.
      {{"-o", "0.5"}, 2, "budzik: 0.5: minuty zapisz dwiema cyframi - 0:05 albo 0:50"},
      {{"-o", "1,5"}, 2, "budzik: 1,5: minuty zapisz dwiema cyframi - 1:05 albo 1:50"},
      {{"-o", "-h"}, 2, "budzik: '-h' to nie czas trwania (np. 25m, 1h30m, 1,5 h, 0:25)"},
      {{"--", "-o", "0:25"}, 2, "budzik: nieoczekiwany argument '-o' - zobacz: budzik --help"},
      {{"--drzemka", "0"}, 2, "budzik: --drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"},
      {{"--drzemka=61"}, 2, "budzik: --drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"},
      {{"--drzemka", "5x"}, 2, "budzik: --drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"},
      {{"--drzemka"}, 2, "budzik: --drzemka wymaga liczby minut od 1 do 60, np. --drzemka 10"},
      {{"--drzemka", "10", "--help"}, 0, "Uzycie: budzik [-o CZAS | -d GODZINA] [-n NAZWA] [--raz] [--duze] [--drzemka M]"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.argumenty.front());
    Katalog k;
    k.zapisz_zbior("1797307499");
    std::vector<std::string> polecenie = sciezka_budzika();
    polecenie.insert(polecenie.end(), p.argumenty.begin(), p.argumenty.end());
    Terminal t(polecenie, k.sciezka(), k.srodowisko());
    const int status = t.czekaj_na_koniec();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), p.kod);
    EXPECT_EQ(t.komorki(1, 1, static_cast<int>(p.wiersz_1.size()) + 1), p.wiersz_1 + " ") << t.ekran();
    EXPECT_TRUE(t.tryb_kanoniczny_z_echem());
    EXPECT_TRUE(t.kursor_widoczny());
    EXPECT_EQ(t.wszystko_wypisane().find('\x1b'), std::string::npos) << "no screen control at all";
    EXPECT_EQ(k.zbior(), "1797307499") << "the file untouched";
  }
  // The usage names what a user needs: both modes and their forms, the keys, the file,
  // every option, the statuses (the arrows and the terminals are the manual's).
  Katalog k;
  std::vector<std::string> polecenie = sciezka_budzika();
  polecenie.push_back("--help");
  Terminal t(polecenie, k.sciezka(), k.srodowisko());
  t.czekaj_na_koniec();
  for (const char* slowo : {"D - do danej godziny", "O - o dany czas", "P - koniec", "D - drzemka", "--snooze M",
                            "19.05", "25m", "1h30m", "7pm", "czas_alarmu.txt", "--bez-powiadomien", "--nazwa", "--raz",
                            "--duze", "Kod wyjscia", "3 z --raz"}) {
    EXPECT_NE(t.wszystko_wypisane().find(slowo), std::string::npos) << slowo;
  }
  EXPECT_FALSE(k.jest_zbior()) << "no file created";
}

}  // namespace
