# Sourced by the package tests: a copy of the sources as a packager has them.
# kopia_zrodel SOURCES DEST: the commit checked out when SOURCES is a git checkout (what
# is not committed is not packaged), else the files without any build folder.
kopia_zrodel() {
  mkdir -p "$(dirname "$2")"
  if git -C "$1" rev-parse --git-dir >/dev/null 2>&1; then
    git clone -q "$1" "$2"
  else
    mkdir "$2" && tar -C "$1" --exclude=./build -cf - . | tar -C "$2" -xf -
  fi
}

# tarball_zrodel COPY: the upstream tarball beside the copy, as dpkg-source looks for it
# (budzik_VERSION.orig.tar.xz), holding everything but debian/.
tarball_zrodel() {
  local wersja
  wersja=$(cd "$1" && dpkg-parsechangelog -S Version)
  wersja=${wersja%-*}
  if git -C "$1" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$1" archive --format=tar --prefix="budzik-$wersja/" HEAD ':(exclude)debian'
  else
    tar -C "$1" --exclude=./debian --transform "s,^\.,budzik-$wersja," --sort=name -cf - .
  fi | xz -6 >"$(dirname "$1")/budzik_$wersja.orig.tar.xz"
}
