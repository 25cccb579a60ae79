// The alarm file's primitives on POSIX. Everything works from directory descriptors
// (openat, fstatat, readlinkat, renameat) and O_NOFOLLOW: what was checked is what is
// used, with no window for a name to be swapped between.
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/plik/plik_platformy.h"
#include "console/plik/sprzatanie.h"

namespace {

using konsola::Zapis;
using plik_platformy::Blokada;
using plik_platformy::Miejsce;
using plik_platformy::Uchwyt;

// The temporary file of a write under way, in the directory open on
// `tymczasowy_katalog`. Set by the writer's thread, read by a handler (lock-free
// atomics, safe in both): the name is whole before `tymczasowy_jest` says so, and the
// slot is emptied before the name changes. One write runs at a time.
char tymczasowy_nazwa[256];
std::atomic<int> tymczasowy_katalog{-1};
std::atomic<int> tymczasowy_jest{0};
static_assert(std::atomic<int>::is_always_lock_free);

void zapamietaj_tymczasowy(int katalog, const char* nazwa) {
  tymczasowy_jest.store(0, std::memory_order_seq_cst);
  if (nazwa == nullptr) return;
  // A signal that ends the process from now on removes it (sygnaly.cpp runs the steps).
  sprzatanie::zarejestruj(&plik_platformy::usun_tymczasowy);
  std::size_t i = 0;
  for (; nazwa[i] != '\0' && i + 1 < sizeof tymczasowy_nazwa; ++i) tymczasowy_nazwa[i] = nazwa[i];
  if (nazwa[i] != '\0') return;  // too long to keep whole: not kept at all
  tymczasowy_nazwa[i] = '\0';
  tymczasowy_katalog.store(katalog, std::memory_order_relaxed);
  tymczasowy_jest.store(1, std::memory_order_release);
}

int deskryptor(Uchwyt katalog) { return katalog == plik_platformy::brak ? AT_FDCWD : static_cast<int>(katalog); }

// The rule the kernel applies itself (fs.protected_symlinks, fs.protected_regular): in
// a directory anyone may write and only owners may delete from (sticky, like /tmp), a
// link is followed and a file trusted only when it is the user's own or the directory
// owner's. Anyone else's could point the program at a file of the user's that it would
// then overwrite, or hand it an alarm the user never set.
bool obcy_we_wspolnym(int katalog, const struct stat& st) {
  struct stat k{};
  if (fstatat(katalog, ".", &k, 0) != 0) return true;
  const bool wspolny = (k.st_mode & S_ISVTX) != 0 && (k.st_mode & S_IWOTH) != 0;
  return wspolny && st.st_uid != geteuid() && st.st_uid != k.st_uid;
}

Zapis z_bledu(int blad) {
  switch (blad) {
    case EACCES: case EPERM: case EROFS: return Zapis::brak_prawa;
    case ENOSPC: case EDQUOT: return Zapis::brak_miejsca;
    case EISDIR: case ELOOP: case ENOTDIR: return Zapis::nie_plik;
    default: return Zapis::blad;
  }
}

bool zapisz_calosc(int fd, std::string_view tresc) {
  std::size_t zapisane = 0;
  while (zapisane < tresc.size()) {
    const ssize_t n = write(fd, tresc.data() + zapisane, tresc.size() - zapisane);
    if (n > 0) {
      zapisane += static_cast<std::size_t>(n);
    } else if (!(n < 0 && errno == EINTR)) {
      return false;
    }
  }
  return true;
}

long pid_z_pliku(int fd) {
  char tekst[24] = {};
  const ssize_t n = pread(fd, tekst, sizeof tekst - 1, 0);
  return n > 0 ? std::strtol(tekst, nullptr, 10) : 0;
}

// Made by root in somebody's directory: it is theirs, as a file they made would be.
void oddaj_wlascicielowi_katalogu(int katalog, int fd) {
  if (geteuid() != 0) return;
  struct stat k{};
  if (fstatat(katalog, ".", &k, 0) == 0 && k.st_uid != 0) {
    [[maybe_unused]] const int r = fchown(fd, k.st_uid, k.st_gid);
  }
}

class Posix final : public plik_platformy::Prymitywy {
 public:
  // Follows the name link by link. A user who keeps the file elsewhere through a link
  // of their own has it written there and the link stays a link. The directories on
  // the way are opened by the kernel, which applies the same rule to any link among
  // them.
  Zapis znajdz(const char* nazwa, Miejsce& m) override {
    m.nazwa = nazwa;
    m.katalog = plik_platformy::brak;
    for (int skok = 0; skok < 40; ++skok) {
      // A name with a directory part: that directory is opened and the rest is looked
      // up in it.
      const std::size_t ukosnik = m.nazwa.rfind('/');
      if (ukosnik != std::string::npos) {
        const std::string czesc = ukosnik == 0 ? "/" : m.nazwa.substr(0, ukosnik);
        const int fd = openat(deskryptor(m.katalog), czesc.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return z_bledu(errno);
        zamknij(m);
        m.katalog = fd;
        m.nazwa.erase(0, ukosnik + 1);
        if (m.nazwa.empty()) return Zapis::nie_plik;
      }
      const int katalog = deskryptor(m.katalog);
      struct stat st{};
      if (fstatat(katalog, m.nazwa.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        m.istnieje = false;
        return errno == ENOENT ? Zapis::udany : Zapis::blad;
      }
      m.istnieje = true;
      m.zwykly = S_ISREG(st.st_mode);
      if (!S_ISLNK(st.st_mode)) {
        m.wlasciciel = st.st_uid;
        m.grupa = st.st_gid;
        m.tryb = st.st_mode & 07777;
        m.obcy = m.zwykly && obcy_we_wspolnym(katalog, st) ? static_cast<long>(st.st_uid) : -1;
        return Zapis::udany;
      }
      if (obcy_we_wspolnym(katalog, st)) return Zapis::obce_dowiazanie;
      char dalej[PATH_MAX];
      const ssize_t n = readlinkat(katalog, m.nazwa.c_str(), dalej, sizeof dalej);
      if (n <= 0 || static_cast<std::size_t>(n) >= sizeof dalej) return Zapis::blad;
      m.nazwa.assign(dalej, static_cast<std::size_t>(n));
      if (m.nazwa.front() == '/') {  // from the root, not from here
        zamknij(m);
      }
    }
    return Zapis::nie_plik;  // links in a circle
  }

  void zamknij(Miejsce& m) override {
    if (m.katalog != plik_platformy::brak) close(static_cast<int>(m.katalog));
    m.katalog = plik_platformy::brak;
  }

  std::FILE* czytaj(const Miejsce& m) override {
    // Non-blocking, so a named pipe or a device at that name cannot hold the start;
    // anything but a regular file reads as no file at all. O_NOFOLLOW: a link put there
    // since it was looked at is not followed.
    const int fd = openat(deskryptor(m.katalog), m.nazwa.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      return nullptr;
    }
    std::FILE* plik = fdopen(fd, "rb");
    if (plik == nullptr) close(fd);
    return plik;
  }

  Zapis wolno_pisac(const Miejsce& m) override {
    if (faccessat(deskryptor(m.katalog), m.nazwa.c_str(), W_OK, AT_EACCESS) == 0) return Zapis::udany;
    return z_bledu(errno);
  }

  plik_platformy::PlikBlokady otworz_blokade(const Miejsce& m, const std::string& nazwa) override {
    const int katalog = deskryptor(m.katalog);
    const int tryb = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool nowy = true;
    int fd = openat(katalog, nazwa.c_str(), O_RDWR | O_CREAT | O_EXCL | tryb, 0644);
    if (fd < 0 && errno == EEXIST) {
      nowy = false;
      fd = openat(katalog, nazwa.c_str(), O_RDWR | tryb);
      // Read-only to us (the directory owner's, say): still a lock we can take.
      if (fd < 0 && errno == EACCES) fd = openat(katalog, nazwa.c_str(), O_RDONLY | tryb);
    }
    struct stat st{};
    if (fd < 0) {
      if (fstatat(katalog, nazwa.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return plik_platformy::bez_pliku(Blokada::niedostepna);
      return plik_platformy::bez_pliku(obcy_we_wspolnym(katalog, st) ? Blokada::obca : Blokada::zla);
    }
    const bool przeczytany = fstat(fd, &st) == 0;
    const bool obca = przeczytany && obcy_we_wspolnym(katalog, st);
    if (!przeczytany || obca || !S_ISREG(st.st_mode)) {
      close(fd);
      return plik_platformy::bez_pliku(obca ? Blokada::obca : Blokada::zla);
    }
    if (nowy) oddaj_wlascicielowi_katalogu(katalog, fd);
    return {Blokada::otwarta, fd,
            {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)}};
  }

  plik_platformy::Zamek zablokuj(Uchwyt blokada, long& pid) override {
    const int fd = static_cast<int>(blokada);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EAGAIN) return plik_platformy::Zamek::niemozliwy;
      pid = pid_z_pliku(fd);
      return plik_platformy::Zamek::zajety;
    }
    // The holder's process id, for the others to name.
    const std::string tekst = std::to_string(static_cast<long>(getpid()));
    if (ftruncate(fd, 0) == 0) {
      [[maybe_unused]] const ssize_t w = pwrite(fd, tekst.data(), tekst.size(), 0);
    }
    return plik_platformy::Zamek::wziety;
  }

  void zamknij_blokade(Uchwyt blokada) override { close(static_cast<int>(blokada)); }

  Uchwyt utworz(const Miejsce& m, const std::string& nazwa, bool& zajeta) override {
    // A new file gets the mode any new file would, the kernel applying the umask (read
    // nowhere here: reading it means setting it, for every thread); a replacement starts
    // private and takes the old file's mode before it holds anything.
    const int fd = openat(deskryptor(m.katalog), nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          m.istnieje ? 0600 : 0666);
    zajeta = fd < 0 && errno == EEXIST;
    return fd < 0 ? plik_platformy::brak : fd;
  }

  bool nadaj(Uchwyt plik, const Miejsce& m) override {
    const int fd = static_cast<int>(plik);
    if (!m.istnieje) {
      oddaj_wlascicielowi_katalogu(deskryptor(m.katalog), fd);
      return true;
    }
    // A user keeps at least the group where allowed.
    const auto uid = static_cast<uid_t>(m.wlasciciel);
    const auto gid = static_cast<gid_t>(m.grupa);
    if (fchown(fd, uid, gid) != 0) {
      [[maybe_unused]] const int r = fchown(fd, static_cast<uid_t>(-1), gid);
    }
    return fchmod(fd, static_cast<mode_t>(m.tryb)) == 0;
  }

  bool zapisz(Uchwyt plik, std::string_view tresc) override { return zapisz_calosc(static_cast<int>(plik), tresc); }
  bool splucz(Uchwyt plik) override { return fsync(static_cast<int>(plik)) == 0; }
  bool zamknij_plik(Uchwyt plik) override { return close(static_cast<int>(plik)) == 0; }
  bool zamien(const Miejsce& m, const std::string& tymczasowy) override {
    const int katalog = deskryptor(m.katalog);
    return renameat(katalog, tymczasowy.c_str(), katalog, m.nazwa.c_str()) == 0;
  }
  void usun(const Miejsce& m, const std::string& tymczasowy) override {
    unlinkat(deskryptor(m.katalog), tymczasowy.c_str(), 0);
  }
  void splucz_katalog(const Miejsce& m) override {
    const int fd = openat(deskryptor(m.katalog), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      fsync(fd);
      close(fd);
    }
  }
  Zapis przyczyna() override { return z_bledu(errno); }
  void w_toku(const Miejsce& m, const char* tymczasowy) override {
    zapamietaj_tymczasowy(deskryptor(m.katalog), tymczasowy);
  }
};

}  // namespace

namespace plik_platformy {

// Another user's process answers EPERM, and runs all the same.
bool proces_trwa(long pid) { return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

void usun_tymczasowy() {
  const int zachowany = errno;
  if (tymczasowy_jest.load(std::memory_order_acquire) != 0) {
    unlinkat(tymczasowy_katalog.load(std::memory_order_relaxed), tymczasowy_nazwa, 0);
  }
  errno = zachowany;
}

Prymitywy& platformy() {
  static Posix p;
  return p;
}

}  // namespace plik_platformy
