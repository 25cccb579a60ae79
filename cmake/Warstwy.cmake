# The layers, each a library that sees only its own headers and those of the layers it
# stands on. A layer's headers are linked into a folder of the build tree of its own,
# and that folder, not the source tree, is what the layers above get on their include
# path: an include the wrong way (core/ reaching for screens/, the pure pieces for the
# seam) finds no file and the build fails.
#
#   budzik_warstwa(<name> STATIC|OBJECT|INTERFACE
#                  NAGLOWKI <headers the layer gives those above it>
#                  ZRODLA <its sources>
#                  NAD <the layers it stands on, and what else it links>
#                  WEWNATRZ <layers it uses without handing them on>)
function(budzik_warstwa nazwa rodzaj)
  cmake_parse_arguments(W "" "" "NAGLOWKI;ZRODLA;NAD;WEWNATRZ" ${ARGN})
  set(katalog ${CMAKE_BINARY_DIR}/warstwy/${nazwa})
  file(REMOVE_RECURSE ${katalog})
  foreach(naglowek IN LISTS W_NAGLOWKI)
    get_filename_component(gdzie ${katalog}/${naglowek} DIRECTORY)
    file(MAKE_DIRECTORY ${gdzie})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${naglowek} ${katalog}/${naglowek} SYMBOLIC)
  endforeach()
  list(TRANSFORM W_ZRODLA PREPEND ${PROJECT_SOURCE_DIR}/)
  add_library(${nazwa} ${rodzaj} ${W_ZRODLA})
  if(rodzaj STREQUAL INTERFACE)
    target_include_directories(${nazwa} INTERFACE ${katalog})
    target_link_libraries(${nazwa} INTERFACE ${W_NAD})
  else()
    target_include_directories(${nazwa} PUBLIC ${katalog})
    target_link_libraries(${nazwa} PUBLIC ${W_NAD} PRIVATE ${W_WEWNATRZ})
  endif()
endfunction()
