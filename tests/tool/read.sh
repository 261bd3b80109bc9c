#!/bin/bash
# ticketeer-tool read: simulated frames read as the program reads them give
# exactly the game's truth (plus "located"); site screens need the frame
# before them in the same Chrome window; bad input is one line and exit 2.
# Usage: read.sh TOOL SOURCE_DIR
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

same_as_truth() {  # same_as_truth SCREEN BROWSER
    "$tool" simshot --seed 5 --screen "$1" --browser "$2" --out "$dir/f.bmp" --truth "$dir/t.json" \
        --before-out "$dir/b.bmp" || fail "simshot $1 $2"
    "$tool" read "$dir/f.bmp" --browser "$2" --before "$dir/b.bmp" > "$dir/r.json" || fail "read $1 $2: exit $?"
    sed 's/"located":[a-z]*,//' "$dir/r.json" | cmp -s - "$dir/t.json" ||
        fail "read $1 in $2: $(head -c 200 "$dir/r.json") / truth $(head -c 200 "$dir/t.json")"
}
for screen in intro start play-midgame play-full-card play-animation tile-panel character-panel \
              box-panel box-panel-settling pyramid game-over site-interstitial site-loading; do
    same_as_truth "$screen" chrome
done
same_as_truth play-midgame firefox
same_as_truth pyramid ie
same_as_truth site-loading ie   # not located outside Chrome

grep -q '^{"located":true,"kind":5,' <(
    "$tool" simshot --seed 5 --screen play --out "$dir/p.bmp" && "$tool" read "$dir/p.bmp") || fail "located flag"
# The site's interstitial covers the side bar: with no history in the
# window it cannot be placed.
"$tool" simshot --seed 5 --screen site-interstitial --out "$dir/s.bmp" || fail "simshot site"
grep -q '^{"located":false,"kind":0,"origin":\[0,0\],"state":"\.\{26\}"' <("$tool" read "$dir/s.bmp") ||
    fail "site screen without history: $("$tool" read "$dir/s.bmp" | head -c 80)"

# --repeat: the same reading, then the median time of the reading pass.
"$tool" read "$dir/p.bmp" > "$dir/once.json" || fail "read once"
"$tool" read "$dir/p.bmp" --repeat 3 > "$dir/again.json" 2> "$dir/err" || fail "read --repeat: exit $?"
cmp -s "$dir/once.json" "$dir/again.json" || fail "read --repeat changed the reading"
grep -Eqx 'median_us=[0-9]+\.[0-9]' "$dir/err" || fail "read --repeat: stderr '$(cat "$dir/err")'"

# A picture larger than any browser window read hosts (2561 x 2): refused.
python3 -c "
import struct, sys
w, h = 2561, 2
row = b'\x10' * (w * 3) + b'\0' * ((4 - w * 3 % 4) % 4)
data = row * h
sys.stdout.buffer.write(b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54) +
    struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0) + data)" > "$dir/wide.bmp"
for args in "$dir/missing.bmp" "$dir/p.bmp --browser opera" "$dir/p.bmp --before $dir/missing.bmp" "" \
            "$dir/wide.bmp" "$dir/p.bmp --before $dir/wide.bmp" "$dir/p.bmp --repeat 0" \
            "$dir/p.bmp --repeat 100001" "$dir/p.bmp --repeat 12x"; do
    # shellcheck disable=SC2086
    "$tool" read $args > "$dir/out" 2> "$dir/err"
    [ $? = 2 ] || fail "read $args: want exit 2"
    [ "$(wc -l < "$dir/err")" = 1 ] || fail "read $args: want one error line"
    [ -s "$dir/out" ] && fail "read $args: printed on stdout"
done
echo "read: ok"
