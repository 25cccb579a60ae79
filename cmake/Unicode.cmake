# The cells each character takes, generated from the Unicode Character Database as
# Debian ships it (package unicode-data): one table for every platform, its version
# that of the data. The Windows build takes it from the machine that builds it.
set(BUDZIK_UNICODE_DIR /usr/share/unicode CACHE PATH "The Unicode Character Database (Debian's unicode-data)")
set(pliki_unicode
    ${BUDZIK_UNICODE_DIR}/extracted/DerivedGeneralCategory.txt
    ${BUDZIK_UNICODE_DIR}/extracted/DerivedEastAsianWidth.txt
    ${BUDZIK_UNICODE_DIR}/emoji/emoji-data.txt
    ${BUDZIK_UNICODE_DIR}/HangulSyllableType.txt
    ${BUDZIK_UNICODE_DIR}/PropList.txt
    ${BUDZIK_UNICODE_DIR}/DerivedCoreProperties.txt)
foreach(plik IN LISTS pliki_unicode)
  if(NOT EXISTS ${plik})
    message(FATAL_ERROR "${plik} is missing: install Debian's unicode-data (or set BUDZIK_UNICODE_DIR)")
  endif()
endforeach()
list(JOIN pliki_unicode " " pliki_unicode_w_wierszu)
find_program(BUDZIK_AWK NAMES awk mawk gawk REQUIRED)
set(BUDZIK_TABLICA_ZNAKOW ${CMAKE_BINARY_DIR}/generowane/console/tekst/znaki_tablica.h)
add_custom_command(OUTPUT ${BUDZIK_TABLICA_ZNAKOW}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generowane/console/tekst
  COMMAND sh -c "${BUDZIK_AWK} -f ${PROJECT_SOURCE_DIR}/cmake/szerokosci.awk ${pliki_unicode_w_wierszu} > ${BUDZIK_TABLICA_ZNAKOW}.nowy"
  COMMAND ${CMAKE_COMMAND} -E rename ${BUDZIK_TABLICA_ZNAKOW}.nowy ${BUDZIK_TABLICA_ZNAKOW}
  DEPENDS ${pliki_unicode} ${PROJECT_SOURCE_DIR}/cmake/szerokosci.awk
  COMMENT "Character widths from the Unicode Character Database"
  VERBATIM)
