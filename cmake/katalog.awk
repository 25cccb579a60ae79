# One language's catalog (msgattrib's output: translated messages, unwrapped) as a C++
# table of {source, translation}; PO strings are C string literals, so they are copied
# as they stand, the parts of a long one side by side.
function wypisz() {
  if (id != "" && id != "\"\"" && str != "\"\"") printf "    {%s, %s},\n", id, str
  id = ""; str = ""; pole = ""
}
BEGIN { printf "constexpr Przeklad przeklady_%s[] = {\n", jezyk }
/^msgid / { wypisz(); pole = "id"; id = substr($0, 7); next }
/^msgstr / { pole = "str"; str = substr($0, 8); next }
/^"/ { if (pole == "id") id = id " " $0; else if (pole == "str") str = str " " $0; next }
{ if (pole == "str") wypisz() }
END { wypisz(); print "};" }
