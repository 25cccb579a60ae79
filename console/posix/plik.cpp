// The alarm-time file on POSIX: read without ever waiting, replaced in one step, by one
// running program at a time, never through a link someone else planted.
//
// Everything works from directory descriptors (openat, fstatat, readlinkat, renameat):
// what was checked is what is used, with no window for a name to be swapped between.
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "console/konsola.h"
#include "console/platforma.h"
#include "console/posix/sygnaly.h"

namespace {

// A directory descriptor closed with its scope.
class Katalog {
 public:
  Katalog() = default;
  explicit Katalog(int fd) : fd_(fd) {}
  Katalog(const Katalog&) = delete;
  Katalog& operator=(const Katalog&) = delete;
  Katalog& operator=(Katalog&& inny) noexcept {
    std::swap(fd_, inny.fd_);
    return *this;
  }
  ~Katalog() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_ < 0 ? AT_FDCWD : fd_; }

 private:
  int fd_ = -1;
};

// Where a name finally leads: the directory that holds the file and the file's own
// name in it, with what is there now (nothing, or not a link).
struct Cel {
  Katalog katalog;
  std::string nazwa;
  bool istnieje = false;
  struct stat st{};
};

// The rule the kernel applies to links it follows itself (fs.protected_symlinks): in a
// directory anyone may write and only owners may delete from (sticky, like /tmp), a link
// is followed only when it is the user's own or the directory owner's. Anyone else's
// could point the program at a file of the user's that it would then overwrite.
bool wolno_podazac(int katalog, const struct stat& link) {
  struct stat k{};
  if (fstatat(katalog, ".", &k, 0) != 0) return false;
  const bool wspolny = (k.st_mode & S_ISVTX) != 0 && (k.st_mode & S_IWOTH) != 0;
  return !wspolny || link.st_uid == geteuid() || link.st_uid == k.st_uid;
}

konsola::Zapis z_bledu(int blad) {
  switch (blad) {
    case EACCES: case EPERM: case EROFS: return konsola::Zapis::brak_prawa;
    case ENOSPC: case EDQUOT: return konsola::Zapis::brak_miejsca;
    case EISDIR: case ELOOP: case ENOTDIR: return konsola::Zapis::nie_plik;
    default: return konsola::Zapis::blad;
  }
}

// Follows the name link by link to what it finally stands for. A user who keeps the
// file elsewhere through a link of their own has it written there and the link stays
// a link. The directories on the way are opened by the kernel, which applies the same
// rule to any link among them.
konsola::Zapis znajdz_cel(const char* nazwa, Cel& cel) {
  cel.nazwa = nazwa;
  cel.katalog = Katalog();
  for (int skok = 0; skok < 40; ++skok) {
    // A name with a directory part: that directory is opened and the rest is looked
    // up in it.
    const std::size_t ukosnik = cel.nazwa.rfind('/');
    if (ukosnik != std::string::npos) {
      const std::string czesc = ukosnik == 0 ? "/" : cel.nazwa.substr(0, ukosnik);
      const int fd = openat(cel.katalog.fd(), czesc.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) return z_bledu(errno);
      cel.katalog = Katalog(fd);
      cel.nazwa.erase(0, ukosnik + 1);
      if (cel.nazwa.empty()) return konsola::Zapis::nie_plik;
    }
    if (fstatat(cel.katalog.fd(), cel.nazwa.c_str(), &cel.st, AT_SYMLINK_NOFOLLOW) != 0) {
      cel.istnieje = false;
      return errno == ENOENT ? konsola::Zapis::udany : konsola::Zapis::blad;
    }
    cel.istnieje = true;
    if (!S_ISLNK(cel.st.st_mode)) return konsola::Zapis::udany;

    if (!wolno_podazac(cel.katalog.fd(), cel.st)) {
      return konsola::Zapis::obce_dowiazanie;
    }
    char dalej[PATH_MAX];
    const ssize_t n = readlinkat(cel.katalog.fd(), cel.nazwa.c_str(), dalej, sizeof dalej);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof dalej) return konsola::Zapis::blad;
    cel.nazwa.assign(dalej, static_cast<std::size_t>(n));
    if (cel.nazwa.front() == '/') cel.katalog = Katalog();  // from the root, not from here
  }
  return konsola::Zapis::nie_plik;  // links in a circle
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

// One writer per alarm file: a lock on a hidden file beside it, which the system drops
// with the process however it ends (a kill leaves nothing stale behind). The holder
// writes its process id there for the others to name. Held from the first write to the
// end of the run.
struct Blokada {
  int fd = -1;
  dev_t urzadzenie = 0;
  ino_t wezel = 0;
};
Blokada blokada;

long pid_z_pliku(int fd) {
  char tekst[24] = {};
  const ssize_t n = pread(fd, tekst, sizeof tekst - 1, 0);
  return n > 0 ? std::strtol(tekst, nullptr, 10) : 0;
}

// Whether this program may write the file in `cel`: it holds the lock beside it, or
// takes it now. Where no lock file can be made (a directory nobody may write), the
// write goes ahead and fails or not on its own.
konsola::WynikZapisu wez_blokade(const Cel& cel) {
  const std::string nazwa = nazwa_tymczasowa(cel.nazwa, "lock");
  bool nowy = true;
  int fd = openat(cel.katalog.fd(), nazwa.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    nowy = false;
    fd = openat(cel.katalog.fd(), nazwa.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = openat(cel.katalog.fd(), nazwa.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }
  if (fd < 0) return {};
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return {};
  }
  if (blokada.fd >= 0 && st.st_dev == blokada.urzadzenie && st.st_ino == blokada.wezel) {
    close(fd);
    return {};  // ours already
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool zajety = errno == EWOULDBLOCK || errno == EAGAIN;
    const long pid = zajety ? pid_z_pliku(fd) : 0;
    close(fd);
    if (zajety) return {konsola::Zapis::zajety, pid};
    return {};
  }
  if (nowy && geteuid() == 0) {
    // Made by root in somebody's directory: it stays theirs, like the alarm file.
    struct stat k{};
    if (fstatat(cel.katalog.fd(), ".", &k, 0) == 0) {
      [[maybe_unused]] const int r = fchown(fd, k.st_uid, k.st_gid);
    }
  }
  const std::string pid = std::to_string(static_cast<long>(getpid()));
  if (ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t w = pwrite(fd, pid.data(), pid.size(), 0);
  }
  if (blokada.fd >= 0) close(blokada.fd);  // the file moved: the old lock is let go
  blokada = {fd, st.st_dev, st.st_ino};
  return {};
}

// A name of our own beside the target, created exclusively: never an existing file,
// never through a link planted there.
int utworz_tymczasowy(int katalog, const std::string& cel, std::string& nazwa, mode_t tryb) {
  static std::mt19937_64 los{std::random_device{}() ^ static_cast<std::uint64_t>(getpid())};
  static constexpr char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int proba = 0; proba < 100; ++proba) {
    std::string koncowka(6, ' ');
    for (char& c : koncowka) c = znaki[los() % (sizeof znaki - 1)];
    nazwa = nazwa_tymczasowa(cel, koncowka);
    const int fd = openat(katalog, nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, tryb);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

namespace konsola {

std::FILE* otworz_do_odczytu(const char* nazwa) {
  Cel cel;
  if (znajdz_cel(nazwa, cel) != Zapis::udany || !cel.istnieje) return nullptr;
  // Non-blocking, so a named pipe or a device at that name cannot hold the start;
  // anything but a regular file reads as no file at all. O_NOFOLLOW: a link put there
  // since it was looked at is not followed.
  const int fd = openat(cel.katalog.fd(), cel.nazwa.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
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

WynikZapisu zapisz_plik(const char* nazwa, std::string_view tresc) {
  Cel cel;
  const Zapis znaleziony = znajdz_cel(nazwa, cel);
  if (znaleziony != Zapis::udany) return {znaleziony, 0};
  const int katalog = cel.katalog.fd();

  // A file the user may not write stays as it is, though the directory would let a
  // rename replace it.
  if (cel.istnieje && !S_ISREG(cel.st.st_mode)) return {Zapis::nie_plik, 0};
  if (cel.istnieje && faccessat(katalog, cel.nazwa.c_str(), W_OK, AT_EACCESS) != 0) {
    return {z_bledu(errno), 0};
  }
  const WynikZapisu zamek = wez_blokade(cel);
  if (zamek.stan != Zapis::udany) return zamek;

  // The new content goes to a file of our own beside the target, is flushed, and is
  // renamed over the old. A kill or power loss leaves the old number or the new, never
  // an empty file. The rename replaces whatever has the name by then, a link too,
  // without following it.
  // A new file gets the mode any new file would, the kernel applying the umask (read
  // nowhere here: reading it means setting it for the whole process); a replacement
  // starts private and takes the old file's mode below, before it holds anything.
  std::string tymczasowy;
  const int fd = utworz_tymczasowy(katalog, cel.nazwa, tymczasowy, cel.istnieje ? 0600 : 0666);
  if (fd < 0) return {z_bledu(errno), 0};

  // Only this new file of ours is ever given an owner and a mode: the old file's (so a
  // run with sudo leaves the user's file the user's; a user keeps at least the group
  // where allowed). The owner first: a change of owner clears set-id bits the mode
  // then puts back. A file root creates in another user's directory is that user's,
  // as the lock beside it is: a root-owned file there would keep the user's own budzik
  // from ever storing an alarm again.
  int blad = 0;
  const auto udane = [&blad](bool wynik) {
    if (!wynik && blad == 0) blad = errno;
    return wynik;
  };
  // Removed by an ending signal that cuts the write short.
  sygnaly::plik_tymczasowy(katalog, tymczasowy.c_str());
  bool dobrze = true;
  if (cel.istnieje) {
    if (fchown(fd, cel.st.st_uid, cel.st.st_gid) != 0) {
      [[maybe_unused]] const int r = fchown(fd, static_cast<uid_t>(-1), cel.st.st_gid);
    }
    dobrze = udane(fchmod(fd, cel.st.st_mode & 07777) == 0);
  } else if (geteuid() == 0) {
    struct stat k{};
    if (fstatat(katalog, ".", &k, 0) == 0 && k.st_uid != 0) dobrze = udane(fchown(fd, k.st_uid, k.st_gid) == 0);
  }
  dobrze = dobrze && udane(zapisz_calosc(fd, tresc));
  dobrze = dobrze && udane(fsync(fd) == 0);
  dobrze = udane(close(fd) == 0) && dobrze;
  dobrze = dobrze && udane(renameat(katalog, tymczasowy.c_str(), katalog, cel.nazwa.c_str()) == 0);
  if (!dobrze) unlinkat(katalog, tymczasowy.c_str(), 0);
  sygnaly::plik_tymczasowy(-1, nullptr);
  if (!dobrze) return {z_bledu(blad), 0};

  // The rename itself is only durable once the directory is.
  const int fd_katalogu = openat(katalog, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_katalogu >= 0) {
    fsync(fd_katalogu);
    close(fd_katalogu);
  }
  return {};
}

void zwolnij_plik() {
  if (blokada.fd >= 0) close(blokada.fd);
  blokada = {};
}

}  // namespace konsola
