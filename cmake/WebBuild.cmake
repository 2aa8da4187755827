# The browser build: the same game compiled by Debian's emscripten to
# WebAssembly. The presets choose it (`web`); scripts/build-web drives it.
if(NOT CATBALL_BAKED_TILES OR NOT EXISTS "${CATBALL_BAKED_TILES}")
  # A baker built to WebAssembly writes other bytes than the desktop's, so the
  # desktop's baker bakes them for both (scripts/build-web).
  message(FATAL_ERROR "CATBALL_BAKED_TILES must name the navigation tiles the desktop's baker wrote "
    "(scripts/build-web bakes them): '${CATBALL_BAKED_TILES}'")
endif()
# C++ exceptions as WebAssembly's own, which cost nothing until one is thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
include(${CMAKE_CURRENT_LIST_DIR}/WebLibraries.cmake)

# The page's assets: the art, the clips, the music rendered for the browser and
# the fonts cut to the game's characters, gathered by web/CMakeLists.txt.
set(CATBALL_WEB_ASSETS ${CMAKE_BINARY_DIR}/web-assets)
