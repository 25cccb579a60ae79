#!/usr/bin/env bash
# Builds the Windows .zip and checks that it holds budzik.exe, its README and licence.
set -euo pipefail
budowa=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack --config "$budowa/CPackConfig.cmake" -G ZIP -B "$tmp" >/dev/null
zip=$(ls "$tmp"/budzik-*.zip)
zawartosc=$(cd "$tmp" && cmake -E tar tf "$zip")
echo "$zawartosc"
for plik in budzik.exe README.md LICENSE; do
  grep -q "/bin/$plik\$" <<<"$zawartosc" || { echo "no $plik in $zip"; exit 1; }
done
