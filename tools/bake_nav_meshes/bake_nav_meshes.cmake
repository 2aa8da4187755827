# The arenas' navigation meshes, baked at build time into the game library, so
# no run builds them with Recast. Included from src/CMakeLists.txt, where
# catball_game is made: a generated source must belong to a target of the
# directory whose rule writes it.
#
# The baker builds the tiles with the game's own code (the engine's mesh
# builder and the layouts, compiled as the game compiles them), so its bytes
# are those a run would build. Any change to either relinks the baker, and a
# relinked baker bakes again; an unchanged bake leaves its file alone.
add_executable(bake_nav_meshes ${PROJECT_SOURCE_DIR}/tools/bake_nav_meshes/main.cpp
  ${PROJECT_SOURCE_DIR}/src/scenes/ArenaLayouts.cpp)
target_link_libraries(bake_nav_meshes PRIVATE catball_engine fmt::fmt catball_warnings)

set(catball_baked_tiles ${CMAKE_CURRENT_BINARY_DIR}/generated/ArenaTiles.cpp)
add_custom_command(OUTPUT ${catball_baked_tiles}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND bake_nav_meshes ${catball_baked_tiles}
  DEPENDS bake_nav_meshes ${RECAST_LIBRARY} ${DETOUR_LIBRARY}
  COMMENT "Baking the arenas' navigation meshes"
  VERBATIM)
target_sources(catball_game PRIVATE ${catball_baked_tiles})
