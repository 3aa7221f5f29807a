#!/usr/bin/env bash
# `make web`: the browser build in build-web/; the site a static host serves
# is build-web/site/ (scripts/web-site.mjs). Installs what is missing, builds
# the WebAssembly libraries once per machine (scripts/web-deps.sh), then the
# game, its icons and the site.
#   JOBS        parallel compile jobs (default 6)
#   BUILD_WEB   the build folder (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-6}
BUILD=${BUILD_WEB:-build-web}
bash scripts/setup.sh
bash scripts/setup-web.sh
PREFIX=$(JOBS=$JOBS bash scripts/web-deps.sh)
export NODE_PATH=/usr/share/nodejs

# A build folder made against other libraries starts over.
if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -qxF "MIRELIGHT_WEB_PREFIX:PATH=$PREFIX" "$BUILD/CMakeCache.txt"; then
  echo "build-web: the WebAssembly libraries changed; configuring $BUILD again"
  rm -rf "$BUILD"
fi
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DMIRELIGHT_WEB_PREFIX:PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX"
fi
cmake --build "$BUILD" -j "$JOBS"
echo "build-web: $BUILD/site/ is ready (make serve-web serves it)"
