# The cells a character takes on a terminal, from the Unicode Character Database: one
# C++ header of sorted ranges, read by console/tekst/znaki.cpp. Given, in this order:
#   extracted/DerivedGeneralCategory.txt  Mn, Me: marks joining the character before;
#                                         Cf, Zl, Zp: format characters, never drawn;
#                                         Cn: no character yet
#   extracted/DerivedEastAsianWidth.txt   W, F: two cells
#   emoji/emoji-data.txt                  Emoji_Presentation: two cells
#   HangulSyllableType.txt                V, T: the vowels and finals a terminal joins to
#                                         the syllable's first consonant
#   PropList.txt                          White_Space: blanks;
#                                         Regional_Indicator: the halves of a flag
#   DerivedCoreProperties.txt             Default_Ignorable_Code_Point: with the
#                                         category Lo, the letters that fill a place
#                                         and show nothing (U+3164 HANGUL FILLER)
# The classes in the header: 0 joins the one before, 2 is two cells, 3 is never drawn,
# 4 two cells here though terminals draw it as they please (a flag's half: one cell, two,
# or with its pair as one picture); a character in no range takes one cell. Apart from
# them, the blanks: white space and the fillers, which show nothing where they stand.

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

# Which class wins where a character has several: never drawn over joining over a
# flag's half over wide. A combining mark that is also East Asian Wide (U+3099, U+302A)
# goes on the character before it, as terminals draw it.
function ranga(klasa) { return klasa == 3 ? 4 : (klasa == 1 ? 3 : (klasa == 4 ? 2 : 1)) }
function oznacz(klasa,    c) {
  for (c = od; c <= do_; c++) if (!(c in klasy) || ranga(klasy[c]) < ranga(klasa)) klasy[c] = klasa
}

FNR == 1 {
  ++plik
  # The first line names the file and its Unicode version: "# Name-15.0.0.txt".
  if (plik <= 2 || plik >= 4) {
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
    else if (wlasnosc == "Lo") { litery_od[++liter] = od; litery_do[liter] = do_ }
  } else if (plik == 2) {
    if (wlasnosc == "W" || wlasnosc == "F") oznacz(2)
  } else if (plik == 3) {
    if (wlasnosc == "Emoji_Presentation") oznacz(2)
  } else if (plik == 4) {
    if (wlasnosc == "V" || wlasnosc == "T") oznacz(1)
  } else if (plik == 5) {
    if (wlasnosc == "White_Space") for (c = od; c <= do_; c++) puste[c] = 1
    else if (wlasnosc == "Regional_Indicator") oznacz(4)
  } else if (plik == 6) {
    if (wlasnosc == "Default_Ignorable_Code_Point") for (c = od; c <= do_; c++) pomijalne[c] = 1
  }
}

# Whether a code point is a letter (Lo).
function litera(c,    i) {
  for (i = 1; i <= liter; i++) if (litery_od[i] <= c && c <= litery_do[i]) return 1
  return 0
}

END {
  if (blad) exit 1
  if (plik != 6 || wersja == "") { print "szerokosci.awk: six files of the database expected" > "/dev/stderr"; exit 1 }
  for (c in pomijalne) if (litera(c + 0)) puste[c + 0] = 1
  print "// Generated at build time by cmake/szerokosci.awk from the Unicode Character Database"
  print "// " wersja " (Debian's unicode-data); not to be edited."
  print "#pragma once"
  print ""
  print "inline constexpr char unicode_wersja[] = \"" wersja "\";"
  print ""
  print "struct PrzedzialSzerokosci {"
  print "  char32_t od, do_;"
  print "  unsigned char klasa;  // 0 joins the character before, 2 two cells, 3 never drawn,"
  print "                        // 4 two cells, drawn otherwise by some terminals"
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
  print ""
  print "struct PrzedzialPusty {"
  print "  char32_t od, do_;"
  print "};"
  print "// Blanks: white space, and the letters that fill a place and show nothing."
  print "inline constexpr PrzedzialPusty przedzialy_puste[] = {"
  poprzedni = 0; poczatek = -1
  for (c = 0; c <= 1114112; c++) {
    p = (c < 1114112 && (c in puste)) ? 1 : 0
    if (p && poczatek < 0) poczatek = c
    if (!p && poczatek >= 0) { printf "    {0x%X, 0x%X},\n", poczatek, c - 1; poczatek = -1 }
  }
  print "};"
}
