# The libraries of the browser build, under the names the desktop build finds
# them by, so the game's own CMake files stay the same for both. They come from
# the static prefix that scripts/build-web-deps builds from Debian's sources;
# the header-only ones are copied from Debian's -dev packages, since the
# emscripten compiler must not see the rest of /usr/include.
set(CATBALL_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "The static prefix of scripts/build-web-deps")
if(NOT EXISTS "${CATBALL_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "${CATBALL_WEB_PREFIX} holds no complete build of the libraries: run scripts/build-web-deps")
endif()
set(web_lib "${CATBALL_WEB_PREFIX}/lib")
set(web_include "${CATBALL_WEB_PREFIX}/include")

set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
foreach(folder glm CLI nlohmann toml++)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps")
  endif()
  file(COPY "/usr/include/${folder}" DESTINATION "${web_headers}")
endforeach()

# One interface target per library, linked by the archives' full paths: a bare
# -lSDL2_mixer would make emscripten fetch its own port from the internet.
function(catball_web_library name)
  cmake_parse_arguments(ARG "" "" "ARCHIVES;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(archives)
  foreach(archive IN LISTS ARG_ARCHIVES)
    list(APPEND archives "${web_lib}/lib${archive}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${archives}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}" INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

catball_web_library(glm::glm INCLUDES ${web_headers})
catball_web_library(CLI11::CLI11 INCLUDES ${web_headers})
catball_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_headers})
catball_web_library(fmt::fmt ARCHIVES fmt INCLUDES ${web_include})
catball_web_library(spdlog::spdlog ARCHIVES spdlog INCLUDES ${web_include}
  DEFINES SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
catball_web_library(SQLite::SQLite3 ARCHIVES sqlite3 INCLUDES ${web_include})
catball_web_library(PkgConfig::SODIUM ARCHIVES sodium INCLUDES ${web_include})
catball_web_library(recastnavigation ARCHIVES Recast Detour INCLUDES ${web_include}/recastnavigation)
set(RECAST_LIBRARY "${web_lib}/libRecast.a")
set(DETOUR_LIBRARY "${web_lib}/libDetour.a")
# SDL's headers are included as <SDL.h>, as pkg-config's flags have them on the desktop.
catball_web_library(PkgConfig::SDL2 ARCHIVES SDL2_ttf freetype SDL2_mixer SDL2_image SDL2
  INCLUDES ${web_include}/SDL2 ${web_include} ${web_include}/freetype2)
catball_web_library(PkgConfig::SDL2_ASSETS ARCHIVES SDL2_image SDL2 INCLUDES ${web_include}/SDL2 ${web_include})
# The browser build ships its fonts and needs no fontconfig.
catball_web_library(PkgConfig::FONTCONFIG)
