#!/usr/bin/env bash
# Builds the Windows .zip and checks that it holds budzik.exe and its README.
set -euo pipefail
budowa=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack --config "$budowa/CPackConfig.cmake" -G ZIP -B "$tmp" >/dev/null
zip=$(ls "$tmp"/budzik-*.zip)
zawartosc=$(cd "$tmp" && cmake -E tar tf "$zip")
echo "$zawartosc"
grep -q '/bin/budzik.exe$' <<<"$zawartosc" || { echo "no budzik.exe in $zip"; exit 1; }
grep -q '/bin/README.md$' <<<"$zawartosc" || { echo "no README in $zip"; exit 1; }
