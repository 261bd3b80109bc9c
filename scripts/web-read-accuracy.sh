#!/usr/bin/env bash
# How well the program reads the game as Chromium draws it: the web page
# (its numbers printed by the browser in the DejaVu faces) is played on a
# virtual display, its play screen copied after the start and after each
# of the five draws, each copy put into a Chrome window's frame and read
# with `TOOL read`, and each reading compared with the truth the page
# logged for that frame (moved by the page's place in the frame). After
# each copy the cells and goal numbers the balls match are daubed and the
# screen copied again, so that goals with a red daub beside their other
# number are read too.
#
#   scripts/web-read-accuracy.sh TOOL [FIRST_SEED COUNT]   (default 1 10)
#
# Prints a line per copy that was not read exactly, the confusions
# (truth -> read; "w" is the wild one) and last
#   web-read-accuracy: copies=N exact=N numbers=N right=N printed=N printed_right=N
# numbers: the balls, card cells and goal numbers compared; printed: those
# of them that show a number the browser printed (not a daub). Exits 0 when
# every copy was read exactly, 1 otherwise (2 for a bad command line).
# Keeps the copies and readings in build/web/read-accuracy/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 1 ] || [ $# -eq 3 ] || { echo "usage: $0 TOOL [FIRST_SEED COUNT]" >&2; exit 2; }
tool="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
first="${2:-1}" count="${3:-10}"
[ -x "$tool" ] || { echo "web-read-accuracy: no tool at $1" >&2; exit 2; }

"$here/scripts/bootstrap.sh" chromium xvfb xdotool x11-apps imagemagick fonts-dejavu-core fonts-dejavu-extra \
  >/dev/null
page="$("$here/scripts/build-web-game.sh" 2>/dev/null | tail -n 1)"
out="$here/build/web/read-accuracy"
rm -rf "$out" && mkdir -p "$out"

web_display="${TK_WEB_DISPLAY:-:57}"
web_work="$(mktemp -d /tmp/web-read-accuracy.XXXXXX)"
# shellcheck source=scripts/web-page-lib.sh
. "$here/scripts/web-page-lib.sh"
trap 'web_stop; rm -rf "$web_work"' EXIT
web_start_display

# A Chrome window around the page: the simulated game's own shot of one,
# and where its page area starts.
"$tool" simshot --seed 1 --screen play --browser chrome --no-noise --out "$out/frame.png" \
  --truth "$out/frame.json"
read -r dx dy < <(python3 -c 'import json, sys; o = json.load(open(sys.argv[1]))["origin"]; print(o[0] - 100, o[1] - 52)' \
  "$out/frame.json")

# Copies the page once its picture and truth held still for 0.6 s around
# the copy; the truth goes beside it.
copy() {
  local name="$1" before
  for _ in 1 2 3 4 5; do
    before="$(web_lines | wc -l)"
    sleep 0.3
    web_shot "$out/$name-page.png"
    sleep 0.3
    if [ "$(web_lines | wc -l)" = "$before" ]; then
      web_truth >"$out/$name-truth.json"
      return 0
    fi
  done
  echo "web-read-accuracy: the page did not hold still for $name" >&2
  return 1
}

# The card cells and goal numbers a drawn ball's number matches, and the
# wild cells, as X,Y (a wild ball would match them all: it is left alone,
# so that daubed and printed numbers stand side by side).
daubable() {
  python3 -c '
import json, sys
t = json.load(sys.stdin)
numbers = {b["number"] for b in t["board"][:6] if not b["wild"]}
for r in t["board"][6:] + t["goals"]:
    if not r["marked"] and (r["wild"] or r["number"] in numbers):
        print(r["x"], r["y"], sep=",")
'
}

for ((seed = first; seed < first + count; ++seed)); do
  web_open_page "$page" "seed=$seed"
  web_wait_line 0 '^tk screen .* name=start ' 40 >/dev/null || { echo "no start dialog on seed $seed" >&2; exit 1; }
  web_click 279 441
  web_wait_line 0 '^tk screen .* name=play ' 5 >/dev/null || { echo "START did not start seed $seed" >&2; exit 1; }
  for draw in 0 1 2 3 4 5; do
    copy "s$seed-d$draw"
    # Daub what the balls match (goal numbers too), and copy again.
    for at in $(daubable <"$out/s$seed-d$draw-truth.json"); do
      web_click "${at%,*}" "${at#*,}"
      sleep 0.05
    done
    copy "s$seed-d$draw-daubed"
    [ "$draw" = 5 ] && break
    web_click 250 66  # the gold bar
    sleep 1.5          # the draw's animation
  done
  web_close_page
done
web_stop

for truth in "$out"/*-truth.json; do
  name="$(basename "$truth" -truth.json)"
  convert "$out/frame.png" "$out/$name-page.png" -geometry "+$dx+$dy" -composite "$out/$name-window.png"
  "$tool" read "$out/$name-window.png" --browser chrome >"$out/$name-read.json" || echo "{}" >"$out/$name-read.json"
done

PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$here/scripts" python3 - "$out" "$dx" "$dy" <<'EOF'
import collections, glob, json, os, sys
from web_truth import moved
out, dx, dy = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

def value(r):
    return "m" if r["marked"] else "w" if r["wild"] else str(r["number"])

copies = exact = numbers = right = printed = printed_right = 0
confusions = collections.Counter()
for path in sorted(glob.glob(os.path.join(out, "*-truth.json"))):
    name = os.path.basename(path)[:-len("-truth.json")]
    want = moved(json.load(open(path)), dx, dy)
    got = json.load(open(os.path.join(out, name + "-read.json")))
    got.pop("located", None)
    copies += 1
    differs = [k for k in want if want[k] != got.get(k)]
    exact += not differs
    for key in ("board", "goals"):
        for i, w in enumerate(want[key]):
            g = got.get(key, [])
            numbers += 1
            shown = not w["marked"]
            printed += shown
            if i < len(g) and value(g[i]) == value(w):
                right += 1
                printed_right += shown
            else:
                kind = "ball" if key == "board" and i < 6 else "cell" if key == "board" else "goal"
                confusions[(kind, value(w), value(g[i]) if i < len(g) else "-")] += 1
    if differs:
        print(f"{name}: differs in {', '.join(differs)}")
for (kind, w, g), n in sorted(confusions.items()):
    print(f"  {kind} {w} -> {g}: {n}")
print(f"web-read-accuracy: copies={copies} exact={exact} numbers={numbers} right={right} "
      f"printed={printed} printed_right={printed_right}")
sys.exit(0 if copies and exact == copies else 1)
EOF
