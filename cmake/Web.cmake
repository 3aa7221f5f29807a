# The browser build's module and site (see cmake/WebLibraries.cmake and
# scripts/build-web.sh): the same engine and game as the desktop, with the
# page of web/ and the assets and the cut-down fonts packed beside the module.
# index.js, index.wasm and index.data are made here; scripts/web-site.mjs
# turns them, the page and the icons into the site (build-web/site/).
set_target_properties(mirelight PROPERTIES OUTPUT_NAME index SUFFIX ".js")

# `$` in these names does not survive the shell, so they go in a response file.
set(WEB_LINK_RSP "${CMAKE_BINARY_DIR}/web-link.rsp")
file(WRITE "${WEB_LINK_RSP}"
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n"
     "-sEXPORTED_FUNCTIONS=['_main','_mirelight_report_json','_mirelight_frame_stats_clear','_mirelight_audio_render','_mirelight_page_visibility','_mirelight_back','_mirelight_language','_malloc','_free']\n"
     "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']\n")
set(WEB_PRE_JS "${CMAKE_SOURCE_DIR}/engine/platform/web/pre.js")
# The fonts go where the desktop finds Debian's (engine/render/FontLibrary),
# cut down to the glyphs the game shows (cmake/GameFonts.cmake).
target_link_options(mirelight PRIVATE
  "@${WEB_LINK_RSP}"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  -sEXIT_RUNTIME=0
  -lidbfs.js
  "SHELL:--pre-js ${WEB_PRE_JS}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${MIRELIGHT_SUBSET_PRIMARY}@${MIRELIGHT_FONT_PRIMARY}"
  "SHELL:--preload-file ${MIRELIGHT_SUBSET_FALLBACK}@${MIRELIGHT_FONT_FALLBACK}")
add_dependencies(mirelight mirelight_fonts)
# The packed files are read at link time: a changed asset links again.
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET mirelight APPEND PROPERTY LINK_DEPENDS "${WEB_PRE_JS}" ${WEB_ASSET_FILES}
                                                           "${MIRELIGHT_SUBSET_PRIMARY}" "${MIRELIGHT_SUBSET_FALLBACK}")

# The page downloads the module before anything shows, so code that runs once
# or seldom (scene and template builders, data loading, menus, the camp, the
# events) is built for size. The engine, the art generators baked at every
# start and the behaviours that step the crowded field every frame stay built
# for speed.
file(GLOB_RECURSE WEB_SIZE_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/game/Scenes/*.cpp ${CMAKE_SOURCE_DIR}/game/Prefabs/*.cpp
     ${CMAKE_SOURCE_DIR}/game/Scripts/Creator/*.cpp ${CMAKE_SOURCE_DIR}/game/Scripts/Data/*.cpp
     ${CMAKE_SOURCE_DIR}/game/Scripts/Events/*.cpp ${CMAKE_SOURCE_DIR}/game/Scripts/Flow/*.cpp
     ${CMAKE_SOURCE_DIR}/game/Scripts/Hub/*.cpp ${CMAKE_SOURCE_DIR}/game/Scripts/Items/*.cpp
     ${CMAKE_SOURCE_DIR}/game/Scripts/Options/*.cpp ${CMAKE_SOURCE_DIR}/game/Scripts/Tools/*.cpp
     ${CMAKE_SOURCE_DIR}/game/Scripts/UI/*.cpp)
set_source_files_properties(${WEB_SIZE_SOURCES} PROPERTIES COMPILE_OPTIONS -Oz)

# The app's icons, drawn by the game's own art pipeline: the icon tool built
# for node, run on this machine's files.
add_executable(app_icons ${CMAKE_SOURCE_DIR}/tools/app_icons.cpp)
target_link_libraries(app_icons PRIVATE mirelight_game)
# Compiled at once: this emscripten would fetch() the module, which a newer
# node offers but cannot point at a file.
target_link_options(app_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
                    -sWASM_ASYNC_COMPILATION=0)
set(WEB_ICONS "${CMAKE_BINARY_DIR}/icons")
file(GLOB_RECURSE WEB_ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*)
add_custom_command(
  OUTPUT "${WEB_ICONS}/icons.json"
  COMMAND node "$<TARGET_FILE:app_icons>" "${WEB_ICONS}" --assets "${CMAKE_SOURCE_DIR}/assets"
  DEPENDS app_icons ${WEB_ART_FILES}
  COMMENT "Drawing the app's icons"
  VERBATIM)

# The site: every file of the page under its content name, the worker, the
# manifest, the licences of the fonts it carries, compressed copies.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
set(WEB_SITE_STAMP "${CMAKE_BINARY_DIR}/site.stamp")
add_custom_command(
  OUTPUT "${WEB_SITE_STAMP}"
  COMMAND node "${CMAKE_SOURCE_DIR}/scripts/web-site.mjs" --build "${CMAKE_BINARY_DIR}" --page "${CMAKE_SOURCE_DIR}/web"
          --out "${CMAKE_BINARY_DIR}/site" --icons "${WEB_ICONS}"
          --license "DotGothic16.txt=/usr/share/doc/fonts-dotgothic16/copyright"
          --license "VL-Gothic.txt=/usr/share/doc/fonts-vlgothic/copyright"
  COMMAND ${CMAKE_COMMAND} -E touch "${WEB_SITE_STAMP}"
  DEPENDS mirelight "$<TARGET_FILE:mirelight>" "${WEB_ICONS}/icons.json" ${WEB_PAGE_FILES}
          "${CMAKE_SOURCE_DIR}/scripts/web-site.mjs"
  COMMENT "Making the site (build-web/site)"
  VERBATIM)
add_custom_target(mirelight_site ALL DEPENDS "${WEB_SITE_STAMP}")
