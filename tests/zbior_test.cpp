// The alarm-time file: what a file reads as, and how it is replaced.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <limits>

#include "console/konsola.h"
#include "tests/wspolne.h"

namespace {

constexpr std::int32_t maks = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();

TEST(OdczytajLiczbe, TakJakPlikSieCzyta) {
  const struct {
    const char* tresc;
    std::optional<std::int32_t> wynik;
  } przypadki[] = {
      {"", std::nullopt},
      {" \t\r\n ", std::nullopt},
      {"1797307499", 1797307499},
      {"  42abc", 42},
      {"\n-7\n", -7},
      {"+7", 7},
      {"007", 7},
      {"0", 0},
      {"abc", 0},
      {"-", 0},
      {"- 5", 0},
      {"2147483647", maks},
      {"2147483648", maks},
      {"99999999999999999999999999", maks},
      {"-2147483648", min32},
      {"-2147483649", min32},
      {"-99999999999999999999999999", min32},
  };
  for (const auto& p : przypadki) {
    std::istringstream we(p.tresc);
    EXPECT_EQ(odczytaj_liczbe(we), p.wynik) << '"' << p.tresc << '"';
  }
}

class Zbior : public NaKonsoli {};

TEST_F(Zbior, BrakPlikuAlboNieczytelnyZostawiaStan) {
  czas_alarmu = 5;
  odczyt_zbioru_czasu();
  EXPECT_EQ(czas_alarmu, 5);
  std::filesystem::create_directory(nazwa_zbioru);  // a directory where the file should be
  odczyt_zbioru_czasu();
  EXPECT_EQ(czas_alarmu, 5);
}

TEST_F(Zbior, OgromnyPlikCzytaSieBezKlopotu) {
  {
    std::ofstream wy(nazwa_zbioru, std::ios::binary);
    wy << std::string(4 << 20, ' ') << "123" << std::string(1 << 20, '9');
  }
  odczyt_zbioru_czasu();
  EXPECT_EQ(czas_alarmu, maks);
}

TEST_F(Zbior, ZapisDajeSameCyfryIZastepujePlik) {
  zapisz_zbior("1797307499 stara tresc, dluzsza niz nowa");
  for (const std::int32_t v : {-15, 0, 1797307499, min32}) {
    czas_alarmu = v;
    zapis_zbioru_czasu();
    EXPECT_EQ(zbior(), std::to_string(v));
  }
  EXPECT_FALSE(std::filesystem::exists(std::string(nazwa_zbioru) + ".tmp"))
      << "no temporary file is left behind";
}

TEST_F(Zbior, ZapisZachowujeUprawnieniaPliku) {
  zapisz_zbior("1");
  ::chmod(nazwa_zbioru, 0600);
  czas_alarmu = 2;
  zapis_zbioru_czasu();
  struct stat st{};
  ASSERT_EQ(::stat(nazwa_zbioru, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(zbior(), "2");
}

// Permission checks do not bind root, so as root the attempt runs in a child that has
// become nobody.
bool jako_zwykly_uzytkownik(const std::function<bool()>& co) {
  if (::geteuid() != 0) return co();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(co() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(Zbior, KatalogTylkoDoOdczytuNieZmieniaNic) {
  zapisz_zbior("1797307499");
  ::chmod(".", 0555);
  const bool zapisany = jako_zwykly_uzytkownik([] { return konsola::zapisz_plik(nazwa_zbioru, "0"); });
  ::chmod(".", 0755);
  EXPECT_FALSE(zapisany);
  EXPECT_EQ(zbior(), "1797307499");
  EXPECT_FALSE(std::filesystem::exists(std::string(nazwa_zbioru) + ".tmp"));
}

TEST_F(Zbior, PlikTylkoDoOdczytuNieJestZastepowany) {
  zapisz_zbior("1797307499");
  ::chmod(nazwa_zbioru, 0444);
  ::chmod(".", 0777);  // the directory itself would allow a rename
  const bool zapisany = jako_zwykly_uzytkownik([] { return konsola::zapisz_plik(nazwa_zbioru, "0"); });
  ::chmod(".", 0755);
  EXPECT_FALSE(zapisany);
  EXPECT_EQ(zbior(), "1797307499");
}

TEST_F(Zbior, NieudanyZapisNiczegoNiePokazujeINieZmieniaStanu) {
  std::filesystem::create_directory(nazwa_zbioru);  // rename over a directory fails
  czas_alarmu = 77;
  zapis_zbioru_czasu();
  EXPECT_EQ(czas_alarmu, 77);
  EXPECT_TRUE(std::filesystem::is_directory(nazwa_zbioru));
  EXPECT_TRUE(testowa::zapisy().empty());
}

}  // namespace
