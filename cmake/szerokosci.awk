# The cells a character takes on a terminal, from the Unicode Character Database: one
# C++ header of sorted ranges, read by console/znaki.cpp. Given, in this order:
#   extracted/DerivedGeneralCategory.txt  Mn, Me: marks joining the character before;
#                                         Cf, Zl, Zp: format characters, never drawn;
#                                         Cn: no character yet
#   extracted/DerivedEastAsianWidth.txt   W, F: two cells
#   emoji/emoji-data.txt                  Emoji_Presentation: two cells
#   HangulSyllableType.txt                V, T: the vowels and finals a terminal joins to
#                                         the syllable's first consonant
# The classes in the header: 0 joins the one before, 2 is two cells, 3 is never drawn;
# a character in no range takes one cell.

function hex(s,    i, n, c) {
  n = 0
  s = toupper(s)
  for (i = 1; i <= length(s); i++) {
    c = index("0123456789ABCDEF", substr(s, i, 1))
    if (c == 0) { print "szerokosci.awk: not a code point: " s > "/dev/stderr"; blad = 1; exit 1 }
    n = n * 16 + c - 1
  }
  return n
}

# "0300..036F" or "00AD" into od, do_.
function zakres(pole,    czesci) {
  if (split(pole, czesci, /\.\./) == 2) { od = hex(czesci[1]); do_ = hex(czesci[2]) }
  else { od = hex(pole); do_ = od }
}

function oznacz(klasa,    c) {
  for (c = od; c <= do_; c++) if (!(c in klasy) || klasy[c] < klasa) klasy[c] = klasa
}

FNR == 1 {
  ++plik
  # The first line names the file and its Unicode version: "# Name-15.0.0.txt".
  if (plik <= 2) {
    if (match($0, /-[0-9]+\.[0-9]+\.[0-9]+\.txt/) == 0) {
      print "szerokosci.awk: no Unicode version on the first line of " FILENAME > "/dev/stderr"; blad = 1; exit 1
    }
    v = substr($0, RSTART + 1, RLENGTH - 5)
    if (wersja == "") wersja = v
    else if (wersja != v) {
      print "szerokosci.awk: " FILENAME " is Unicode " v ", not " wersja > "/dev/stderr"; blad = 1; exit 1
    }
  }
}

/^[ \t]*#/ || NF == 0 { next }

{
  linia = $0
  sub(/#.*/, "", linia)
  n = split(linia, pola, /;/)
  if (n < 2) next
  gsub(/[ \t]/, "", pola[1]); gsub(/[ \t]/, "", pola[2])
  wlasnosc = pola[2]
  zakres(pola[1])
  # The priorities: never drawn over joining over wide, whatever the order of the files.
  if (plik == 1) {
    if (wlasnosc == "Cf" || wlasnosc == "Zl" || wlasnosc == "Zp") oznacz(3)
    else if (wlasnosc == "Mn" || wlasnosc == "Me") oznacz(1)
    else if (wlasnosc == "Cn") { nieprzypisane_od[++nieprzypisanych] = od; nieprzypisane_do[nieprzypisanych] = do_ }
  } else if (plik == 2) {
    if (wlasnosc == "W" || wlasnosc == "F") oznacz(2)
  } else if (plik == 3) {
    if (wlasnosc == "Emoji_Presentation") oznacz(2)
  } else if (plik == 4) {
    if (wlasnosc == "V" || wlasnosc == "T") oznacz(1)
  }
}

END {
  if (blad) exit 1
  if (plik != 4 || wersja == "") { print "szerokosci.awk: four files of the database expected" > "/dev/stderr"; exit 1 }
  print "// Generated at build time by cmake/szerokosci.awk from the Unicode Character Database"
  print "// " wersja " (Debian's unicode-data); not to be edited."
  print "#pragma once"
  print ""
  print "inline constexpr char unicode_wersja[] = \"" wersja "\";"
  print ""
  print "struct PrzedzialSzerokosci {"
  print "  char32_t od, do_;"
  print "  unsigned char klasa;  // 0 joins the character before, 2 two cells, 3 never drawn"
  print "};"
  print "inline constexpr PrzedzialSzerokosci przedzialy_szerokosci[] = {"
  # The ranges in code point order, neighbours of one class merged.
  poprzednia = -1; poczatek = 0
  for (c = 0; c <= 1114112; c++) {
    k = (c < 1114112 && (c in klasy)) ? klasy[c] : 0
    if (k != poprzednia) {
      if (poprzednia > 0) printf "    {0x%X, 0x%X, %d},\n", poczatek, c - 1, (poprzednia == 1 ? 0 : poprzednia)
      poprzednia = k; poczatek = c
    }
  }
  print "};"
  print ""
  print "struct PrzedzialNieprzypisany {"
  print "  char32_t od, do_;"
  print "};"
  print "// No character assigned yet: terminals know nothing of how to draw them."
  print "inline constexpr PrzedzialNieprzypisany przedzialy_nieprzypisane[] = {"
  # The database lists them in order; neighbours merged.
  for (i = 1; i <= nieprzypisanych; i++) {
    od = nieprzypisane_od[i]; do_ = nieprzypisane_do[i]
    while (i < nieprzypisanych && nieprzypisane_od[i + 1] == do_ + 1) do_ = nieprzypisane_do[++i]
    printf "    {0x%X, 0x%X},\n", od, do_
  }
  print "};"
}
