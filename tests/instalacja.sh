#!/usr/bin/env bash
# The build installed as the README installs it, to a prefix of the test's own: the
# program there finds its catalogs in share/locale beside its bin/, not in the build
# folder nor where a system install would put them, and its manual pages are there.
# Usage: instalacja.sh <build folder>
set -euo pipefail
budowa=$1
prefiks=$(mktemp -d)
trap 'rm -rf "$prefiks"' EXIT
cmake --install "$budowa" --prefix "$prefiks" >/dev/null
program="$prefiks/bin/budzik"
[ -x "$program" ] || { echo "no $program"; exit 1; }
for plik in share/man/man1/budzik.1.gz share/man/pl/man1/budzik.1.gz share/locale/pl/LC_MESSAGES/budzik.mo \
            share/locale/en/LC_MESSAGES/budzik.mo; do
  [ -f "$prefiks/$plik" ] || { echo "not installed: $plik"; exit 1; }
done
# From another folder, with no catalog in the build folder to fall back on: the
# program's own copy, moved away from its build, must still speak Polish.
cd "$prefiks"
wersja=$(env -u LANGUAGE LC_ALL=pl_PL.UTF-8 "$program" --version)
grep -q "^Języki: " <<<"$wersja" || { echo "the installed program speaks no Polish: $wersja"; exit 1; }
wersja=$(env -u LANGUAGE LC_ALL=en_US.UTF-8 "$program" --version)
grep -q "^Languages: " <<<"$wersja" || { echo "the installed program speaks no English: $wersja"; exit 1; }
echo "installed to a prefix: catalogs and manual pages found"
