#!/usr/bin/env bash
# Builds the packages twice, each from its own checkout of the same commit in folders
# whose paths differ in length, a little apart in time, and compares them byte for
# byte. "deb": the .deb from the program-alone preset; "windows": budzik.exe and the .zip.
set -euo pipefail
rodzaj=$1
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A time of our own for both builds, neither the commit's nor now: the packages must
# carry it, which a build that ignored SOURCE_DATE_EPOCH would not.
export SOURCE_DATE_EPOCH=1234567890

wyniki=()
for kopia in "$tmp/a" "$tmp/znacznie/dluzsza/sciezka/do/kopii/b"; do
  mkdir -p "$(dirname "$kopia")"
  if git -C "$zrodla" rev-parse --git-dir >/dev/null 2>&1; then
    git clone -q "$zrodla" "$kopia"  # the commit checked out, as a packager would have it
  else
    mkdir "$kopia" && tar -C "$zrodla" --exclude=./build -cf - . | tar -C "$kopia" -xf -
  fi
  (
    cd "$kopia"
    if [ "$rodzaj" = deb ]; then
      cmake --preset budzik >/dev/null
      cmake --build --preset budzik >/dev/null
      cpack --config build/budzik/CPackConfig.cmake -G DEB -B "$kopia/pakiety" >/dev/null
    else
      cmake --preset windows >/dev/null
      cmake --build --preset windows --target budzik >/dev/null
      cpack --config build/windows/CPackConfig.cmake -B "$kopia/pakiety" >/dev/null
      cp build/windows/budzik.exe pakiety/
    fi
    [ ! -e build/budzik/tests/testy_jednostkowe ] && [ ! -e build/windows/tests/testy_jednostkowe.exe ] ||
      { echo "the tests were built for a package"; exit 1; }
  )
  wyniki+=("$kopia/pakiety")
done

pliki=$(cd "${wyniki[0]}" && ls *.deb *.zip *.exe 2>/dev/null || true)
[ -n "$pliki" ] || { echo "no package made"; exit 1; }
for plik in $pliki; do
  sha256sum "${wyniki[0]}/$plik" "${wyniki[1]}/$plik" | sed "s|$tmp/||"
  cmp "${wyniki[0]}/$plik" "${wyniki[1]}/$plik" || { echo "$plik differs between the two builds"; exit 1; }
done
if [ "$rodzaj" = deb ]; then
  for plik in $pliki; do
    czasy=$(dpkg-deb --fsys-tarfile "${wyniki[0]}/$plik" | TZ=UTC tar -tv --full-time | awk '{print $4" "$5}' | sort -u)
    [ "$czasy" = "2009-02-13 23:31:30" ] || { echo "$plik does not carry SOURCE_DATE_EPOCH: $czasy"; exit 1; }
  done
fi
echo "the same bytes from both checkouts: $(echo $pliki)"
