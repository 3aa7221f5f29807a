#!/usr/bin/env bash
# Installs what the browser build and its test need from Debian packages (only
# what is missing): the wasm toolchain, a browser for the test, the tools that
# fetch and unpack Debian's source packages, and the font the game ships.
# Also makes Debian's source packages reachable (a deb-src entry of our own
# that mirrors the binary entries), because the wasm libraries are built from
# them (scripts/web-deps.sh).
set -euo pipefail
PKGS=(emscripten binaryen chromium dpkg-dev cmake make python3 nodejs npm
      fonts-dotgothic16 fonts-vlgothic fonttools)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node that did not come from Debian may already bring npm along.
if [[ " ${missing[*]} " == *" npm "* ]] && command -v npm >/dev/null 2>&1; then
  missing=("${missing[@]/npm}")
fi
read -r -a missing <<<"${missing[*]}"

SRC_LIST=/etc/apt/sources.list.d/mirelight-deb-src.sources
have_src() {
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null
}

if [ ${#missing[@]} -eq 0 ] && have_src; then exit 0; fi

if [ "$(id -u)" -eq 0 ]; then SUDO=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then SUDO="sudo"
else
  [ ${#missing[@]} -gt 0 ] && echo "setup-web: these packages are missing: ${missing[*]}" >&2
  have_src || echo "setup-web: Debian source packages are not configured: add deb-src entries like those in /etc/apt/sources.list.d/debian.sources" >&2
  echo "setup-web: run as root, or do the above with sudo" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
APT=(apt-get -o DPkg::Lock::Timeout=300)

if ! have_src; then
  base=/etc/apt/sources.list.d/debian.sources
  if [ -f "$base" ]; then
    echo "setup-web: adding Debian source packages ($SRC_LIST)"
    sed -E 's/^Types:.*/Types: deb-src/' "$base" | $SUDO tee "$SRC_LIST" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    echo "setup-web: adding Debian source packages ($SRC_LIST)"
    grep -E '^deb ' /etc/apt/sources.list | sed -E 's/^deb /deb-src /' | $SUDO tee "${SRC_LIST%.sources}.list" >/dev/null
  else
    echo "setup-web: no Debian package sources found to mirror as deb-src" >&2
    exit 1
  fi
fi
$SUDO "${APT[@]}" update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-web: installing ${missing[*]}"
  $SUDO "${APT[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
