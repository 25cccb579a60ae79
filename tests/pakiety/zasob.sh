#!/usr/bin/env bash
# budzik.exe's version resource, as Windows reads it, says the version --version prints.
set -euo pipefail
budowa=$1
export WINEDEBUG=-all
wersja=$(LC_ALL=C wine "$budowa/budzik.exe" --version | tr -d '\r' | head -1)
zasob=$(wine "$budowa/tests/wersja_zasobu.exe" "$budowa/budzik.exe" | tr -d '\r')
echo "$wersja"
echo "$zasob"
numer=${wersja#budzik }
oczekiwane=$(printf 'budzik\n%s\n%s\n%s\n' "$numer" "$numer" "$numer")
[ "$(head -4 <<<"$zasob")" = "$oczekiwane" ] || { echo "the resource does not say $numer"; exit 1; }
grep -q 'the budzik authors' <<<"$(tail -1 <<<"$zasob")" || { echo "no LegalCopyright"; exit 1; }
