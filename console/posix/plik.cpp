// The alarm-time file on POSIX: read without ever waiting, replaced in one step.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/konsola.h"
#include "console/platforma.h"

namespace {

// The file a name finally stands for: a symbolic link (a user who keeps the file
// elsewhere) is followed, hop by hop, so the write replaces what it points at and the
// link stays a link. Empty when the links go round in a circle or cannot be read.
std::string ostateczny_cel(const char* nazwa) {
  std::string sciezka = nazwa;
  for (int skok = 0; skok < 40; ++skok) {
    struct stat st{};
    if (lstat(sciezka.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return sciezka;
    char cel[PATH_MAX];
    const ssize_t n = readlink(sciezka.c_str(), cel, sizeof cel);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof cel) return {};
    std::string dalej(cel, static_cast<std::size_t>(n));
    const std::size_t ukosnik = sciezka.rfind('/');
    if (dalej.front() != '/' && ukosnik != std::string::npos) dalej = sciezka.substr(0, ukosnik + 1) + dalej;
    sciezka = dalej;
  }
  return {};
}

std::string katalog_pliku(const std::string& sciezka) {
  const std::size_t ukosnik = sciezka.rfind('/');
  if (ukosnik == std::string::npos) return ".";
  return ukosnik == 0 ? "/" : sciezka.substr(0, ukosnik);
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

}  // namespace

namespace konsola {

std::FILE* otworz_do_odczytu(const char* nazwa) {
  // Non-blocking, so a named pipe or a device at that name cannot hold the start;
  // anything but a regular file reads as no file at all.
  const int fd = open(nazwa, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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

bool zapisz_plik(const char* nazwa, std::string_view tresc) {
  const std::string cel = ostateczny_cel(nazwa);
  if (cel.empty()) return false;

  // A file the user may not write stays as it is, though the directory would let a
  // rename replace it.
  struct stat dotychczasowy{};
  const bool istnieje = stat(cel.c_str(), &dotychczasowy) == 0;
  if (istnieje && !S_ISREG(dotychczasowy.st_mode)) return false;
  if (istnieje && faccessat(AT_FDCWD, cel.c_str(), W_OK, AT_EACCESS) != 0) return false;

  // The new content goes to a file of our own beside the target, under a name nobody
  // else can have: created exclusively (so never an existing file, never through a
  // link planted there), flushed, and renamed over the old. A kill or power loss
  // leaves the old number or the new, never an empty file, and two programs writing
  // at once each leave a whole number of their own.
  const std::string katalog = katalog_pliku(cel);
  std::string tymczasowy = nazwa_tymczasowa(cel, "XXXXXX");
  const int fd = mkstemp(tymczasowy.data());
  if (fd < 0) return false;
  fcntl(fd, F_SETFD, FD_CLOEXEC);

  // Only this new file of ours is ever given a mode: the old file's, or what a newly
  // created file would get.
  mode_t tryb = 0;
  if (istnieje) {
    tryb = dotychczasowy.st_mode & 07777;
  } else {
    const mode_t maska = umask(0);
    umask(maska);
    tryb = 0666 & ~maska;
  }
  bool dobrze = fchmod(fd, tryb) == 0;
  dobrze = dobrze && zapisz_calosc(fd, tresc);
  dobrze = dobrze && fsync(fd) == 0;
  dobrze = close(fd) == 0 && dobrze;
  dobrze = dobrze && std::rename(tymczasowy.c_str(), cel.c_str()) == 0;
  if (!dobrze) {
    unlink(tymczasowy.c_str());
    return false;
  }

  // The rename itself is only durable once the directory is.
  const int fd_katalogu = open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_katalogu >= 0) {
    fsync(fd_katalogu);
    close(fd_katalogu);
  }
  return true;
}

}  // namespace konsola
