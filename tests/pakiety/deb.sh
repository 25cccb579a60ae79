#!/usr/bin/env bash
# The Debian package as a packager builds it: from a copy of the sources, the source
# package and the .deb by dpkg-buildpackage. Checks what the .deb holds and needs, runs
# lintian on both, the start-menu cases against the unpacked binary, then installs the
# .deb and runs its autopkgtest tests against the installed package (the null runner,
# on this machine: as root, or with sudo), and takes it away again if it was not there.
set -euo pipefail
testy_terminala=$1
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
. "$zrodla/tests/pakiety/zrodla.sh"
tmp=$(mktemp -d)
jako_root=()
[ "$(id -u)" -eq 0 ] || jako_root=(sudo -n)
trap '"${jako_root[@]}" rm -rf "$tmp"' EXIT

# The build a packager makes, with its tests: nothing of this shell's asks otherwise,
# but for the machine's cores, which a build daemon gives the build too (-J: parallel=N
# where the package allows it).
unset DEB_BUILD_OPTIONS DEB_BUILD_PROFILES
kopia_zrodel "$zrodla" "$tmp/budzik"
tarball_zrodel "$tmp/budzik"
(cd "$tmp/budzik" && dpkg-buildpackage -us -uc -Jauto >"$tmp/budowa.log" 2>&1) ||
  { tail -n 60 "$tmp/budowa.log"; echo "dpkg-buildpackage failed"; exit 1; }
grep -E '^100% tests passed, 0 tests failed out of [1-9]' "$tmp/budowa.log" ||
  { echo "the in-process tests did not run in the package's build"; exit 1; }
wersja=$(cd "$tmp/budzik" && dpkg-parsechangelog -S Version)
deb=$tmp/budzik_${wersja}_$(dpkg --print-architecture).deb
dsc=$tmp/budzik_$wersja.dsc
[ -f "$deb" ] && [ -f "$dsc" ] || { echo "no $deb or $dsc"; ls "$tmp"; exit 1; }

# lintian on the source and the binary: no tag of any level but those overridden, each
# with its reason, in debian/.
# Its caches go in this test's folder, removed with it, not in the machine's /tmp.
TMPDIR="$tmp" lintian --pedantic --display-info --display-experimental \
  --fail-on error,warning,info,pedantic,experimental "$dsc" "$deb"

zawartosc=$(dpkg-deb -c "$deb")
for plik in usr/bin/budzik usr/share/doc/budzik/README.md.gz usr/share/doc/budzik/copyright \
            usr/share/doc/budzik/changelog.gz usr/share/doc/budzik/changelog.Debian.gz \
            usr/share/man/man1/budzik.1.gz usr/share/man/pl/man1/budzik.1.gz \
            usr/share/locale/pl/LC_MESSAGES/budzik.mo usr/share/locale/en/LC_MESSAGES/budzik.mo; do
  grep -q " ./$plik\$" <<<"$zawartosc" || { echo "no $plik in $deb"; exit 1; }
done
if grep -qiE 'gtest|testy|zapisywacz|\.a$|\.h$' <<<"$zawartosc"; then echo "test or build files in $deb"; exit 1; fi

dpkg-deb -x "$deb" "$tmp/root"
# Depends names the package of every library the binary loads.
zalezne=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): $zalezne"
# A library loaded with dlopen (ALSA's, at the first tone) is no NEEDED entry, and
# dpkg-shlibdeps cannot see it: its name as the binary holds it counts too.
for biblioteka in $( (objdump -p "$tmp/root/usr/bin/budzik" | awk '$1 == "NEEDED" {print $2}';
                      strings -a "$tmp/root/usr/bin/budzik" | grep -E '^lib[A-Za-z0-9_+-]*\.so\.[0-9]+$') | sort -u); do
  pakiet=$(dpkg -S "*/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/$biblioteka" | head -n 1 | cut -d: -f1)
  tr ',|' '\n\n' <<<"$zalezne" | awk '{print $1}' | grep -qxF "$pakiet" ||
    { echo "the binary loads $biblioteka from $pakiet, which Depends does not name"; exit 1; }
done

# The manual pages render without a warning and name the version the program gives.
program=$("$tmp/root/usr/bin/budzik" --version | head -n 1)
[ "$program" = "budzik ${wersja%-*}" ] || { echo "$program, packaged as $wersja"; exit 1; }
for strona in man1:budzik.1 pl/man1:budzik.pl.1; do
  zainstalowana="$tmp/root/usr/share/man/${strona%%:*}/budzik.1.gz"
  ostrzezenia=$(zcat "$zainstalowana" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 -K utf8 2>&1)
  [ -z "$ostrzezenia" ] || { echo "manual page warnings: $ostrzezenia"; exit 1; }
  cmp <(zcat "$zainstalowana") "$zrodla/${strona#*:}"
  grep -q "^\.TH BUDZIK 1 \"[^\"]*\" \"$program\"" "$zrodla/${strona#*:}" ||
    { echo "${strona#*:} does not say \"$program\""; exit 1; }
done
zcat "$tmp/root/usr/share/doc/budzik/changelog.gz" | head -n 1 | grep -q "^budzik (${wersja%-*}) " ||
  { echo "the changelog does not start at ${wersja%-*}"; exit 1; }

# The start-menu cases against the binary the package carries.
BUDZIK_POD_TESTEM="$tmp/root/usr/bin/budzik" "$testy_terminala" \
  --gtest_filter='Terminal.ZbiorBezPrzyszlegoMomentuDajeMenuIZero:Argumenty.*'

# autopkgtest against the installed package; what was installed before is put back.
przedtem=$(dpkg-query -W -f='${Status} ${Version}' budzik 2>/dev/null || true)
status=0
"${jako_root[@]}" autopkgtest --output-dir "$tmp/autopkgtest" "$deb" "$tmp/budzik/" -- null \
  >"$tmp/autopkgtest.log" 2>&1 || status=$?
if [[ "$przedtem" != "install ok installed"* ]]; then
  "${jako_root[@]}" dpkg --purge budzik >/dev/null
else
  echo "budzik ${przedtem##* } was installed before this test; $wersja is installed now"
fi
cat "$tmp/autopkgtest/summary" 2>/dev/null || tail -n 60 "$tmp/autopkgtest.log"
[ "$status" -eq 0 ] || { grep -B2 -A20 -E 'FAIL|Traceback' "$tmp/autopkgtest.log" | head -n 80; echo "autopkgtest: status $status"; exit 1; }
for test in wersja-i-pomoc odliczanie jezyki podrecznik; do
  grep -qE "^$test +PASS" "$tmp/autopkgtest/summary" || { echo "autopkgtest did not pass $test"; exit 1; }
done
