#!/usr/bin/env bash
# The Linux edition on a virtual display of its own: with no game it says
# so; with the game shown in a window (a picture of the simulated game in
# an image viewer) it finds it, reads it and monitors it.
# Usage: linux_edition.sh TICKETEER TOOL (run through with-x-display.sh)
set -u
ticketeer="$1"; tool="$2"
work=$(mktemp -d)
viewer=""
trap '[ -n "$viewer" ] && kill "$viewer" 2>/dev/null; rm -rf "$work"' EXIT
fail=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi; }

# Mistakes on the command line: one line on stderr, exit code 2.
for args in "--games 0" "--games x" "--minutes -1" "--minutes" "--readings" "--frobnicate" \
  "--minutes 0.01 --readings $work/no/such/folder/r.jsonl"; do
  "$ticketeer" $args > "$work/out" 2> "$work/err"; code=$?
  check "'$args' refused" '[ "$code" = 2 ] && [ "$(wc -l < "$work/err")" = 1 ]'
done
DISPLAY=:999 "$ticketeer" --minutes 0.01 > "$work/out" 2> "$work/err"; code=$?
check "no display: exit 2" '[ "$code" = 2 ] && grep -q "cannot open the X display" "$work/err"'

# Nothing to play: the status says so, and asked to play it ends with 1.
"$ticketeer" --autoplay --minutes 0.05 > "$work/none" 2>&1; code=$?
check "no game: Game Not Found" 'grep -q "^status 0: Game Not Found$" "$work/none"'
check "no game: exit 1 when asked to play" '[ "$code" = 1 ]'
check "no game: summary" 'grep -Eq "^summary: games=0 gameovers=- clicks=- stray=- outside=- misreads=- real=[0-9.]+s$" "$work/none"'

# The game's play screen in a window: found, read, monitored.
"$tool" simshot --seed 3 --screen play --out "$work/play.png" --truth "$work/truth.json" > /dev/null
display -geometry +0+0 -title "Lottso! Express - Chromium" "$work/play.png" &
viewer=$!
for _ in $(seq 50); do xdotool search --name "Lottso" > /dev/null 2>&1 && break; sleep 0.1; done
t0=$(date +%s%3N)
"$ticketeer" --minutes 0.2 --readings "$work/readings.jsonl" > "$work/game" 2>&1; code=$?
t1=$(date +%s%3N)
check "game shown: Monitoring game..." 'grep -q "^status 0: Monitoring game\.\.\.$" "$work/game"'
check "game shown: exit 0" '[ "$code" = 0 ]'
# Each fresh reading is a line: the truth's shape, stamped with the wall
# clock of its screen copy; the picture is still, so every one reads it.
readings_ok() {
  python3 - "$work/readings.jsonl" "$work/truth.json" "$t0" "$t1" <<'EOF'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
truth = json.load(open(sys.argv[2]))
t0, t1, last = int(sys.argv[3]), int(sys.argv[4]), 0
if len(lines) < 10:
    sys.exit(f"only {len(lines)} readings")
for line in lines:
    r = json.loads(line)
    t = r.pop("t")
    if not (t0 <= t <= t1 and t >= last):
        sys.exit(f"time stamp {t} outside {t0}..{t1} or before {last}")
    last = t
    if r != truth:
        sys.exit("a reading differs from the truth: " + line)
EOF
}
check "game shown: readings stamped and right" readings_ok
[ "$fail" = 0 ] || { echo "--- output with the game shown:"; cat "$work/game"; }
exit $fail
