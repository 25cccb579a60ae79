# What is installed and how it is packed: the program, its manual page and changelog as
# Debian's policy has them, and the .deb or the Windows .zip, the same bytes every time.
install(TARGETS budzik RUNTIME DESTINATION bin)
if(WIN32)
  install(FILES README.md LICENSE DESTINATION bin)
else()
  # The manual page and the changelog compressed as Debian's policy asks (gzip -9n:
  # no name or time inside, so the same bytes every build).
  configure_file(pakiet/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
  # The manual in English, and in Polish where man looks for a Polish reader's.
  add_custom_command(OUTPUT budzik.1.gz budzik.pl.1.gz changelog.gz
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/budzik.1 > budzik.1.gz
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/budzik.pl.1 > budzik.pl.1.gz
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/changelog > changelog.gz
    DEPENDS budzik.1 budzik.pl.1 ${CMAKE_BINARY_DIR}/changelog
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  add_custom_target(dokumentacja ALL
    DEPENDS ${CMAKE_BINARY_DIR}/budzik.1.gz ${CMAKE_BINARY_DIR}/budzik.pl.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)
  # What the package carries besides the program is made with it, so building the
  # program alone is enough to package it.
  add_dependencies(budzik dokumentacja)
  install(FILES ${CMAKE_BINARY_DIR}/budzik.1.gz DESTINATION share/man/man1)
  install(FILES ${CMAKE_BINARY_DIR}/budzik.pl.1.gz DESTINATION share/man/pl/man1 RENAME budzik.1.gz)
  install(FILES README.md pakiet/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/budzik)
endif()

# Packages: a .deb on Debian, a .zip holding budzik.exe from the Windows build.
set(CPACK_PACKAGE_NAME budzik)
set(CPACK_PACKAGE_VENDOR "budzik")
set(CPACK_PACKAGE_CONTACT "${BUDZIK_OPIEKUN}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alarm clock and countdown timer for the text console")
set(CPACK_PACKAGE_DESCRIPTION "Sets an alarm to an hour of the day or after a length of time, counts the time left down second by second beside the alarm's time of day, and at zero plays two alternating tones with a terminal bell until a key is pressed. A pending alarm is kept in a file and resumed at the next start. The screens are in Polish or English, by the locale.")
# Debian's control file: the long text in lines of at most 80, under the summary.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Sets an alarm to an hour of the day or after a length of time, counts the
time left down second by second beside the alarm's time of day, and at zero
plays two alternating tones with a terminal bell until a key is pressed.
A pending alarm is kept in a file and resumed at the next start.
The screens are in Polish or English, by the locale.")
set(CPACK_RESOURCE_FILE_README ${CMAKE_CURRENT_SOURCE_DIR}/README.md)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BUDZIK_OPIEKUN}")
  # Exactly the libraries the binary loads, as dpkg-shlibdeps finds them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()
set(CPACK_STRIP_FILES TRUE)
# cpack packs what is built: the program alone is enough, the tests are not needed.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Archives that are the same bytes every time: the files' times from SOURCE_DATE_EPOCH
# (cpack reads it from its environment, which this sets for it), owners root, modes
# as installed.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackCzas.cmake)
file(WRITE ${CMAKE_BINARY_DIR}/CPackCzas.cmake "set(ENV{SOURCE_DATE_EPOCH} \"${BUDZIK_CZAS_ZRODEL}\")\n")
include(CPack)
