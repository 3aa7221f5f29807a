# The texts the game can show and the fonts that draw them, for both builds.
#
# scripts/game-texts.py gathers every text (the code's literals, the text
# assets) into texts/texts.json and the glyphs they need into
# texts/glyphs.txt; scripts/font-subset.py cuts the two Debian fonts down to
# those glyphs into fonts/. The browser build packs fonts/ (the desktop build
# reads the whole fonts from where Debian puts them); the font test checks
# every text against both (tests/render/RenderGlyphCoverageTest.cpp).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(MIRELIGHT_PYFTSUBSET pyftsubset)
find_program(MIRELIGHT_TTX ttx)
if(NOT MIRELIGHT_PYFTSUBSET OR NOT MIRELIGHT_TTX)
  message(FATAL_ERROR "pyftsubset or ttx is missing: install the Debian package fonttools (scripts/setup.sh does)")
endif()

set(MIRELIGHT_FONT_PRIMARY "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"
    CACHE FILEPATH "The game's pixel font (Debian package fonts-dotgothic16)")
set(MIRELIGHT_FONT_FALLBACK "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf"
    CACHE FILEPATH "The font for glyphs the pixel font lacks (Debian package fonts-vlgothic)")
foreach(font MIRELIGHT_FONT_PRIMARY MIRELIGHT_FONT_FALLBACK)
  if(NOT EXISTS "${${font}}")
    message(FATAL_ERROR "The font ${${font}} is missing: install fonts-dotgothic16 and fonts-vlgothic")
  endif()
endforeach()

set(MIRELIGHT_TEXTS_DIR "${CMAKE_BINARY_DIR}/texts")
set(MIRELIGHT_FONTS_DIR "${CMAKE_BINARY_DIR}/fonts")
get_filename_component(name "${MIRELIGHT_FONT_PRIMARY}" NAME)
set(MIRELIGHT_SUBSET_PRIMARY "${MIRELIGHT_FONTS_DIR}/${name}")
get_filename_component(name "${MIRELIGHT_FONT_FALLBACK}" NAME)
set(MIRELIGHT_SUBSET_FALLBACK "${MIRELIGHT_FONTS_DIR}/${name}")

file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h
     ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
     ${CMAKE_SOURCE_DIR}/assets/data/* ${CMAKE_SOURCE_DIR}/assets/events/*)
# The list is written only when it changes, so a code change that adds no
# text does not cut the fonts again.
add_custom_command(
  OUTPUT "${MIRELIGHT_TEXTS_DIR}/texts.json" "${MIRELIGHT_TEXTS_DIR}/glyphs.txt"
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/game-texts.py ${CMAKE_SOURCE_DIR} ${MIRELIGHT_TEXTS_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/game-texts.py ${text_sources}
  COMMENT "Gathering the texts the game can show"
  VERBATIM)
# The browser build refuses to pack fonts that lack a glyph; the desktop
# build leaves the verdict to the font test, which names the texts.
if(EMSCRIPTEN)
  set(strict --strict)
else()
  set(strict "")
endif()
add_custom_command(
  OUTPUT "${MIRELIGHT_SUBSET_PRIMARY}" "${MIRELIGHT_SUBSET_FALLBACK}"
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/font-subset.py "${MIRELIGHT_TEXTS_DIR}/glyphs.txt"
          "${MIRELIGHT_FONT_PRIMARY}" "${MIRELIGHT_FONT_FALLBACK}" "${MIRELIGHT_FONTS_DIR}" ${strict}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/font-subset.py "${MIRELIGHT_TEXTS_DIR}/glyphs.txt"
          "${MIRELIGHT_FONT_PRIMARY}" "${MIRELIGHT_FONT_FALLBACK}"
  COMMENT "Cutting the fonts down to the glyphs the game shows"
  VERBATIM)
add_custom_target(mirelight_fonts ALL DEPENDS "${MIRELIGHT_TEXTS_DIR}/texts.json" "${MIRELIGHT_SUBSET_PRIMARY}"
                                              "${MIRELIGHT_SUBSET_FALLBACK}")
