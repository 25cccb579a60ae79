// Replacing the alarm-time file in one step.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/konsola.h"

namespace konsola {

bool zapisz_plik(const char* nazwa, std::string_view tresc) {
  // A file the user may not write stays as it is, though the directory would let a
  // rename replace it.
  struct stat dotychczasowy{};
  const bool istnieje = stat(nazwa, &dotychczasowy) == 0;
  if (istnieje && faccessat(AT_FDCWD, nazwa, W_OK, AT_EACCESS) != 0) return false;

  // The new content goes to a file beside it, reaches the disk, and is renamed over the
  // old: a kill or power loss leaves the old number or the new, never an empty file.
  const std::string tymczasowy = std::string(nazwa) + ".tmp";
  const int fd = open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (istnieje) fchmod(fd, dotychczasowy.st_mode & 07777);

  bool dobrze = true;
  std::size_t zapisane = 0;
  while (dobrze && zapisane < tresc.size()) {
    const ssize_t n = write(fd, tresc.data() + zapisane, tresc.size() - zapisane);
    if (n > 0) {
      zapisane += static_cast<std::size_t>(n);
    } else if (!(n < 0 && errno == EINTR)) {
      dobrze = false;
    }
  }
  dobrze = dobrze && fsync(fd) == 0;
  dobrze = close(fd) == 0 && dobrze;
  dobrze = dobrze && std::rename(tymczasowy.c_str(), nazwa) == 0;
  if (!dobrze) {
    unlink(tymczasowy.c_str());
    return false;
  }

  // The rename itself is only durable once the directory is.
  const int katalog = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (katalog >= 0) {
    fsync(katalog);
    close(katalog);
  }
  return true;
}

}  // namespace konsola
