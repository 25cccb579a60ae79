#!/usr/bin/env bash
# Builds the .deb, checks what it holds and needs, runs lintian on it, unpacks it into a
# temporary root and runs the start-menu cases against the binary installed there.
set -euo pipefail
budowa=$1
testy_terminala=$2
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack --config "$budowa/CPackConfig.cmake" -G DEB -B "$tmp/pakiet" >/dev/null
deb=$(ls "$tmp"/pakiet/budzik_*.deb)
zawartosc=$(dpkg-deb -c "$deb")
for plik in usr/bin/budzik usr/share/doc/budzik/README.md usr/share/doc/budzik/copyright \
            usr/share/doc/budzik/changelog.gz usr/share/man/man1/budzik.1.gz \
            usr/share/man/pl/man1/budzik.1.gz usr/share/locale/pl/LC_MESSAGES/budzik.mo \
            usr/share/locale/en/LC_MESSAGES/budzik.mo; do
  grep -q " ./$plik\$" <<<"$zawartosc" || { echo "no $plik in $deb"; exit 1; }
done
if grep -qiE 'gtest|testy|zapisywacz' <<<"$zawartosc"; then echo "test files in $deb"; exit 1; fi

# Depends names exactly what the binary loads: the C++ runtime is linked in.
zalezne=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): $zalezne"
grep -q 'libasound2' <<<"$zalezne" || { echo "no ALSA dependency"; exit 1; }
if grep -qE 'libstdc|libgcc' <<<"$zalezne"; then echo "depends on a runtime the binary does not load"; exit 1; fi

# Clean but for the maintainer's placeholder address, which only a publisher's real
# one (BUDZIK_OPIEKUN) can clear.
lintian --fail-on error,warning --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$deb"

dpkg-deb -x "$deb" "$tmp/root"
# The manual pages render without a warning and name the version the program gives.
wersja=$("$tmp/root/usr/bin/budzik" --version | head -1)
for strona in man1:budzik.1 pl/man1:budzik.pl.1; do
  zainstalowana="$tmp/root/usr/share/man/${strona%%:*}/budzik.1.gz"
  ostrzezenia=$(zcat "$zainstalowana" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 -K utf8 2>&1)
  [ -z "$ostrzezenia" ] || { echo "manual page warnings: $ostrzezenia"; exit 1; }
  cmp <(zcat "$zainstalowana") "$zrodla/${strona#*:}"
  grep -q "^\.TH BUDZIK 1 \"[^\"]*\" \"$wersja\"" "$zrodla/${strona#*:}" ||
    { echo "${strona#*:} does not say \"$wersja\""; exit 1; }
done
# The installed program speaks Polish and English from the catalogs installed with it.
LANG=C.UTF-8 LANGUAGE=pl "$tmp/root/usr/bin/budzik" --version | grep -q '^Języki: pl en' ||
  { echo "no Polish from the installed program"; exit 1; }
LANG=C.UTF-8 LANGUAGE=en "$tmp/root/usr/bin/budzik" --version | grep -q '^Languages: pl en' ||
  { echo "no English from the installed program"; exit 1; }
zcat "$tmp/root/usr/share/doc/budzik/changelog.gz" | head -1 | grep -q "^budzik (${wersja#budzik }) " ||
  { echo "the changelog does not start at $wersja"; exit 1; }

BUDZIK_POD_TESTEM="$tmp/root/usr/bin/budzik" "$testy_terminala" \
  --gtest_filter='Terminal.ZbiorBezPrzyszlegoMomentuDajeMenuIZero:Argumenty.*'
