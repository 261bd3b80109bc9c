#!/usr/bin/env bash
# Screenshots of the real Windows program at work beside ticketeer-game,
# under Wine on a virtual display, taken as a person would: start the game
# window and Ticketeer, click the game so that it is in front, wait for
# "Monitoring game...", press Show Hint, grab the screen; then press
# AutoPlay and grab it again in the middle of a game.
#
#   scripts/windows-screenshots.sh [--dpi D] OUTDIR [BUILD_DIR]
#
# --dpi D: the screen's DPI (96 by default; 120, 144 and 192 are Windows'
# display scaling 125, 150 and 200 %), set before anything starts, in a
# Wine session of its own; the pictures' names end in -D (for example
# windows-monitoring-144.png) and the browser page is brought to 1:1 by
# Ticketeer first.
#
# AutoPlay runs TK_AUTOPLAY_SECONDS (default 200: one counted game, then
# the middle of the next) before the second picture, so the whole run
# takes about four minutes.
# Writes OUTDIR/windows-monitoring.png and OUTDIR/windows-autoplay.png, and
# keeps the run's logs in OUTDIR/logs/ (the game window's log, Ticketeer.log).
# Needs the win64 build of ticketeer-game and Ticketeer. Runs itself inside
# scripts/with-wine-display.sh unless a display is already set up.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
usage() { echo "usage: $0 [--dpi D] OUTDIR [BUILD_DIR]" >&2; exit 2; }
dpi=96
if [ "${1:-}" = --dpi ]; then
  [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -ge 96 ] && [ "$2" -le 288 ] || usage
  dpi=$2
  shift 2
fi
[ $# -ge 1 ] || usage
out="$(mkdir -p "$1" && cd "$1" && pwd)"
build="$(cd "${2:-$here/build/win64}" && pwd)"
if [ -z "${TK_SCREENSHOTS_INSIDE:-}" ]; then
  # Room for the browser and a window twice the size at 200 %.
  [ "$dpi" = 96 ] || export TK_SCREEN="${TK_SCREEN:-1920x1280x24}"
  TK_SCREENSHOTS_INSIDE=1 exec "$here/scripts/with-wine-display.sh" "$0" --dpi "$dpi" "$out" "$build"
fi
suffix=""
[ "$dpi" = 96 ] || suffix="-$dpi"
for f in ticketeer-game.exe Ticketeer.exe; do
  [ -f "$build/$f" ] || { echo "missing $build/$f" >&2; exit 2; }
done

# Ticketeer runs from a folder of its own, so that its settings and log
# files stay there: the shipped settings plus the run log.
run="$(mktemp -d /tmp/tk-run.XXXXXX)"
cp "$build/Ticketeer.exe" "$here/res/windows/Norvane.wav" "$run/"
{ cat "$here/res/windows/Norvane.ini"; printf '[DIAG]\nRunLog=1\n'; } | sed 's/\r*$/\r/' > "$run/Norvane.ini"
mkdir -p "$out/logs"
game_log="$out/logs/game.log"
tk_log="$run/Ticketeer.log"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  cp "$tk_log" "$out/logs/Ticketeer.log" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT

# Waits up to $3 seconds for a line matching $2 in file $1.
wait_line() {
  for _ in $(seq $(($3 * 10))); do
    grep -Eq "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "no line matching '$2' in $1 after $3 s" >&2
  return 1
}
shot() {
  # The two windows and a margin; the rest of the screen is empty.
  xwd -root -display "$DISPLAY" | convert xwd:- -crop "${crop:-1130x700}+0+0" +repage "png:$1"
  echo "wrote $1"
}

# The screen's DPI for every program started from here on, in a new Wine
# session; put back at the end.
# shellcheck source=wine-dpi-session.sh
. "$here/scripts/wine-dpi-session.sh"
if [ "$dpi" != 96 ]; then
  wine_dpi_session "$dpi" || { echo "could not set the screen's DPI to $dpi" >&2; exit 1; }
  trap 'cleanup; wine_dpi_session 96' EXIT
fi

"$here/scripts/wine-run" "$build/ticketeer-game.exe" --seed 5 --at 0,0 --log "$game_log" &
pids+=($!)
wait_line "$game_log" '^screen start$' 15

(cd "$run" && exec "$here/scripts/wine-run" Ticketeer.exe) &
pids+=($!)
tk=""
for _ in $(seq 100); do
  tk=$(xdotool search --name "Ticketeer 2.2" 2>/dev/null | head -1) && [ -n "$tk" ] && break
  sleep 0.1
done
[ -n "$tk" ] || { echo "Ticketeer's window did not open" >&2; exit 1; }
# To the right of the browser; Wine may still place the window while it
# starts, so it is moved until it stays.
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name ' - Google Chrome$' | head -1)")"
tk_x=$((X + WIDTH + 28))
for _ in $(seq 30); do
  xdotool windowmove "$tk" "$tk_x" 40
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$tk")"
  [ "$X" = "$tk_x" ] && break
done
sleep 0.5

# Click the browser's tab strip, as a person brings the game to the front.
xdotool mousemove 500 20 click 1
wait_line "$tk_log" 'status 0: Monitoring game\.\.\.' $((dpi == 96 ? 30 : 120))
# Ticketeer resets the zoom and sizes the page while it monitors.
wait_line "$game_log" '^zoom 100$' 15 || true
wait_line "$game_log" '^page 848x600$' 15 || true
sleep 1

# The buttons' places (ui/skin_layout.h) are in client pixels at 96 dpi,
# grown with the DPI; with no window manager Wine's X window holds the
# client area (the skin, 328 pixels high at 96 dpi) and, above it, the
# menu bar.
at() { echo $((($1 * dpi + 48) / 96)); }
eval "$(xdotool getwindowgeometry --shell "$tk")"
menu=$((HEIGHT - $(at 328)))
crop="$((X + WIDTH + 30))x$((Y + HEIGHT + 30 > 700 ? Y + HEIGHT + 30 : 700))"
# Show Hint (client 12..112 x 233..266).
xdotool mousemove --window "$tk" "$(at 62)" $(($(at 250) + menu)) click 1
sleep 1.5
shot "$out/windows-monitoring$suffix.png"

# AutoPlay (client 116..216 x 233..266), then a while of play.
xdotool mousemove --window "$tk" "$(at 166)" $(($(at 250) + menu)) click 1
xdotool mousemove 1100 900
wait_line "$tk_log" 'status 0: Playing' 10 || true
sleep "${TK_AUTOPLAY_SECONDS:-200}"
shot "$out/windows-autoplay$suffix.png"

# Stop AutoPlay, then close the game window with its close button.
xdotool mousemove --window "$tk" "$(at 166)" $(($(at 250) + menu)) click 1
sleep 1
w=$(xdotool search --name "Google Chrome" | head -1)
eval "$(xdotool getwindowgeometry --shell "$w")"
xdotool mousemove $((X + WIDTH - 25)) $((Y + 15)) click 1
wait_line "$game_log" '^summary: ' 10 || true
