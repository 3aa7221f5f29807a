# The browser build's module and page (see cmake/WebLibraries.cmake and
# scripts/build-web.sh): the same engine and game as the desktop, with the
# page of web/ and the assets and font packed beside the module.
# index.js loads index.wasm and index.data; the page is our own web/index.html.
set_target_properties(mirelight PROPERTIES OUTPUT_NAME index SUFFIX ".js")

# `$` in these names does not survive the shell, so they go in a response file.
set(WEB_LINK_RSP "${CMAKE_BINARY_DIR}/web-link.rsp")
file(WRITE "${WEB_LINK_RSP}"
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n"
     "-sEXPORTED_FUNCTIONS=['_main','_mirelight_report_json','_mirelight_frame_stats_clear','_mirelight_page_visibility','_mirelight_back','_mirelight_language','_malloc','_free']\n"
     "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']\n")
set(WEB_PRE_JS "${CMAKE_SOURCE_DIR}/engine/platform/web/pre.js")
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
  "SHELL:--preload-file ${MIRELIGHT_WEB_FONT}@${MIRELIGHT_WEB_FONT}")
# The packed files are read at link time: a changed asset links again.
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET mirelight APPEND PROPERTY LINK_DEPENDS "${WEB_PRE_JS}" ${WEB_ASSET_FILES})

# The page and its pieces go next to the module.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
foreach(f ${WEB_PAGE_FILES})
  get_filename_component(name ${f} NAME)
  configure_file(${f} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
endforeach()
add_custom_command(TARGET mirelight POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -DPAGE=${CMAKE_SOURCE_DIR}/web
          -P ${CMAKE_SOURCE_DIR}/cmake/WebManifest.cmake
  VERBATIM)
