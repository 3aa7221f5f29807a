# The browser build's libraries (scripts/build-web.sh configures through
# emcmake with the prefix of scripts/web-deps.sh): the WebAssembly builds of
# SDL2, SDL2_ttf (with freetype) and Box2D.
add_compile_options(-Wno-deprecated-experimental-coroutine)
set(MIRELIGHT_PLATFORM_LIBS SDL2::SDL2 SDL2_ttf::SDL2_ttf-static)
# The assets are packed at /assets of the module's file system.
set(MIRELIGHT_ASSETS_PARENT "")

