# What this POSIX system has, probed once, and the pieces picked by it: Linux's own where
# the system has them (the wait that knows the kernel's timer slack, ALSA tones), the
# portable ones elsewhere (an
# interval-timer wait, the terminal bell for tones) or when BUDZIK_PRZENOSNY asks for
# them, so they are built and tested here too (BUDZIK_CZEKANIE, BUDZIK_DZWIEK,
# BUDZIK_ALSA); and terminfo.
include(CheckSymbolExists)
# ppoll with a timeout the kernel lets run late by a known part: Linux's.
check_symbol_exists(__linux__ "" BUDZIK_LINUX)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(ALSA IMPORTED_TARGET alsa)
endif()
if(BUDZIK_LINUX AND NOT BUDZIK_PRZENOSNY)
  set(BUDZIK_CZEKANIE console/posix/czekanie_dokladne.cpp)
else()
  set(BUDZIK_CZEKANIE console/posix/czekanie_przenosne.cpp)
endif()
if(ALSA_FOUND AND NOT BUDZIK_PRZENOSNY)
  set(BUDZIK_ALSA ON)
  set(BUDZIK_DZWIEK console/posix/dzwiek_alsa.cpp)
else()
  set(BUDZIK_ALSA OFF)
  set(BUDZIK_DZWIEK console/posix/dzwiek_dzwonek.cpp)
endif()
message(STATUS "budzik: waits with ${BUDZIK_CZEKANIE}, sounds with ${BUDZIK_DZWIEK}")
# What the terminal can do (its title) from terminfo, through ncurses' libtinfo: the
# library alone, without the feature macros its pkg-config file would impose on all.
pkg_check_modules(TINFO REQUIRED tinfo)
