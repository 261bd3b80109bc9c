#!/usr/bin/env bash
# ticketeer-game under Wine, driven by real X input: a click on START of
# the first dialog reaches the game as a button press and starts play, a
# click on bare background is logged as hitting nothing, Ctrl+0 resets the
# zoom, and a click on the frame's close button ends the program with its
# summary line.
#
#   game_window_e2e.sh GAME_EXE SOURCE_DIR
#
# Needs the display and Wine that scripts/with-wine-display.sh provides.
set -euo pipefail
exe="$1"
src="$2"
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under scripts/with-wine-display.sh" >&2; exit 1; }

work=$(mktemp -d)
log="$work/game.log"
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $1" >&2
  echo "--- log:" >&2
  cat "$log" >&2 || true
  exit 1
}

# Waits up to $2 tenths of a second for $3 (default 1) lines matching the
# pattern $1.
wait_for() {
  for _ in $(seq "$2"); do
    [ "$(grep -Ec "$1" "$log" 2>/dev/null)" -ge "${3:-1}" ] && return 0
    sleep 0.1
  done
  fail "fewer than ${3:-1} lines matching '$1'"
}

# Bad command lines are refused with exit code 2 before any window opens.
for args in "--zoom 5" "--page 10x10" "--at 5" "--seed" "--colour 3"; do
  # shellcheck disable=SC2086
  if "$src/scripts/wine-run" "$exe" $args 2>/dev/null; then rc=0; else rc=$?; fi
  [ "$rc" = 2 ] || fail "'$args' gave exit code $rc, not 2"
done

# At 125 % with the frame at (0, 0), the page area starts at (8, 87) and a
# game point (x, y) is on the screen at (8 + 1.25 x, 87 + 1.25 y).
"$src/scripts/wine-run" "$exe" --seed 5 --zoom 125 --at 0,0 --log "$log" &
game_pid=$!

# The intro moves on to the start dialog by itself after 3 s.
wait_for '^screen start$' 100

# START: game point (281, 437).
xdotool mousemove 359 633 click 1
wait_for '^press [0-9]+ [0-9]+ hit=button$' 30
wait_for '^screen play$' 30
read -r x y < <(sed -n 's/^press \([0-9]*\) \([0-9]*\) hit=button$/\1 \2/p' "$log")
# The press is reported where it lands in the game, within a pixel of
# the point aimed at (the zoom rounds).
[ $((x - 281)) -ge -1 ] && [ $((x - 281)) -le 1 ] && [ $((y - 437)) -ge -1 ] && [ $((y - 437)) -le 1 ] ||
  fail "START press at $x,$y, not near 281,437"

# Bare background to the right of the play field: game point (620, 200).
xdotool mousemove 783 337 click 1
wait_for '^press [0-9]+ [0-9]+ hit=none$' 30

xdotool key ctrl+0
wait_for '^zoom 100$' 30
# Chrome's zoom steps around 100 %: down to 90, back up to 100.
xdotool key ctrl+minus
wait_for '^zoom 90$' 30
xdotool key ctrl+equal
wait_for '^zoom 100$' 30 2

# The close button at the right end of the tab strip.
xdotool mousemove 850 15 click 1
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "still running after the close button"
wait "$game_pid" || fail "exit code $?"
game_pid=""
grep -qx 'summary: gameovers=0 presses=2 stray=1' "$log" || fail "summary line"
echo "ok"
