# Writes files.json beside the module: the sizes the page's loading bar
# counts against (a server may compress the transfer, so the page cannot
# rely on the sizes it is sent). Run as: cmake -DDIR=<build-web> -P this file.
set(entries "")
foreach(name index.wasm index.data)
  if(NOT EXISTS "${DIR}/${name}")
    message(FATAL_ERROR "${DIR}/${name} is missing")
  endif()
  file(SIZE "${DIR}/${name}" size)
  list(APPEND entries "\"${name}\": ${size}")
endforeach()
list(JOIN entries ", " body)
file(WRITE "${DIR}/files.json" "{${body}}\n")
