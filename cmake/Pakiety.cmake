# What is installed, where Debian's policy puts it (debian/rules packs exactly this), and
# the Windows .zip, the same bytes every time. The .deb is built by dpkg-buildpackage.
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
  # The licence in Debian's machine-readable form, one copy for the package and any install.
  install(FILES README.md debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/budzik)
endif()

# The Windows package: a .zip holding budzik.exe, its README and licence.
if(WIN32)
  set(CPACK_PACKAGE_NAME budzik)
  set(CPACK_PACKAGE_VENDOR "budzik")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alarm clock and countdown timer for the text console")
  set(CPACK_RESOURCE_FILE_README ${CMAKE_CURRENT_SOURCE_DIR}/README.md)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  set(CPACK_STRIP_FILES TRUE)
  # cpack packs what is built: the program alone is enough, the tests are not needed.
  set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
  # An archive that is the same bytes every time: the files' times from
  # SOURCE_DATE_EPOCH (cpack reads it from its environment, which this sets for it).
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackCzas.cmake)
  file(WRITE ${CMAKE_BINARY_DIR}/CPackCzas.cmake "set(ENV{SOURCE_DATE_EPOCH} \"${BUDZIK_CZAS_ZRODEL}\")\n")
  include(CPack)
endif()
