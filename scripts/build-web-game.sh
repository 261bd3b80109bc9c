#!/usr/bin/env bash
# Builds the game as a web page with emscripten:
# build/web/ticketeer-web-game.html, one file (the WebAssembly inside) to
# open in a browser; ?seed=N in its address chooses the game.
# Prints the page's path last.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/bootstrap.sh emscripten fonts-dejavu-core fonts-dejavu-extra >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j 2 >&2
echo "$root/build/web/ticketeer-web-game.html"
