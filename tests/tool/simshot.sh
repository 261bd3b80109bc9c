#!/bin/bash
# ticketeer-tool simshot: frames of the simulated game with their truth,
# repeatable from the seed, readable by the solve command, and one clear
# line with exit code 2 for bad arguments.
# Usage: simshot.sh TOOL SOURCE_DIR
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" simshot --screen help > "$dir/screens" || fail "--screen help: exit code $?"
grep -q '^play-midgame ' "$dir/screens" || fail "--screen help does not list play-midgame"

"$tool" simshot --seed 4 --screen play-midgame --out "$dir/a.bmp" --truth "$dir/a.json" --before-out "$dir/b.bmp" \
    || fail "play-midgame: exit code $?"
[ -s "$dir/b.bmp" ] || fail "no --before-out picture"
grep -q '^{"kind":5,"origin":\[108,139\],"state":"' "$dir/a.json" || fail "truth: $(head -c 80 "$dir/a.json")"
"$tool" simshot --seed 4 --screen play-midgame --out "$dir/again.bmp" || fail "second run"
cmp -s "$dir/a.bmp" "$dir/again.bmp" || fail "the same seed gave another frame"
# the truth is what the reader would leave; the engine reads that shape
out=$("$tool" solve "$dir/a.json") || fail "solve on the truth: exit code $?"
[[ "$out" == actions=* ]] || fail "solve printed '$out'"

# a random moment of the seeded game, as PNG, in Firefox
"$tool" simshot --seed 12 --browser firefox --out "$dir/r.png" --truth "$dir/r.json" || fail "random screen"
[ "$(head -c 4 "$dir/r.png" | tail -c 3)" = "PNG" ] || fail "not a PNG"
# the site's screens are found only through a Chrome window
"$tool" simshot --seed 1 --screen site-loading --browser ie --out "$dir/s.bmp" --truth "$dir/s.json" || fail "site"
grep -q '^{"kind":0,"origin":\[0,0\]' "$dir/s.json" || fail "site screen in IE: $(head -c 60 "$dir/s.json")"

bad() {  # NAME ARGS...
    local name=$1; shift
    "$tool" simshot "$@" > /dev/null 2> "$dir/err"
    local rc=$?
    [ $rc -eq 2 ] || fail "$name: exit code $rc"
    [ "$(wc -l < "$dir/err")" -eq 1 ] || fail "$name: stderr not one line"
}
bad "unknown screen" --seed 1 --screen nowhere --out "$dir/x.bmp"
bad "unknown browser" --seed 1 --browser opera --out "$dir/x.bmp"
bad "no output" --seed 1
bad "no seed" --out "$dir/x.bmp"
bad "bad zoom" --seed 1 --zoom 7 --out "$dir/x.bmp"
echo ok
