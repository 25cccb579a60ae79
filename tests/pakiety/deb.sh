#!/usr/bin/env bash
# Builds the .deb, checks what it holds and needs, unpacks it into a temporary root and
# runs the start-menu cases against the binary installed there.
set -euo pipefail
budowa=$1
testy_terminala=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack --config "$budowa/CPackConfig.cmake" -G DEB -B "$tmp/pakiet" >/dev/null
deb=$(ls "$tmp"/pakiet/budzik_*.deb)
zawartosc=$(dpkg-deb -c "$deb")
grep -q ' ./usr/bin/budzik$' <<<"$zawartosc" || { echo "no usr/bin/budzik in $deb"; exit 1; }
grep -q ' ./usr/share/doc/budzik/README.md$' <<<"$zawartosc" || { echo "no README in $deb"; exit 1; }
if grep -qiE 'gtest|testy|zapisywacz' <<<"$zawartosc"; then echo "test files in $deb"; exit 1; fi
dpkg-deb -f "$deb" Depends | grep -q libasound2 || { echo "no ALSA dependency"; exit 1; }
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

dpkg-deb -x "$deb" "$tmp/root"
BUDZIK_POD_TESTEM="$tmp/root/usr/bin/budzik" "$testy_terminala" --gtest_filter='Terminal.ZbiorBezPrzyszlegoMomentuDajeMenuIZero'
