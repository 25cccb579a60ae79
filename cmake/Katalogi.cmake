# The catalogs: one .po a language in po/ (the languages listed in po/LINGUAS), a
# template extracted from the code (target szablon writes po/budzik.pot anew), and
# each compiled at build time. On POSIX they are gettext's .mo files, beside the
# program in the build folder (locale/<language>/LC_MESSAGES) as where the system
# keeps them once installed; on Windows, which has no gettext, the same .po files
# become a table compiled into the program.
find_program(BUDZIK_MSGFMT msgfmt REQUIRED)
find_program(BUDZIK_MSGATTRIB msgattrib REQUIRED)
find_program(BUDZIK_XGETTEXT xgettext REQUIRED)
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS BUDZIK_JEZYKI_LISTA REGEX "^[a-z]")
list(JOIN BUDZIK_JEZYKI_LISTA " " BUDZIK_JEZYKI)
include(GNUInstallDirs)

# Every source file whose texts are translated.
set(BUDZIK_ZRODLA_TEKSTOW
  program/main.cpp program/opcje.cpp program/pomoc.cpp screens/elementy.cpp screens/menu.cpp screens/wpis.cpp screens/odliczanie.cpp
  screens/przerwanie.cpp screens/dzwiek.cpp core/zbior.cpp core/wpis_czasu.cpp)
set(BUDZIK_SZABLON ${CMAKE_BINARY_DIR}/budzik.pot)
add_custom_command(OUTPUT ${BUDZIK_SZABLON}
  COMMAND ${BUDZIK_XGETTEXT} --language=C++ --from-code=UTF-8 --keyword --keyword=tlumacz --keyword=tlumacz_n:1,2
          --add-comments=Translators: --package-name=budzik --package-version=${PROJECT_VERSION}
          --msgid-bugs-address=${BUDZIK_OPIEKUN} --sort-by-file
          -o ${BUDZIK_SZABLON} ${BUDZIK_ZRODLA_TEKSTOW}
  DEPENDS ${BUDZIK_ZRODLA_TEKSTOW}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)
# Made with every build: the tests hold the catalogs against it.
add_custom_target(szablon_budowy ALL DEPENDS ${BUDZIK_SZABLON})
add_custom_target(szablon
  COMMAND ${CMAKE_COMMAND} -E copy ${BUDZIK_SZABLON} ${PROJECT_SOURCE_DIR}/po/budzik.pot
  DEPENDS ${BUDZIK_SZABLON})

set(BUDZIK_MO)
foreach(jezyk IN LISTS BUDZIK_JEZYKI_LISTA)
  set(po ${PROJECT_SOURCE_DIR}/po/${jezyk}.po)
  set(mo ${CMAKE_BINARY_DIR}/locale/${jezyk}/LC_MESSAGES/budzik.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${jezyk}/LC_MESSAGES
    # --check: a translation's printf formats must take the source's values.
    COMMAND ${BUDZIK_MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po})
  list(APPEND BUDZIK_MO ${mo})
  if(NOT WIN32)
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${jezyk}/LC_MESSAGES)
  endif()
endforeach()
# Checked on every platform, Windows too: what is compiled into it is no less sound.
add_custom_target(katalogi ALL DEPENDS ${BUDZIK_MO})

if(WIN32)
  set(tablica ${CMAKE_BINARY_DIR}/katalogi/katalogi.inc)
  set(polecenie "")
  set(spis "")
  foreach(jezyk IN LISTS BUDZIK_JEZYKI_LISTA)
    string(APPEND polecenie "${BUDZIK_MSGATTRIB} --translated --no-fuzzy --no-obsolete --no-wrap ${PROJECT_SOURCE_DIR}/po/${jezyk}.po | awk -v jezyk=${jezyk} -f ${PROJECT_SOURCE_DIR}/cmake/katalog.awk && ")
    string(APPEND spis "{\"${jezyk}\", przeklady_${jezyk}, std::size(przeklady_${jezyk}), forma_${jezyk}},")
  endforeach()
  set(pliki_po ${BUDZIK_JEZYKI_LISTA})
  list(TRANSFORM pliki_po PREPEND ${PROJECT_SOURCE_DIR}/po/)
  list(TRANSFORM pliki_po APPEND .po)
  add_custom_command(OUTPUT ${tablica}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/katalogi
    COMMAND sh -c "{ ${polecenie} echo 'constexpr Katalog katalogi[] = {${spis}};'; } > ${tablica}.nowy"
    COMMAND ${CMAKE_COMMAND} -E rename ${tablica}.nowy ${tablica}
    DEPENDS ${pliki_po} ${PROJECT_SOURCE_DIR}/cmake/katalog.awk ${BUDZIK_MO}
    VERBATIM)
  add_custom_target(tablica_katalogow DEPENDS ${tablica})
endif()
