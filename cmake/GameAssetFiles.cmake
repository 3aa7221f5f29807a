# Every file the game reads from assets/, as the tree holds it when the game
# is built (re-globbed at every build): an installed game with one of them
# missing or damaged stops at start with one line naming it, instead of
# playing on without it. Written into a source file of the game.
file(GLOB_RECURSE MIRELIGHT_ASSET_FILES CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/assets"
     "${CMAKE_SOURCE_DIR}/assets/*.art" "${CMAKE_SOURCE_DIR}/assets/*.json" "${CMAKE_SOURCE_DIR}/assets/*.txt"
     "${CMAKE_SOURCE_DIR}/assets/*.story" "${CMAKE_SOURCE_DIR}/assets/*.sfx" "${CMAKE_SOURCE_DIR}/assets/*.mml")
list(SORT MIRELIGHT_ASSET_FILES)
set(MIRELIGHT_ASSET_LIST "")
foreach(f ${MIRELIGHT_ASSET_FILES})
  string(APPEND MIRELIGHT_ASSET_LIST "        \"${f}\",\n")
endforeach()
configure_file("${CMAKE_SOURCE_DIR}/cmake/GameAssetFiles.cpp.in" "${CMAKE_BINARY_DIR}/generated/GameAssetFiles.cpp"
               @ONLY)
target_sources(mirelight_game PRIVATE "${CMAKE_BINARY_DIR}/generated/GameAssetFiles.cpp")
