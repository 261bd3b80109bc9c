#!/usr/bin/env bash
# The game as a web page in Chromium, driven as a person drives it: builds
# the page (scripts/build-web-game.sh), opens it in Chromium on a virtual
# X display of its own, presses with xdotool through one game (START, a
# place with nothing, a card cell a ball matches, the gold bar, the
# finishing bar, the dialogs up to game over and PLAY AGAIN) and checks in
# the page's console lines that every press hit what it was aimed at and
# the screens changed as they should. Takes a screenshot of the page on
# the play screen.
#
#   scripts/web-game-check.sh [--seed S] [--shot FILE] [--log FILE]
#
# --seed S     the game's seed (default 5)
# --shot FILE  where the screenshot of the play screen goes, PNG
#              (default build/web/web-game-play.png)
# --log FILE   keep the page's console lines there
#
# Prints what it presses and, last,
#   web-game-check: ok presses=N screens=N gameovers=1 first=MS load=MS repaint=MS..MS
# first: from starting Chromium to the first frame painted; load: from
# navigation to that frame, in the page's clock;
# repaint: from each press to the frame that shows its effect, in the
# page's clock. Exits 0 when every check passed, 1 with the reason on
# stderr otherwise (2 for a bad command line).
#
# Runs on display :57 (TK_WEB_DISPLAY to change it) and ends every process
# it started, by its own id.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

seed=5 shot="$here/build/web/web-game-play.png" keep_log=""
usage() { echo "usage: $0 [--seed S] [--shot FILE] [--log FILE]" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) [ $# -ge 2 ] || usage; seed="$2"; shift 2 ;;
    --shot) [ $# -ge 2 ] || usage; shot="$2"; shift 2 ;;
    --log) [ $# -ge 2 ] || usage; keep_log="$2"; shift 2 ;;
    *) usage ;;
  esac
done
[[ "$seed" =~ ^[0-9]+$ ]] || usage

"$here/scripts/bootstrap.sh" chromium xvfb xdotool x11-apps imagemagick fonts-dejavu-core fonts-dejavu-extra \
  >/dev/null
page="$("$here/scripts/build-web-game.sh" 2>/dev/null | tail -n 1)"
[ -f "$page" ] || { echo "web-game-check: the page did not build" >&2; exit 1; }

web_display="${TK_WEB_DISPLAY:-:57}"
web_work="$(mktemp -d /tmp/web-game-check.XXXXXX)"
# shellcheck source=scripts/web-page-lib.sh
. "$here/scripts/web-page-lib.sh"
trap 'web_stop; rm -rf "$web_work"' EXIT

fail() {
  echo "web-game-check: $*" >&2
  [ -z "$keep_log" ] || web_lines >"$keep_log"
  exit 1
}

web_start_display || fail "no display"
opened="$(date +%s%3N)"
web_open_page "$page" "seed=$seed"

repaints=()
presses=0
# Presses at (x, y) and checks that the page saw the press there, with the
# hit and on the screen given; then waits for the frame that shows its
# effect (a screen or truth line) unless the fourth argument is "still".
press() {
  local x="$1" y="$2" want="$3" mode="${4:-}" before hit line shown
  before="$(web_lines | wc -l)"
  web_click "$x" "$y"
  hit="$(web_wait_line "$before" '^tk press ' 5)" || fail "no press line for $x,$y"
  line="${hit#*$'\t'}"
  presses=$((presses + 1))
  echo "  $line"
  [ "$(web_field x "$line") $(web_field y "$line")" = "$x $y" ] || fail "the press at $x,$y reached the page as: $line"
  [ "$(web_field hit "$line") $(web_field screen "$line")" = "$want" ] || fail "expected hit and screen '$want': $line"
  [ "$mode" = still ] && return 0
  shown="$(web_wait_line "${hit%%$'\t'*}" '^tk (screen|truth) ' 5)" || fail "no new frame after the press at $x,$y"
  repaints+=($(($(web_field t "${shown#*$'\t'}") - $(web_field t "$line"))))
}
expect_screen() { # $1: a regular expression of screen names
  local end=$((SECONDS + 3))
  until [[ "$(web_screen)" =~ ^($1)$ ]]; do
    [ "$SECONDS" -lt "$end" ] || fail "expected screen $1, the page shows $(web_screen)"
    sleep 0.1
  done
}

shown="$(web_wait_line 0 '^tk shown ' 40)" || fail "the page painted no frame (see Chromium's log)"
load="$(web_field load "${shown#*$'\t'}")"
first=$(($(web_field t "${shown#*$'\t'}") - opened))
fonts="$(web_lines | grep -m1 '^tk fonts ' || true)"
echo "page shown: ${first} ms after Chromium was started, ${load} ms after navigation; ${fonts#tk }"
web_wait_line 0 '^tk screen .* name=start ' 10 >/dev/null || fail "the intro did not give way to the start dialog"

# Where the game's elements are, in page coordinates (sim/game/lotto_layout).
start_button="279 441" no_thanks="277 491" play_button="374 470" ok_button="374 510" play_again="373 523"
gold_bar="250 66" finish_bar="706 575" bare_place="40 585"

echo "start dialog: START"
press $start_button "button start"
expect_screen play
echo "play: a place with nothing"
press $bare_place "none play" still
echo "play: a card cell that a drawn ball matches"
cell="$(web_truth | python3 -c '
import json, sys
t = json.load(sys.stdin)
balls, cells = t["board"][:6], t["board"][6:]
wild = any(b["wild"] for b in balls)
numbers = {b["number"] for b in balls if not b["wild"]}
for c in cells:
    if not c["marked"] and (wild or c["wild"] or c["number"] in numbers):
        print(c["x"], c["y"])
        break
')"
[ -n "$cell" ] || fail "no card cell matches a ball on seed $seed"
press $cell "cell play"
web_truth | python3 -c '
import json, sys
x, y = map(int, sys.argv[1:])
t = json.load(sys.stdin)
sys.exit(0 if any(c["x"] == x and c["y"] == y and c["marked"] for c in t["board"]) else 1)
' $cell || fail "the daubed cell at $cell is not marked in the truth"
mkdir -p "$(dirname "$shot")"
web_shot "$shot"
echo "play: the gold bar"
press $gold_bar "draw play"
sleep 1.5  # the draw's animation
echo "play: the finishing bar"
press $finish_bar "finish play"
expect_screen "extra-draw-offer|tally"
for _ in 1 2 3 4 5 6; do
  [ "$(web_screen)" = extra-draw-offer ] || break
  if [ "$(web_truth | python3 -c 'import json, sys; print(json.load(sys.stdin)["state"][5])')" = X ]; then
    echo "extra-draw offer: NO THANKS"
    press $no_thanks "button extra-draw-offer"
  else
    echo "extra-draw offer: PLAY, then the finishing bar again"
    press $play_button "button extra-draw-offer"
    expect_screen play
    sleep 1.5
    press $finish_bar "finish play"
  fi
  expect_screen "extra-draw-offer|tally"
done
expect_screen tally
echo "tally: OK"
press $ok_button "button tally"
expect_screen game-over
web_wait_line 0 '^tk gameover .* n=1$' 2 >/dev/null || fail "no game-over line"
echo "game over: PLAY AGAIN"
press $play_again "button game-over"
expect_screen "site-interstitial|site-loading"

screens="$(web_lines | grep -c '^tk screen ')"
gameovers="$(web_lines | grep -c '^tk gameover ')"
strays="$(web_lines | grep -c '^tk press .* hit=none ')"
[ "$strays" -eq 1 ] || fail "$strays presses hit nothing; only one was aimed at nothing"
[ -z "$keep_log" ] || web_lines >"$keep_log"
sorted=($(printf '%s\n' "${repaints[@]}" | sort -n))
echo "screenshot: $shot"
echo "web-game-check: ok presses=$presses screens=$screens gameovers=$gameovers first=$first load=$load" \
     "repaint=${sorted[0]}..${sorted[-1]}"
