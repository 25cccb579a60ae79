# A quoted include is looked for first in the including file's own folder, before
# any include path: `#include "platforma.h"` in a console/ source would find the
# header beside it, whatever its layer lets it see. Every include of the project
# names its layer's folder ("console/platforma.h"), which is looked for only where
# the layers put it; this refuses any that does not, or that climbs out ("../").
#   cmake -DKORZEN=<source tree> -DFOLDERY="console;core;..." [-DPOMIN=<folder>] -P drzwi_boczne.cmake
# POMIN, under KORZEN, is left unread: the trial below keeps its wrong include there.
set(zle "")
foreach(folder IN LISTS FOLDERY)
  file(GLOB_RECURSE zrodla ${KORZEN}/${folder}/*.cpp ${KORZEN}/${folder}/*.h)
  foreach(zrodlo IN LISTS zrodla)
    if(POMIN AND zrodlo MATCHES "^${KORZEN}/${POMIN}/")
      continue()
    endif()
    get_filename_component(gdzie ${zrodlo} DIRECTORY)
    file(STRINGS ${zrodlo} linie REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(linia IN LISTS linie)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" naglowek "${linia}")
      if(naglowek MATCHES "\\.\\./" OR (NOT naglowek MATCHES "/" AND EXISTS ${gdzie}/${naglowek}))
        file(RELATIVE_PATH wzgledna ${KORZEN} ${zrodlo})
        string(APPEND zle "  ${wzgledna}: #include \"${naglowek}\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(zle)
  message(FATAL_ERROR "includes past the layers, found beside the file that includes them:\n${zle}")
endif()
message(STATUS "every include names its layer's folder")
