# What this POSIX system has, probed once, and the pieces picked by it: Linux's own where
# the system has them (the timerfd wait, ALSA tones), the portable ones elsewhere (an
# interval-timer wait, the terminal bell for tones) or when BUDZIK_PRZENOSNY asks for
# them, so they are built and tested here too (BUDZIK_CZEKANIE, BUDZIK_DZWIEK,
# BUDZIK_ALSA); and terminfo.
include(CheckSymbolExists)
check_symbol_exists(timerfd_create sys/timerfd.h BUDZIK_MA_TIMERFD)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(ALSA IMPORTED_TARGET alsa)
endif()
if(BUDZIK_MA_TIMERFD AND NOT BUDZIK_PRZENOSNY)
  set(BUDZIK_CZEKANIE console/posix/czekanie_timerfd.cpp)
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
