#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, freetype, SDL2_ttf, Box2D)
# for WebAssembly from Debian's source packages, once per machine, and prints
# the folder they are installed in.
#
# The result is kept in a cache folder outside the clone, named after the
# source versions, the toolchain version and RECIPE, so a clean clone (CI)
# reuses it and any change to one of them builds afresh. Bump RECIPE when the
# way the libraries are built changes. nlohmann-json is
# header-only: the installed Debian package's headers are copied next to them.
#
#   MIRELIGHT_WEB_CACHE   the cache folder (default: XDG cache/mirelight-web)
#   JOBS                  parallel compile jobs (default 6)
set -euo pipefail
export NODE_PATH=/usr/share/nodejs
JOBS=${JOBS:-6}
CACHE=${MIRELIGHT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mirelight-web}
SOURCES=(libsdl2 freetype libsdl2-ttf box2d)
RECIPE=2

log() { echo "web-deps: $*" >&2; }

# "libsdl2_2.26.5+dfsg-1" for each source package, from the archive's index.
versions=()
for s in "${SOURCES[@]}"; do
  dsc=$(apt-get source --print-uris -qq "$s" 2>/dev/null | grep -o "[^/']*\.dsc'" | head -n1 | tr -d "'")
  if [ -z "$dsc" ]; then
    log "Debian's source package $s is not reachable (run scripts/setup-web.sh)"
    exit 1
  fi
  dsc=${dsc//%2b/+}
  versions+=("${dsc%.dsc}")
done
emver=$(emcc --version 2>/dev/null | head -n1 | grep -oE '[0-9]+\.[0-9]+\.[0-9]+' | head -n1)
jsonver=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev 2>/dev/null || true)
if [ -z "$emver" ] || [ -z "$jsonver" ] || [ ! -d /usr/include/nlohmann ]; then
  log "emscripten or nlohmann-json3-dev is missing (run scripts/setup.sh and scripts/setup-web.sh)"
  exit 1
fi
key=$(printf '%s\n' "${versions[@]}" "emcc $emver" "json $jsonver" "recipe $RECIPE" | sha256sum | cut -c1-16)
DIR="$CACHE/$key"
PREFIX="$DIR/prefix"

if [ -f "$PREFIX/.complete" ]; then
  touch "$PREFIX/.used"
  echo "$PREFIX"
  exit 0
fi

mkdir -p "$DIR"
# Two builds at once (two clones, or CI beside a person) wait for each other.
exec 9>"$DIR/.lock"
flock 9
if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

log "building ${versions[*]} for WebAssembly (emscripten $emver) into $DIR"
WORK="$DIR/work"
# Installed straight into its final place (the libraries' CMake files keep
# absolute paths); only the marker written last makes it count as built.
STAGE="$PREFIX"
rm -rf "$WORK" "$STAGE"
mkdir -p "$WORK" "$STAGE"
cd "$WORK"
apt-get source -qq "${SOURCES[@]}" >"$WORK/fetch.log" 2>&1 || { cat "$WORK/fetch.log" >&2; exit 1; }

srcdir() { find "$WORK" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# freetype for two TrueType fonts and nothing else: the TrueType driver with
# its bytecode hinter, the sfnt tables and the anti-aliasing rasteriser. The
# other font formats, variable fonts, colour layers, glyph names and resource
# forks would only add to the download (about a quarter of a megabyte).
trim_freetype() {
  local src=$1
  cat >"$src/include/freetype/config/ftmodule.h" <<'MODULES'
/* The modules the game's fonts need (scripts/web-deps.sh). */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  sed -i -E 's@^#define (FT_CONFIG_OPTION_USE_LZW|FT_CONFIG_OPTION_POSTSCRIPT_NAMES|FT_CONFIG_OPTION_ADOBE_GLYPH_LIST|FT_CONFIG_OPTION_MAC_FONTS|FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK|FT_CONFIG_OPTION_INCREMENTAL|FT_CONFIG_OPTION_SVG|TT_CONFIG_OPTION_COLOR_LAYERS|TT_CONFIG_OPTION_POSTSCRIPT_NAMES|TT_CONFIG_OPTION_GX_VAR_SUPPORT|TT_CONFIG_OPTION_BDF)$@/* #undef \1 (scripts/web-deps.sh) */@' \
    "$src/include/freetype/config/ftoption.h"
}

build() {  # name, source folder, cmake flags...
  local name=$1 src=$2
  shift 2
  log "  $name"
  mkdir -p "$WORK/build-$name"
  if ! (cd "$WORK/build-$name" &&
        emcmake cmake "$src" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$STAGE" \
          -DCMAKE_PREFIX_PATH="$STAGE" -DCMAKE_FIND_ROOT_PATH="$STAGE" -DBUILD_SHARED_LIBS=OFF "$@" &&
        cmake --build . -j "$JOBS" && cmake --install .) >"$WORK/$name.log" 2>&1; then
    tail -n 40 "$WORK/$name.log" >&2
    log "building $name failed (whole log: $WORK/$name.log)"
    exit 1
  fi
}

# Box2D steps every frame: built for speed. The others run at start-up and
# when a text is first drawn: built for size (the page downloads them).
SMALL=(-DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_C_FLAGS_MINSIZEREL=-Oz\ -DNDEBUG -DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz\ -DNDEBUG)
build box2d "$(srcdir box2d)" -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_DOCS=OFF
trim_freetype "$(srcdir freetype)"
build freetype "$(srcdir freetype)" "${SMALL[@]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Only what a page uses: no offscreen, dummy or disk drivers, no HID access,
# haptics, sensors, power state or shared-object loading.
build sdl2 "$(srcdir libsdl2)" "${SMALL[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_OFFSCREEN=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DISKAUDIO=OFF -DSDL_HIDAPI=OFF \
  -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOADSO=OFF
build sdl2-ttf "$(srcdir libsdl2-ttf)" "${SMALL[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

mkdir -p "$STAGE/include" "$STAGE/share/cmake"
cp -r /usr/include/nlohmann "$STAGE/include/"
cp -r /usr/share/cmake/nlohmann_json "$STAGE/share/cmake/"

printf '%s\n' "${versions[@]}" "emscripten $emver" "nlohmann-json $jsonver" >"$STAGE/VERSIONS"
rm -rf "$WORK"
touch "$STAGE/.complete"
touch "$PREFIX/.used"
# Other builds may still be in use by another clone on this machine (another
# branch, another recipe): one is removed only when no build has used it for
# a week, and never while it is being made (it holds its lock).
for old in "$CACHE"/*/; do
  old=${old%/}
  [ "$old" = "$DIR" ] && continue
  [ -e "$old/.lock" ] || continue
  [ -n "$(find "$old/prefix" -maxdepth 1 \( -name .used -o -name .complete \) -mtime -7 2>/dev/null)" ] && continue
  ( flock -n 9 && rm -rf "$old" ) 9>"$old/.lock" 2>/dev/null || true
done
log "done"
echo "$PREFIX"
