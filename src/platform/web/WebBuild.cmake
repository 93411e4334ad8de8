# The browser build through Emscripten. Included from the top level before src/ when EMSCRIPTEN is set.

# Exceptions carry the parse errors of the JSON and command-line libraries, as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The header-only libraries come from Debian's own headers, seen through a folder of their own so that
# none of the host's C headers reach the wasm compiler.
set(PLOVRIN_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${PLOVRIN_HOST_INCLUDE})
foreach(dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${PLOVRIN_HOST_INCLUDE}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${PLOVRIN_HOST_INCLUDE})
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${PLOVRIN_HOST_INCLUDE})

# The art generator draws with cairo, which is native only: the native build (the default preset's folder
# unless told otherwise) makes the art and the native scenario runner that the wasm one is checked against.
set(PLOVRIN_NATIVE_DIR ${CMAKE_SOURCE_DIR}/build CACHE PATH "native build that makes the art for the web build")
set(PLOVRIN_ART_DIR ${PLOVRIN_NATIVE_DIR}/src/art CACHE INTERNAL "Where the generated art lies")
set(PLOVRIN_NATIVE_SIM ${PLOVRIN_NATIVE_DIR}/src/plovrin-sim)
# The board server comes from the native build too, where that build has it (a build only to play has not):
# the browser test of the game and the board needs it.
set(PLOVRIN_NATIVE_TARGETS plovrin_art_files plovrin-sim)
set(PLOVRIN_NATIVE_BOARD "")
if(EXISTS ${PLOVRIN_NATIVE_DIR}/CMakeCache.txt)
  load_cache(${PLOVRIN_NATIVE_DIR} READ_WITH_PREFIX NATIVE_ PLOVRIN_BOARD)
endif()
if(NATIVE_PLOVRIN_BOARD)
  list(APPEND PLOVRIN_NATIVE_TARGETS plovrin-board)
  set(PLOVRIN_NATIVE_BOARD ${PLOVRIN_NATIVE_DIR}/src/plovrin-board)
endif()
# The native build runs as a make of its own, not a part of this one's job server.
cmake_host_system_information(RESULT PLOVRIN_CORES QUERY NUMBER_OF_LOGICAL_CORES)
add_custom_target(plovrin_art_files
                  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${PLOVRIN_NATIVE_DIR} > /dev/null
                  COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MAKELEVEL --unset=MFLAGS
                          ${CMAKE_COMMAND} --build ${PLOVRIN_NATIVE_DIR} --parallel ${PLOVRIN_CORES}
                          --target ${PLOVRIN_NATIVE_TARGETS}
                  COMMENT "Building the native art generator and scenario runner in ${PLOVRIN_NATIVE_DIR}"
                  VERBATIM)
