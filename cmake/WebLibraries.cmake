# The browser build's libraries (scripts/build-web.sh configures through
# emcmake with the prefix of scripts/web-deps.sh): the WebAssembly builds of
# SDL2, SDL2_ttf (with freetype) and Box2D, and the packed font.
add_compile_options(-Wno-deprecated-experimental-coroutine)
set(MIRELIGHT_PLATFORM_LIBS SDL2::SDL2 SDL2_ttf::SDL2_ttf-static)
# The assets are packed at /assets of the module's file system.
set(MIRELIGHT_ASSETS_PARENT "")

set(MIRELIGHT_WEB_FONT "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"
    CACHE FILEPATH "The font packed with the browser build (the game's first choice)")
if(NOT EXISTS "${MIRELIGHT_WEB_FONT}")
  message(FATAL_ERROR "The font ${MIRELIGHT_WEB_FONT} is missing: install the Debian package fonts-dotgothic16")
endif()
