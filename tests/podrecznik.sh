#!/usr/bin/env bash
# The English manual page speaks English: no screen text of the program's own Polish
# that the English catalog says otherwise, save the one sentence that quotes the C
# locale's start menu; the values named as the English --help names them; and both
# pages list every long option --help lists, under both its names.
# Usage: podrecznik.sh <source folder> <budzik> <en.po>
set -euo pipefail
zrodla=$1 budzik=$2 katalog=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A page as it reads: wide lines, no hyphenation, plain characters.
strona() { LC_ALL=C.UTF-8 groff -man -Tutf8 -rLL=2000n -rHY=0 -P-cbou "$1" 2>"$tmp/bledy"; [ ! -s "$tmp/bledy" ]; }
strona "$zrodla/budzik.1" >"$tmp/en" || { echo "budzik.1 renders with warnings:"; cat "$tmp/bledy"; exit 1; }
strona "$zrodla/budzik.pl.1" >"$tmp/pl" || { echo "budzik.pl.1 renders with warnings:"; cat "$tmp/bledy"; exit 1; }

# The source texts the English catalog translates into other words, one a line.
msgattrib --translated --no-obsolete --no-wrap "$katalog" | awk '
  /^msgid "/ { id = substr($0, 8, length($0) - 8); next }
  /^msgstr "/ { str = substr($0, 9, length($0) - 9); if (id != "" && id != str) print id }' >"$tmp/zrodlowe"

c_locale="A - ALARM  P - PRZERWANIE PROGRAMU"
[ "$(grep -cF "$c_locale" "$tmp/en")" -eq 1 ] || { echo "the C locale's start menu is to be quoted once"; exit 1; }
grep -vF "$c_locale" "$tmp/en" >"$tmp/en_bez"
zle=0
while IFS= read -r tekst; do
  tekst=${tekst//\\n/}
  # A value in a text ("%d", "%s") matches anything between its fixed parts: the longest.
  staly=$(printf '%s\n' "${tekst//%[0-9]*[dsc]/$'\n'}" | awk '{ gsub(/%[a-z]/, "\n") } 1' | awk 'length > m { m = length; s = $0 } END { print s }')
  staly=$(sed 's/^ *//; s/ *$//' <<<"$staly")
  [ ${#staly} -ge 4 ] || continue
  case "$staly" in *[a-z]*) [ ${#staly} -ge 8 ] || continue ;; esac  # short lower-case words are common
  if grep -qwF -- "$staly" "$tmp/en_bez"; then
    echo "Polish in the English page: '$staly' (from '$tekst')"
    zle=1
  fi
done <"$tmp/zrodlowe"

# The values as the English usage names them, in the synopsis and the options.
for wartosc in TIME HOUR NAME; do
  grep -qw "$wartosc" <(LC_ALL=en_US.UTF-8 LANGUAGE= "$budzik" --help) || { echo "--help names no $wartosc"; zle=1; }
  grep -qw "$wartosc" "$tmp/en" || { echo "the English page names no $wartosc"; zle=1; }
done
# Every long option of --help, under each of its names, in both pages.
for opcja in $("$budzik" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  for s in en pl; do
    grep -qF -- "$opcja" "$tmp/$s" || { echo "the $s page lacks $opcja"; zle=1; }
  done
done
exit $zle
