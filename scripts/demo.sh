#!/usr/bin/env bash
# The program's main job as far as it is built: sets up the machine, builds
# the command-line tool, takes a picture of the simulated game in a
# simulated Chrome window, reads it as the program does and decides the
# next move. Pictures and readings go to ./demo-out/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh
cmake --preset native >/dev/null
cmake --build --preset native --target ticketeer-tool
TOOL=build/native/ticketeer-tool
OUT=demo-out
mkdir -p "$OUT"
for screen in game-over play-midgame tile-panel; do
  echo "== $screen"
  "$TOOL" simshot --seed 7 --screen "$screen" --out "$OUT/$screen.png" --truth "$OUT/$screen-truth.json" \
      --before-out "$OUT/$screen-before.png"
  "$TOOL" read "$OUT/$screen.png" --before "$OUT/$screen-before.png" > "$OUT/$screen-read.json"
  if sed 's/"located":[a-z]*,//' "$OUT/$screen-read.json" | cmp -s - "$OUT/$screen-truth.json"; then
    echo "read: the same as the game's truth"
  else
    echo "read: DIFFERS from the game's truth (see $OUT/$screen-read.json)"
  fi
  head -c 120 "$OUT/$screen-read.json"; echo " ..."
  echo "decision: $("$TOOL" solve "$OUT/$screen-read.json" | tr '\n' ' ')"
done
echo "pictures and readings are in $OUT/"
