# One language's catalog (msgattrib's output: translated messages, unwrapped) as a C++
# table of {source, forms}: a message's translation, or its plural forms in the
# catalog's order; and the catalog's rule for which form a number takes, its
# Plural-Forms expression, which gettext defines in C's syntax and is compiled as it
# stands. PO strings are C string literals, so they are copied as they stand, the parts
# of a long one side by side.
function wypisz(   i, formy) {
  if (id != "" && id != "\"\"" && n > 0 && str[0] != "\"\"") {
    formy = str[0]
    for (i = 1; i < n; ++i) formy = formy ", " str[i]
    printf "    {%s, {%s}},\n", id, formy
  }
  if (id == "\"\"") {
    # The header: its Plural-Forms line, as "Plural-Forms: nplurals=3; plural=(...);\n".
    for (i = 0; i < n; ++i) {
      if (match(str[i], /plural=[^;]*;/)) regula = substr(str[i], RSTART + 7, RLENGTH - 8)
    }
  }
  id = ""; n = 0; k = 0; split("", str); pole = ""
}
BEGIN { printf "constexpr Przeklad przeklady_%s[] = {\n", jezyk; regula = "n != 1" }
/^msgid / { wypisz(); pole = "id"; id = substr($0, 7); next }
/^msgid_plural / { pole = ""; next }
/^msgstr / { pole = "str"; k = 0; n = 1; str[0] = substr($0, 8); next }
/^msgstr\[/ {
  pole = "str"
  k = substr($0, 8, index($0, "]") - 8) + 0
  if (k + 1 > n) n = k + 1
  str[k] = substr($0, index($0, "]") + 2)
  next
}
/^"/ { if (pole == "id") id = id " " $0; else if (pole == "str") str[k] = str[k] " " $0; next }
{ if (pole == "str") wypisz() }
END {
  wypisz()
  print "};"
  printf "constexpr int forma_%s(unsigned long n) { return static_cast<int>(%s); }\n", jezyk, regula
}
