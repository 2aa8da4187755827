# The browser build's programs, from src/app's sources (included from there):
#   catball-headless.js  the headless battle under node, on the real files (a test
#                        compares its lines with the desktop program's)
#   catball.js/.wasm/.data  the page's game, with its assets packed for the browser
# The browser opens no shared libraries and starts no threads: the front end is
# linked in, and web_program_parts.cpp stands for the module loader and the
# balance report.
add_library(catball_command_line STATIC ${catball_command_line_sources})
target_include_directories(catball_command_line PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(catball_command_line PUBLIC CLI11::CLI11 PRIVATE catball_warnings)

add_library(catball_program STATIC ${catball_program_sources} web_program_parts.cpp)
target_include_directories(catball_program PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(catball_program PUBLIC catball_command_line catball_game
  PRIVATE nlohmann_json::nlohmann_json catball_warnings)
target_compile_definitions(catball_program PRIVATE CATBALL_SOURCE_ASSETS="/assets" CATBALL_MODULE_FOLDER=".")

# The networked services' fetch goes straight to the network: without its IndexedDB
# cache, which would open a database of its own at start.
set(web_link_options -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=5MB -sFETCH=1
  -sFETCH_SUPPORT_INDEXEDDB=0)

add_executable(catball-headless main.cpp)
target_link_libraries(catball-headless PRIVATE catball_program catball_warnings)
target_link_options(catball-headless PRIVATE ${web_link_options} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# The page's assets (CATBALL_WEB_ASSETS, gathered by web/CMakeLists.txt) are packed as /assets.
add_executable(catball window_play.cpp window_run.cpp web_entry.cpp)
target_link_libraries(catball PRIVATE catball_program catball_frontend catball_assets catball_warnings)
target_link_options(catball PRIVATE ${web_link_options} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:--preload-file ${CATBALL_WEB_ASSETS}@/assets"
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString','addRunDependency','removeRunDependency','callMain']"
  "-sEXPORTED_FUNCTIONS=['_main','_catball_back']"
  # SDL resumes the browser's audio on the first touch with these; the names start with $, which a
  # shell would expand, so they are read from a file.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_functions.json"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/storage.js")
set_target_properties(catball PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/storage.js)

# The shipped faces hold every character of the game's texts (web/tests/fonts.test.js runs it under node).
add_executable(catball-font-glyphs ${PROJECT_SOURCE_DIR}/tests/web/font_glyphs.cpp)
target_link_libraries(catball-font-glyphs PRIVATE catball_game catball_frontend catball_warnings)
target_link_options(catball-font-glyphs PRIVATE ${web_link_options} -sENVIRONMENT=node -sEXIT_RUNTIME=1
  "SHELL:--preload-file ${CATBALL_WEB_ASSETS}/fonts@/assets/fonts")
add_dependencies(catball-font-glyphs catball_web_assets)
