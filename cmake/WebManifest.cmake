# Writes files.json beside the module: the sizes the page's loading bar
# counts against (a server may compress the transfer, so the page cannot rely
# on the sizes it is sent), and under "site" every file the page is made of:
# scripts/serve-web.mjs serves those and nothing else of the build folder.
# Run as: cmake -DDIR=<build-web> -DPAGE=<web/> -P this file.
set(entries "")
foreach(name index.wasm index.data)
  if(NOT EXISTS "${DIR}/${name}")
    message(FATAL_ERROR "${DIR}/${name} is missing")
  endif()
  file(SIZE "${DIR}/${name}" size)
  list(APPEND entries "\"${name}\": ${size}")
endforeach()
set(site index.js index.wasm index.data files.json)
file(GLOB page RELATIVE "${PAGE}" "${PAGE}/*")
list(APPEND site ${page})
list(REMOVE_DUPLICATES site)
list(SORT site)
list(TRANSFORM site PREPEND "\"")
list(TRANSFORM site APPEND "\"")
list(JOIN site ", " siteList)
list(APPEND entries "\"site\": [${siteList}]")
list(JOIN entries ", " body)
file(WRITE "${DIR}/files.json" "{${body}}\n")
