#!/usr/bin/env bash
# The program's main job as far as it is built: sets up the machine, builds
# the command-line tool and runs it on a bundled screen picture.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh
cmake --preset native >/dev/null
cmake --build --preset native --target ticketeer-tool
TOOL=build/native/ticketeer-tool
echo "== settings as the program loads them (no settings file: defaults)"
"$TOOL" settings --ini /nonexistent/Norvane.ini
echo "== hash of a reference picture"
"$TOOL" hash res/test/4001_test_pattern.bmp
echo "== where that picture shows on the bundled screen (x,y of its centre)"
"$TOOL" find docs/demo-screen.bmp res/test/4001_test_pattern.bmp
