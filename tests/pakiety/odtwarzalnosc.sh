#!/usr/bin/env bash
# Builds the packages twice, each from its own checkout of the same commit in folders
# whose paths differ in length, a little apart in time, and compares them byte for
# byte. "deb": the .deb and its debug symbols from dpkg-buildpackage, the second build
# without its tests (nocheck), which must not change what is packaged; "windows":
# budzik.exe and the .zip.
set -euo pipefail
rodzaj=$1
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
. "$zrodla/tests/pakiety/zrodla.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset DEB_BUILD_OPTIONS DEB_BUILD_PROFILES

# A time of our own for both builds, neither the commit's nor now: the packages must
# carry it, which a build that ignored SOURCE_DATE_EPOCH would not.
export SOURCE_DATE_EPOCH=1234567890

wyniki=()
for kopia in "$tmp/a" "$tmp/znacznie/dluzsza/sciezka/do/kopii/b"; do
  kopia_zrodel "$zrodla" "$kopia"
  (
    cd "$kopia"
    if [ "$rodzaj" = deb ]; then
      [ ${#wyniki[@]} -eq 0 ] || export DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck
      # On every core, as a build daemon builds: the same bytes must come out however the
      # build's steps interleave.
      dpkg-buildpackage -us -uc -b -Jauto >../budowa.log 2>&1 || { tail -n 60 ../budowa.log; exit 1; }
      mkdir pakiety && mv ../*.deb pakiety/
      testy=$(find . -path '*/tests/testy_jednostkowe' -type f)
      if [ ${#wyniki[@]} -eq 0 ]; then [ -n "$testy" ]; else [ -z "$testy" ]; fi ||
        { echo "the tests were built with nocheck, or not without it"; exit 1; }
    else
      cmake --preset windows >/dev/null
      cmake --build --preset windows --target budzik >/dev/null
      cpack --config build/windows/CPackConfig.cmake -B "$kopia/pakiety" >/dev/null
      cp build/windows/budzik.exe pakiety/
    fi
    [ ! -e build/windows/tests/testy_jednostkowe.exe ] || { echo "the tests were built for the .zip"; exit 1; }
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
