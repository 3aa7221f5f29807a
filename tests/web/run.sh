#!/usr/bin/env bash
# `make test-web`: the browser test (web.test.mjs) against build-web/.
# Installs its one npm package (playwright-core, pinned by package-lock.json)
# on first use; the browser is Debian's chromium, never a downloaded one.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -f ../../build-web/site/index.html ]; then
  echo "test-web: build-web/site/ is missing: run make web first" >&2
  exit 1
fi
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
exec node web.test.mjs
