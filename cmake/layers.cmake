# The program is built in layers: each folder of src/ that holds code is one static library,
# and a layer links only the layers below it (ARCHITECTURE.md).
#
# gradewise_layer(NAME [SOURCES file.cpp...] [LINKS layer...] [PRIVATE_LINKS lib...])
#   in the folder's CMakeLists.txt: the library NAME of the folder's source files.
#   Its headers are included by their path below src/ ("core/model/geometry.h"), and only the
#   layer itself and the layers that link it see them: the layer's include root holds one
#   link, to its own folder. A file that includes a header of a layer it does not link, above
#   it or beside it, does not build.
#
# The framework's layers (src/tv/*) keep their headers in include/tv/ and are included as
# "tv/NAME.h"; gradewise_layer(NAME HEADERS include ...) makes that folder their include root.
function(gradewise_layer target)
  cmake_parse_arguments(L "" "HEADERS" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  set(sources ${L_SOURCES})
  # A layer of headers alone is an interface library: it only passes its headers on.
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  if(L_HEADERS)
    target_include_directories(${target} ${scope} ${CMAKE_CURRENT_SOURCE_DIR}/${L_HEADERS})
  else()
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
  endif()
  target_link_libraries(${target} ${scope} ${L_LINKS})
  if(sources)
    target_link_libraries(${target} PRIVATE ${L_PRIVATE_LINKS})
    gradewise_set_warnings(${target})
  endif()
endfunction()
