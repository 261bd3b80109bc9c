#!/usr/bin/env bash
# The program's main job: AutoPlay. Sets up the machine, builds the
# command-line tool (optimised), and lets the program play three games of
# the simulated game in a simulated Chrome window on a simulated desktop,
# in virtual time: it starts as the Windows program starts, monitors the
# game, resets the browser's zoom and sizes its page, then plays by
# AutoPlay until three games are counted. Prints what the status line
# shows (the elapsed time once a minute), a line per game and a summary;
# every 40th play step's screen and hint panel go to ./demo-out/frames/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target ticketeer-tool
OUT=demo-out
rm -rf "$OUT/frames"
mkdir -p "$OUT"
set +e
build/bench/ticketeer-tool autoplay --games 3 --seed 7 --frames "$OUT/frames" --every 40 |
  awk '!/ status 1: / || / status 1: [0-9][0-9]:[0-9][0-9]:00$/'
code=${PIPESTATUS[0]}
set -e
echo "screens and hint panels of the run are in $OUT/frames/"
exit "$code"
