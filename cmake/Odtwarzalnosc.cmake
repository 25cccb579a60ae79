# Reproducible: the same bytes from any checkout of one commit, in any folder, at any
# time. Where the sources and the build stand never enters the binaries; every time
# stamp is SOURCE_DATE_EPOCH, taken from the last commit when it is not set, and from the
# release's fixed date outside git.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(BUDZIK_CZAS_ZRODEL "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE BUDZIK_CZAS_ZRODEL OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_wynik ERROR_QUIET)
  if(NOT git_wynik EQUAL 0 OR BUDZIK_CZAS_ZRODEL STREQUAL "")
    set(BUDZIK_CZAS_ZRODEL 1797336000)  # 2026-12-15 12:00:00 UTC, the changelog's date
  endif()
endif()
message(STATUS "budzik: SOURCE_DATE_EPOCH ${BUDZIK_CZAS_ZRODEL}")
