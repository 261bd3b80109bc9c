#!/usr/bin/env bash
# The real Windows program against ticketeer-game under Wine on a virtual
# display, driven as a person drives it: the game window, Ticketeer beside
# it, and behind both a window standing for the rest of the desktop that
# logs every press it receives (ticketeer-desk-witness). The script clicks
# the game's tab strip, waits for "Monitoring game...", measures a minute
# of monitoring, presses AutoPlay and waits for N game-over screens; or,
# with --hours, plays for that long with a person in the way at intervals.
#
#   scripts/windows-e2e.sh [--games N] [--minutes M] [--interfere] [--shots DIR] [--seed S]
#                          [--dpi D] [--default-zoom P] [--screen WxH]
#                          [--hours H [--every MINUTES] [--log-kb KB]]
#
# --games N      game-over screens to reach (default 1)
# --minutes M    the longest wait for them, and for the one after the
#                interference (default 10): a bound, not the run's length
#                (the run ends as soon as they are reached; --hours sets a
#                length)
# --interfere    after the N-th game over: a window over the game for 20 s
#                (a normal one, then one kept on top that leaves the focus
#                alone), the browser minimised and restored, then moved,
#                and the mouse button held still for 5 s on the desktop,
#                which must stop AutoPlay; then AutoPlay again until one
#                more game over
# --shots DIR    screenshots of the whole display along the run
# --seed S       the game's seed (default 5)
# --dpi D        the screen's DPI (default 96; 120 is Windows' display
#                scaling 125 %, 144 150 %): the game window draws its page
#                at that scale, and Ticketeer must bring it to 1:1 with the
#                browser's zoom keys
# --default-zoom P  the browser's default zoom, where Ctrl+0 leads
#                (default 100)
# --screen WxH   the virtual display's size (default 1280x1024; a page at
#                125 % x 125 % does not fit it before it is corrected)
# --hours H      a long run instead (a decimal, e.g. 0.25 or 2): AutoPlay for
#                H hours, and every --every MINUTES (default 4) the person
#                gets in the way, by turns: a window over the game, one kept
#                on top, the game minimised and restored, moved, zoomed with
#                its keys and put back, closed and started again, killed and
#                started again (the program must stop AutoPlay when the game
#                goes, find the new window, bring it to 1:1, and play again
#                when AutoPlay is pressed). Every minute ticketeer-probe
#                samples from outside what Ticketeer.exe holds: handles,
#                private bytes and working set; Wine 8 answers 0 for
#                GetGuiResources and, for another process, for the handle
#                count and private bytes (such a figure shows as "-"), so
#                GDI objects come from the program's own count in its run
#                log, memory also from Linux's view of the Wine process
#                (resident, anonymous) with its open file descriptors, and
#                USER objects are not known. The run log
#                is bounded at --log-kb KB (default 64) so that it moves to
#                Ticketeer.1.log along the way.
#
# Prints
#   summary: games=N gameovers=N clicks=N stray=N outside=N misreads=- dropped=N real=S.SSs monitoring=S.SSs
#   resources: gdi=START->END mem=START->END cpu_monitor=P% cpu_play=P%
# and with --hours
#   summary: ... dropped=N real=S.SSs monitoring=S.SSs interference=N restarts=N
#   resources: gdi=START->END mem=START->END cpu_monitor=P% cpu_play=P% handles=START->END
#              private_kb=START->END working_set_kb=START->END rss_kb=START->END
#              anon_kb=START->END fds=START->END user=- samples=N
#              per_hour: gdi=S mem=S handles=S private_kb=S working_set_kb=S rss_kb=S anon_kb=S fds=S
# (one line; per_hour: the least-squares slope of the samples after the
# first ten minutes, per hour).
# games: counted by Ticketeer (its run log); gameovers, clicks (presses the
# game's page received) and stray (presses on nothing in the game): the
# game's logs; outside: presses any other window of the run received (the
# desktop and the covers), less the script's own hold; dropped: presses
# Ticketeer dropped because the screen changed since its reading (its run
# log's notes); resources from
# Ticketeer's run log, START the first line after game 1 was counted;
# cpu: the Ticketeer.exe process's share of one core while monitoring and
# during the first play phase; monitoring: seconds from the click that
# brings the game to the front to Ticketeer's "Monitoring game...".
# Exits 0 only when games == gameovers >= N, outside == 0, the GDI count
# ends within 20 of the start and memory grew by less than 4096 KB (with
# --hours: at most one stray press in 100 games, one in fewer, and every
# slope flat: GDI objects, handles and file descriptors under 5 an hour,
# private bytes, anonymous memory and the program's memory under 1024 KB
# an hour, for each figure that was counted);
# otherwise 1 with the reason on stderr (2 for a bad command line or a
# missing build).
#
# Runs in a Wine prefix of its own, made fresh under /tmp and removed at
# the end, on a display of its own (scripts/with-wine-display.sh).
# Needs the win64 build of Ticketeer, ticketeer-game and
# ticketeer-desk-witness (TK_BUILD_DIR, default build/win64).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=wine-dpi-session.sh
. "$here/scripts/wine-dpi-session.sh"

games=1 minutes=10 interfere=0 shots="" seed=5 dpi=96 default_zoom=100 screen=1280x1024 hours="" every=4 log_kb=64
usage() {
  echo "usage: $0 [--games N] [--minutes M] [--interfere] [--shots DIR] [--seed S] [--dpi D] [--default-zoom P] [--screen WxH] [--hours H [--every MINUTES] [--log-kb KB]]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --games) [ $# -ge 2 ] || usage; games="$2"; shift 2 ;;
    --minutes) [ $# -ge 2 ] || usage; minutes="$2"; shift 2 ;;
    --seed) [ $# -ge 2 ] || usage; seed="$2"; shift 2 ;;
    --shots) [ $# -ge 2 ] || usage; shots="$(mkdir -p "$2" && cd "$2" && pwd)"; shift 2 ;;
    --interfere) interfere=1; shift ;;
    --dpi) [ $# -ge 2 ] || usage; dpi="$2"; shift 2 ;;
    --default-zoom) [ $# -ge 2 ] || usage; default_zoom="$2"; shift 2 ;;
    --screen) [ $# -ge 2 ] || usage; screen="$2"; shift 2 ;;
    --hours) [ $# -ge 2 ] || usage; hours="$2"; shift 2 ;;
    --every) [ $# -ge 2 ] || usage; every="$2"; shift 2 ;;
    --log-kb) [ $# -ge 2 ] || usage; log_kb="$2"; shift 2 ;;
    *) usage ;;
  esac
done
for n in "$games" "$minutes" "$seed" "$dpi" "$default_zoom"; do [[ "$n" =~ ^[0-9]+$ ]] || usage; done
[ "$dpi" -ge 96 ] && [ "$dpi" -le 288 ] && [ "$default_zoom" -ge 25 ] && [ "$default_zoom" -le 500 ] || usage
[ "$games" -ge 1 ] && [ "$minutes" -ge 1 ] || usage
[[ "$screen" =~ ^[0-9]{3,4}x[0-9]{3,4}$ ]] || usage
[[ "$every" =~ ^[0-9]+$ ]] && [ "$every" -ge 1 ] && [[ "$log_kb" =~ ^[0-9]+$ ]] && [ "$log_kb" -ge 16 ] || usage
if [ -n "$hours" ]; then
  [[ "$hours" =~ ^[0-9]*\.?[0-9]+$ ]] && awk -v h="$hours" 'BEGIN { exit !(h > 0 && h <= 100) }' || usage
fi
build="$(cd "${TK_BUILD_DIR:-$here/build/win64}" && pwd)"
needed=(Ticketeer.exe ticketeer-game.exe ticketeer-desk-witness.exe)
if [ -n "$hours" ]; then needed+=(ticketeer-probe.exe); fi
for f in "${needed[@]}"; do
  [ -f "$build/$f" ] || { echo "missing $build/$f" >&2; exit 2; }
done

# The outer run: a fresh Wine prefix and a display, then this script again
# inside them.
if [ -z "${TK_E2E_INSIDE:-}" ]; then
  prefix="$(mktemp -d /tmp/tk-e2e-wine.XXXXXX)"
  trap 'rm -rf "$prefix"' EXIT
  trap 'exit 143' TERM INT
  args=(--games "$games" --minutes "$minutes" --seed "$seed" --dpi "$dpi" --default-zoom "$default_zoom"
        --screen "$screen")
  [ "$interfere" = 1 ] && args+=(--interfere)
  if [ -n "$hours" ]; then args+=(--hours "$hours" --every "$every" --log-kb "$log_kb"); fi
  [ -n "$shots" ] && args+=(--shots "$shots")
  rc=0
  TK_E2E_INSIDE=1 TK_E2E_START="$(date +%s.%N)" TK_BUILD_DIR="$build" WINEPREFIX="$prefix" \
    TK_SCREEN="${screen}x24" "$here/scripts/with-wine-display.sh" "$0" "${args[@]}" || rc=$?
  exit "$rc"
fi
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY" >&2; exit 2; }
start="${TK_E2E_START:-$(date +%s.%N)}"

work="$(mktemp -d /tmp/tk-e2e.XXXXXX)"
run="$work/run"
mkdir "$run"
cp "$build/Ticketeer.exe" "$here/res/windows/Norvane.wav" "$run/"
# The shipped settings at the fastest play speed, playing again after each
# game, with the run log.
{ sed -e 's/^PlaySpeed:=.*/PlaySpeed:=1/' -e 's/^AlwaysPlayAgain:=.*/AlwaysPlayAgain:=1/' \
    "$here/res/windows/Norvane.ini"; printf '[DIAG]\nRunLog=1\n'
  if [ -n "$hours" ]; then printf 'RunLogKB=%s\n' "$log_kb"; fi; } | sed 's/\r*$/\r/' > "$run/Norvane.ini"
# The game's log; a game started again writes a new one (game-2.log, ...).
game_log="$work/game.log"
games_started=1
desk_log="$work/desk.log"
tk_log="$run/Ticketeer.log"
witness="$build/ticketeer-desk-witness.exe"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "$shots" ]; then
    mkdir -p "$shots/logs"
    cp "$work"/*.log "$shots/logs/" 2>/dev/null || true
    # Ticketeer's own files: its run log and whatever else it wrote.
    find "$run" -maxdepth 1 -type f ! -name '*.exe' ! -name '*.wav' -exec cp {} "$shots/logs/" \; 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

steps="$work/steps.log"
# Each step on stdout and, with the time and how far the two logs had got,
# in steps.log (kept with the screenshots).
note() {
  echo "windows-e2e: $*"
  printf '%8ss game.log:%s Ticketeer.log:%s  %s\n' "$(elapsed "$start")" \
    "$(wc -l < "$game_log" 2>/dev/null || echo 0)" "$(wc -l < "$tk_log" 2>/dev/null || echo 0)" "$*" >> "$steps"
}
# The first reason against the run; a failure before the end still closes
# the programs and prints the two lines.
reason="" finishing="" tk_pid="" cpu_monitor="-" cpu_play="-" hold_x="" hold_y="" hold_mark=0
sampler_pid="" copier_pid="" interferences=0 restarts=0
percent() { if [ "$1" = - ]; then echo -; else echo "$1%"; fi; }
judge() {
  note "FAIL: $1"
  [ -n "$reason" ] || reason="$1"
}
fail() {
  judge "$1"
  [ -n "$finishing" ] || [ -z "$tk_pid" ] || finish
  echo "windows-e2e: $reason" >&2
  exit 1
}
# Lines of file $1 matching $2.
count() { local n; n=$(grep -Ec "$2" "$1" 2>/dev/null) || true; echo "${n:-0}"; }
# The game's logs, of every game window started in the run, and their
# lines matching $1.
game_all() { cat "$work"/game*.log 2>/dev/null || true; }
game_count() { local n; n=$(game_all | grep -Ec "$1") || true; echo "${n:-0}"; }
# Waits up to $2 seconds for more than $3 lines matching $1 in the game's logs.
wait_game() {
  local end=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$end" ]; do
    [ "$(game_count "$1")" -gt "$3" ] && return 0
    sleep 0.2
  done
  return 1
}
# Ticketeer's run log, the part moved to Ticketeer.1.log first. Its lines
# start with the local time, so a mark made with stamp tells the lines
# written after it, whether or not the file moved on in between (the
# counts of lines would not).
tk_all() { cat "$run/Ticketeer.1.log" "$tk_log" 2>/dev/null | tr -d '\r' || true; }
stamp() { date '+%Y-%m-%d %H:%M:%S.%3N'; }
# Run-log lines written after mark $1 that match $2, and their number.
tk_since() { tk_all | awk -v t="$1" 'substr($0, 1, 23) > t' | grep -E "$2" || true; }
count_since() { tk_since "$1" "$2" | grep -c . || true; }
# Waits up to $3 seconds for a run-log line matching $2 after mark $1.
wait_since() {
  local end=$((SECONDS + $3))
  while [ "$SECONDS" -lt "$end" ]; do
    [ "$(count_since "$1" "$2")" -ge 1 ] && return 0
    sleep 0.2
  done
  return 1
}
# Waits up to $3 seconds for $4 (default 1) lines matching $2 in file $1.
wait_lines() {
  local end=$((SECONDS + $3))
  while [ "$SECONDS" -lt "$end" ]; do
    [ "$(count "$1" "$2")" -ge "${4:-1}" ] && return 0
    sleep 0.2
  done
  return 1
}
shot() {
  [ -n "$shots" ] || return 0
  xwd -root -display "$DISPLAY" | convert xwd:- "png:$shots/$1.png"
  note "screenshot $1.png"
}
# The CPU time (utime + stime, in clock ticks) of process $1.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Share of one core, in percent, of $1 ticks over $2 seconds.
cpu_share() { awk -v t="$1" -v s="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", (s > 0 ? 100 * t / hz / s : 0) }'; }
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
# The Wine process in this run's prefix whose command line matches $1 and
# whose name is $2 (Linux keeps the first 15 characters of a name).
wine_process() {
  local p
  for p in $(pgrep -f "$1" || true); do
    [ "$(cat "/proc/$p/comm" 2>/dev/null)" = "$2" ] || continue
    tr '\0' '\n' < "/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    echo "$p"
    return 0
  done
  return 1
}
# The Wine process that runs Ticketeer.exe in this run's prefix.
ticketeer_pid() { wine_process 'Ticketeer\.exe' Ticketeer.exe; }
# Geometry of X window $1 as X Y WIDTH HEIGHT.
geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}
# The X window whose name matches $1, waiting up to 15 s for it.
x_window() {
  local w
  for _ in $(seq 150); do
    w=$(xdotool search --name "$1" 2>/dev/null | head -1) && [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
# Sends what a click on the minimise, restore or close button sends to the
# window whose caption holds $2.
send() { "$here/scripts/wine-run" "$witness" --send "$1" --title "$2"; }

# Closes the programs, prints the two lines and judges the run; the first
# reason against it goes into $reason.
finish() {
  finishing=1
  # Close Ticketeer as its close button does; it must end and take its tray
  # icon with it.
  send close 'Ticketeer 2' || note "no Ticketeer window to close"
  for _ in $(seq 150); do kill -0 "$tk_pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$tk_pid" 2>/dev/null && judge "Ticketeer.exe still runs 30 s after its window was closed"
  send close ' - Google Chrome' || note "no browser window to close"
  wait_lines "$game_log" '^summary: ' 30 || note "the game window wrote no summary"
  send close 'Desk witness' || true
  wait_lines "$desk_log" '^closed$' 15 || true
  [ -z "$sampler_pid" ] || kill "$sampler_pid" 2>/dev/null || true
  [ -z "$copier_pid" ] || { sleep 2; kill "$copier_pid" 2>/dev/null || true; }

  # The figures. One game window: its own summary; windows started again
  # (or killed, with no summary): their press lines.
  summary_line=$(grep '^summary: ' "$game_log" | tail -1 || true)
  gameovers=$(game_count '^gameover ')
  clicks="" stray=""
  if [ "$games_started" = 1 ]; then
    clicks=$(sed -n 's/^summary: .*presses=\([0-9]*\).*/\1/p' <<<"$summary_line")
    stray=$(sed -n 's/^summary: .*stray=\([0-9]*\).*/\1/p' <<<"$summary_line")
  fi
  [ -n "$clicks" ] || clicks=$(game_count '^press ')
  [ -n "$stray" ] || stray=$(game_count '^press .* hit=none$')
  counted=$(counted_games)
  # Presses dropped because the screen had changed since their reading:
  # from the whole run log as copied along the way in a long run.
  if [ -s "$work/ticketeer-whole.log" ]; then
    dropped=$(tr -d '\r' < "$work/ticketeer-whole.log" | grep -c ' note: press dropped' || true)
  else
    dropped=$(tk_all | grep -c ' note: press dropped' || true)
  fi
  # Presses outside the game: every press on the desk and the covers, less
  # the hold: the first press at the hold's point after the mark.
  outside=$(cat "$desk_log" "$work"/cover*.log 2>/dev/null | grep -c '^press ' || true)
  if [ -n "$hold_x" ]; then
    held=$(tail -n +$((hold_mark + 1)) "$desk_log" | grep -cx "press $hold_x $hold_y left" || true)
    [ "$held" -ge 1 ] || judge "the held button never reached the desk witness at $hold_x,$hold_y"
    outside=$((outside - 1))
  fi
  res_start=$(tk_all | sed -n '/^[0-9-]* [0-9:.]* game 1 counted[[:space:]]*$/,$p' | grep '^[0-9-]* [0-9:.]* resources: ' | head -1 || true)
  # In a long run the first lines may have moved out of the log's two
  # files: the first sample then.
  [ -n "$res_start" ] || [ -z "$hours" ] || res_start=$(tk_all | grep '^[0-9-]* [0-9:.]* resources: ' | head -1 || true)
  res_end=$(tk_all | grep '^[0-9-]* [0-9:.]* resources: ' | tail -1 || true)
  field() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" <<<"$2"; }
  gdi0=$(field gdi "$res_start") gdi1=$(field gdi "$res_end")
  mem0=$(field mem "$res_start") mem1=$(field mem "$res_end")

  if [ -z "$hours" ]; then
    echo "summary: games=$counted gameovers=$gameovers clicks=$clicks stray=$stray outside=$outside misreads=- dropped=$dropped real=$(elapsed "$start")s monitoring=${monitoring:--}s"
    echo "resources: gdi=${gdi0:--}->${gdi1:--} mem=${mem0:--}->${mem1:--} cpu_monitor=$(percent "$cpu_monitor") cpu_play=$(percent "$cpu_play")"
  else
    echo "summary: games=$counted gameovers=$gameovers clicks=$clicks stray=$stray outside=$outside misreads=- dropped=$dropped real=$(elapsed "$start")s monitoring=${monitoring:--}s interference=$interferences restarts=$restarts"
    echo "resources: gdi=${gdi0:--}->${gdi1:--} mem=${mem0:--}->${mem1:--} cpu_monitor=$(percent "$cpu_monitor") cpu_play=$(percent "$cpu_play") $(resource_figures)"
    judge_long_run
  fi

  if [ "$outside" -ne 0 ]; then
    cat "$desk_log" "$work"/cover*.log | grep '^press ' | sed 's/^/  outside: /' >&2
    judge "$outside press(es) outside the game"
  fi
  [ "$counted" = "$gameovers" ] || judge "Ticketeer counted $counted games, the game showed $gameovers game overs"
  [ "$gameovers" -ge "$games" ] || judge "$gameovers game overs, fewer than $games"
  [ -n "$gdi0" ] && [ -n "$gdi1" ] && [ -n "$mem0" ] && [ -n "$mem1" ] || judge "no resource lines after game 1 was counted"
  [ $((gdi1 - gdi0)) -le 20 ] && [ $((gdi0 - gdi1)) -le 20 ] || judge "GDI objects went from $gdi0 to $gdi1"
  [ $((mem1 - mem0)) -lt 4096 ] || judge "memory grew from $mem0 KB to $mem1 KB"
}

# The screen's DPI, for every program started from here on.
if [ "$dpi" != 96 ]; then
  wine_dpi_session "$dpi" || fail "could not set the screen's DPI to $dpi"
fi
# The zoom that shows the page at one screen pixel per page pixel.
one_to_one=$(awk -v d="$dpi" 'BEGIN { printf "%d", 9600 / d + 0.5 }')

# The desktop behind everything, then the game at the top left.
"$here/scripts/wine-run" "$witness" --log "$desk_log" &
pids+=($!)
wait_lines "$desk_log" '^window ' 30 || fail "the desk witness did not open"
"$here/scripts/wine-run" "$build/ticketeer-game.exe" --seed "$seed" --default-zoom "$default_zoom" --at 0,0 \
  --log "$game_log" &
pids+=($!)
wait_lines "$game_log" '^screen start$' 30 || fail "the game window did not reach its start screen"
game_win=$(x_window ' - Google Chrome$') || fail "no X window for the game"

# Ticketeer from a folder of its own, placed to the right of the browser.
(cd "$run" && exec "$here/scripts/wine-run" Ticketeer.exe) &
pids+=($!)
tk_win=$(x_window '^Ticketeer 2') || fail "Ticketeer's window did not open"
wait_lines "$tk_log" '^[0-9-]* [0-9:.]* status 2: ' 30 || fail "Ticketeer wrote no status line"
read -r gx gy gw gh < <(geometry "$game_win")
tk_x=$((gx + gw + 40))
# Wine may still place the window while it starts: move it until it stays.
placed=""
for _ in $(seq 30); do
  xdotool windowmove "$tk_win" "$tk_x" 40
  sleep 0.3
  read -r x _ _ _ < <(geometry "$tk_win")
  if [ "$x" = "$tk_x" ]; then
    sleep 0.5
    read -r x _ _ _ < <(geometry "$tk_win")
    [ "$x" = "$tk_x" ] && { placed=1; break; }
  fi
done
[ -n "$placed" ] || fail "Ticketeer's window did not stay at $tk_x,40 beside the browser"
tk_pid="$(ticketeer_pid)" || fail "no Ticketeer.exe process in this prefix"

# The buttons' places (ui/skin_layout.h) are in client pixels at 96 dpi,
# grown with the DPI; with no window manager Wine's X window holds the
# client area (the skin, 328 pixels high at 96 dpi) and, above it, the
# menu bar. AutoPlay: client 116..216 x 233..266.
at_dpi() { echo $((($1 * dpi + 48) / 96)); }
read -r _ _ _ tk_h < <(geometry "$tk_win")
menu=$((tk_h - $(at_dpi 328)))
press_autoplay() { xdotool mousemove --window "$tk_win" "$(at_dpi 166)" $(($(at_dpi 250) + menu)) click 1; }

# Bring the game to the front as a person does: a click on its tab strip.
front_at="$(now)"
xdotool mousemove $((gx + gw / 2)) $((gy + 12)) click 1
wait_lines "$tk_log" '^[0-9-]* [0-9:.]* status 0: Monitoring game\.\.\.' 60 || fail "Ticketeer never showed 'Monitoring game...'"
monitoring="$(elapsed "$front_at")"
wait_lines "$game_log" "^zoom $one_to_one\$" 15 || note "the zoom was not brought to $one_to_one %"
wait_lines "$game_log" '^page 848x600$' 15 || note "the page was not sized to 848x600"
note "Ticketeer monitors the game"
shot 1-monitoring

# A minute of monitoring.
monitor_seconds="${TK_E2E_MONITOR_SECONDS:-60}"
t0=$(cpu_ticks "$tk_pid"); m0=$(now)
sleep "$monitor_seconds"
cpu_monitor=$(cpu_share $(($(cpu_ticks "$tk_pid") - t0)) "$(awk -v a="$m0" -v b="$(now)" 'BEGIN { print b - a }')")
[ "$(game_count '^press ')" = 0 ] || fail "the game received presses while Ticketeer only monitored"

# Waits up to $minutes for $1 game-over screens; shoots $2 a minute in.
play_until() {
  local end=$((SECONDS + minutes * 60)) shot_at=$((SECONDS + 60)) shot_done=""
  while [ "$SECONDS" -lt "$end" ]; do
    [ "$(game_count '^gameover ')" -ge "$1" ] && return 0
    if [ -z "$shot_done" ] && [ "$SECONDS" -ge "$shot_at" ]; then shot "$2"; shot_done=1; fi
    sleep 1
  done
  return 1
}
# Waits for Ticketeer to count every game over the game showed, then for
# a resource line written after that.
settle() {
  local overs mark
  mark=$(stamp)
  overs=$(game_count '^gameover ')
  [ "$overs" -gt 0 ] && { [ "$(counted_games)" -ge "$overs" ] || wait_since "$mark" "^[0-9-]* [0-9:.]* game $overs counted[[:space:]]*$" 30 || true; }
  wait_since "$mark" '^[0-9-]* [0-9:.]* resources: ' 15 || true
}
# The games Ticketeer has counted so far.
counted_games() {
  local n
  n=$(tk_all | sed -n 's/^[0-9-]* [0-9:.]* game \([0-9]*\) counted$/\1/p' | tail -1)
  echo "${n:-0}"
}
last_status() { tk_all | grep '^[0-9-]* [0-9:.]* status 0: ' | tail -1 | sed 's/^[0-9-]* [0-9:.]* status 0: //' || true; }
# AutoPlay runs while its clock on the status line ("status 1: HH:MM:SS")
# moves; in the program's first minute the clock is not shown yet, and the
# status line's "Playing..." or "Thinking..." tells.
autoplay_running() {
  local mark
  mark=$(stamp)
  sleep 3
  [ "$(count_since "$mark" '^[0-9-]* [0-9:.]* status 1: ')" -gt 0 ] && return 0
  case "$(last_status)" in Playing* | Thinking*) return 0 ;; esac
  return 1
}
# After something a person does to the browser, AutoPlay may have stopped;
# the person then presses it again.
resume_autoplay() {
  autoplay_running && return 0
  note "AutoPlay had stopped after $1 (status line: '$(last_status)'): AutoPlay pressed again"
  restarts=$((restarts + 1))
  local mark
  mark=$(stamp)
  press_autoplay
  autoplay_started "$mark" || fail "AutoPlay did not start again after $1"
}
# After a step that may have held AutoPlay up, the game must get a press
# (or change screens) again within a minute.
moves_on() {
  wait_game '^(press|screen) ' 60 "$(game_count '^(press|screen) ')" ||
    fail "AutoPlay ('$(last_status)') made no move in the game for 60 s after $1"
}
# AutoPlay said "Playing..." after mark $1 (within 10 s).
autoplay_started() { wait_since "$1" '^[0-9-]* [0-9:.]* status 0: Playing' 10; }

# --- the long run (--hours) ---

# Starts the game window again, as the person does after closing it or
# after it was killed: a new process with a log of its own, at the same
# place, zoom and seed.
start_game() {
  games_started=$((games_started + 1))
  game_log="$work/game-$games_started.log"
  "$here/scripts/wine-run" "$build/ticketeer-game.exe" --seed "$((seed + games_started))" \
    --default-zoom "$default_zoom" --at 0,0 --log "$game_log" &
  pids+=($!)
  game_pid=$!
  wait_lines "$game_log" '^screen start$' 30 || fail "the game window did not start again"
  game_win=$(x_window ' - Google Chrome$') || fail "no X window for the game started again"
}
# The Wine process of the game window now running.
game_process() { wine_process 'ticketeer-game\.exe' ticketeer-game.; }
# The game went (closed or killed; $1 says which): AutoPlay must stop, as
# for a game no longer found; a new window then comes, Ticketeer must find
# it, bring it to 1:1 and monitor it, and AutoPlay is pressed again.
game_comes_back() {
  local mark
  sleep 5
  case "$(last_status)" in
    Playing* | Thinking*) fail "AutoPlay went on with the game $1: the status line reads '$(last_status)'" ;;
  esac
  note "AutoPlay stopped with the game $1 (status line: '$(last_status)')"
  mark=$(stamp)
  start_game
  wait_since "$mark" '^[0-9-]* [0-9:.]* status 0: Monitoring game\.\.\.' 120 ||
    fail "Ticketeer did not monitor the game started again after it was $1 (status line: '$(last_status)')"
  wait_lines "$game_log" "^zoom $one_to_one\$" 15 || note "the zoom of the new window was not brought to $one_to_one %"
  # Right after the zoom steps Ticketeer sizes the window for the page,
  # and looks for the game anew in the new size: AutoPlay starts only once
  # the game is found again, so the person waits a little, and presses
  # again when a press did nothing.
  wait_lines "$game_log" '^page 848x600$' 15 || note "the new window's page was not sized to 848x600"
  note "Ticketeer monitors the new game window"
  sleep 5
  local tries
  for tries in 1 2 3; do
    mark=$(stamp)
    press_autoplay
    autoplay_started "$mark" && break
    [ "$tries" = 3 ] && fail "AutoPlay did not start again after the game was $1 (pressed 3 times)"
    note "AutoPlay did not start on press $tries after the game was $1: pressed again"
  done
  restarts=$((restarts + 1))
}
# One interference, the $1-th, by turns.
interfere_once() {
  local kind=$(($1 % 7)) gx gy gw gh
  read -r gx gy gw gh < <(geometry "$game_win")
  interferences=$((interferences + 1))
  case "$kind" in
    0)
      note "a window over the game for 20 s"
      "$here/scripts/wine-run" "$witness" --cover "$gx,$gy,$gw,$gh" --seconds 20 --log "$work/cover-$1.log"
      resume_autoplay "the window over the game" ;;
    1)
      note "a window kept on top over the game for 20 s"
      "$here/scripts/wine-run" "$witness" --cover "$gx,$gy,$gw,$gh" --topmost --noactivate --seconds 20 \
        --log "$work/cover-$1.log"
      resume_autoplay "the window kept on top" ;;
    2)
      note "the game minimised for 5 s, then restored"
      send minimize ' - Google Chrome' || fail "no game window to minimise"
      sleep 5
      send restore ' - Google Chrome' || fail "no game window to restore"
      sleep 5
      resume_autoplay "the game's minimising" ;;
    3)
      note "the game moved and clicked to the front"
      xdotool windowmove "$game_win" $((gx + 16)) $((gy + 8))
      sleep 1
      xdotool mousemove $((gx + 16 + gw / 2)) $((gy + 8 + 12)) click 1
      sleep 10
      resume_autoplay "the game's move"
      xdotool windowmove "$game_win" "$gx" "$gy"
      sleep 1
      xdotool mousemove $((gx + gw / 2)) $((gy + 12)) click 1 ;;
    4)
      note "the game zoomed in with its keys for 8 s, then put back"
      xdotool mousemove $((gx + gw / 2)) $((gy + 12)) click 1
      xdotool key ctrl+plus
      sleep 8
      xdotool key ctrl+minus
      sleep 5
      resume_autoplay "the zoom keys" ;;
    5)
      note "the game window closed, then started again"
      send close ' - Google Chrome' || fail "no game window to close"
      wait_lines "$game_log" '^summary: ' 30 || note "the closed game window wrote no summary"
      game_comes_back "closed" ;;
    6)
      note "the game window killed, then started again"
      kill -9 "$(game_process)" 2>/dev/null || fail "no game process to kill"
      game_comes_back "killed" ;;
  esac
  moves_on "the interference"
}
# Every minute, from outside: what Ticketeer.exe holds as Windows tells
# it (ticketeer-probe) and as Linux tells it of the Wine process that runs
# it (resident and anonymous memory, open file descriptors), and the GDI
# count and memory its run log gives last; one line each in resources.log.
sample_resources() {
  local probe log linux
  while sleep 60; do
    probe=$("$here/scripts/wine-run" "$build/ticketeer-probe.exe" --name Ticketeer.exe 2>/dev/null | tr -d '\r') || continue
    log=$(tk_all | grep '^[0-9-]* [0-9:.]* resources: ' | tail -1 | sed 's/^.*resources: //')
    linux=$(awk '/^VmRSS:/ { r = $2 } /^RssAnon:/ { a = $2 } END { printf "rss_kb=%s anon_kb=%s", r, a }' \
      "/proc/$tk_pid/status" 2>/dev/null || true)
    echo "t=$(date +%s) $probe $log $linux fds=$(find "/proc/$tk_pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | grep -c . || true)" \
      >> "$work/resources.log"
  done
}
# Field $1 was never above 0 in the samples (Wine answers 0 for it).
all_zero() { awk -v f="$1" '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == f && kv[2] + 0 > 0) n++ } } END { exit n > 0 }' "$work/resources.log" 2>/dev/null; }
# The least-squares slope per hour of field $1 in resources.log, from the
# samples after the first ten minutes.
slope() {
  awk -v f="$1" -v from="$2" '{
      t = ""; v = "";
      for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == "t") t = kv[2]; if (kv[1] == f) v = kv[2] }
      if (t == "" || v == "" || t < from) next
      n++; x = (t - from) / 3600; sx += x; sy += v; sxx += x * x; sxy += x * v
    } END {
      if (n < 3 || n * sxx - sx * sx == 0) { print "-"; exit }
      printf "%+.1f", (n * sxy - sx * sy) / (n * sxx - sx * sx)
    }' "$work/resources.log"
}
# The first and last sample of field $1: START->END.
first_last() {
  awk -v f="$1" '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == f) { if (a == "") a = kv[2]; b = kv[2] } } }
      END { printf "%s->%s", (a == "" ? "-" : a), (b == "" ? "-" : b) }' "$work/resources.log" 2>/dev/null
}
# Start, end and slope of each figure; one that Wine answered 0 for in
# every sample is shown as "-".
resource_figures() {
  local from samples f line="" slopes=""
  from=$(( $(head -1 "$work/resources.log" 2>/dev/null | sed -n 's/^t=\([0-9]*\).*/\1/p' || echo 0) + 600 ))
  samples=$(grep -c . "$work/resources.log" 2>/dev/null || true)
  for f in handles private_kb working_set_kb rss_kb anon_kb fds; do
    if all_zero "$f"; then line+=" $f=-"; slopes+=" $f=-"; continue; fi
    line+=" $f=$(first_last "$f")"
    slopes+=" $f=$(slope "$f" "$from")"
  done
  echo "${line# } user=- samples=${samples:-0} per_hour: gdi=$(slope gdi "$from") mem=$(slope mem "$from")$slopes"
}
# What a long run must show beside the short run's checks.
judge_long_run() {
  local from s
  from=$(( $(head -1 "$work/resources.log" 2>/dev/null | sed -n 's/^t=\([0-9]*\).*/\1/p' || echo 0) + 600 ))
  [ $((stray * 100)) -le $((counted > 100 ? counted : 100)) ] || judge "$stray stray presses in $counted games"
  for f in gdi:5 handles:5 fds:5 private_kb:1024 anon_kb:1024 mem:1024; do
    all_zero "${f%%:*}" && continue
    s=$(slope "${f%%:*}" "$from")
    [ "$s" = - ] && { judge "too few resource samples for ${f%%:*}"; continue; }
    awk -v s="$s" -v most="${f#*:}" 'BEGIN { exit !(s < most) }' || judge "${f%%:*} grows by $s an hour"
  done
}
long_run() {
  local end=$((SECONDS + $(awk -v h="$hours" 'BEGIN { printf "%d", h * 3600 }'))) next n=0
  # The whole run log, copied as it grows: the file moves on along the way.
  tail -F -n +1 "$tk_log" > "$work/ticketeer-whole.log" 2>/dev/null &
  copier_pid=$!
  sample_resources &
  sampler_pid=$!
  pids+=("$copier_pid" "$sampler_pid")
  next=$((SECONDS + every * 60))
  while [ "$SECONDS" -lt "$end" ]; do
    if [ "$SECONDS" -ge "$next" ] && [ $((end - SECONDS)) -gt 180 ]; then
      interfere_once "$n"
      n=$((n + 1))
      next=$((SECONDS + every * 60))
    fi
    sleep 5
  done
  [ -e "$run/Ticketeer.1.log" ] || note "the run log never moved to Ticketeer.1.log"
}

mark=$(stamp)
note "AutoPlay pressed"
press_autoplay
autoplay_started "$mark" || fail "AutoPlay did not start: no 'Playing' status after the button"
t0=$(cpu_ticks "$tk_pid"); p0=$(now)
if [ -n "$hours" ]; then
  long_run
else
  play_until "$games" 2-play || note "only $(game_count '^gameover ') of $games game overs in $minutes minutes"
fi
cpu_play=$(cpu_share $(($(cpu_ticks "$tk_pid") - t0)) "$(awk -v a="$p0" -v b="$(now)" 'BEGIN { print b - a }')")
settle
note "$(game_count '^gameover ') game over(s), $(counted_games) counted"

if [ "$interfere" = 1 ]; then
  read -r gx gy gw gh < <(geometry "$game_win")
  # Windows in front of the game for 20 s: one that takes the focus, one
  # kept on top that leaves it where it is.
  note "a window over the game for 20 s"
  "$here/scripts/wine-run" "$witness" --cover "$gx,$gy,$gw,$gh" --seconds 20 --log "$work/cover.log" &
  pids+=($!)
  sleep 10; shot 3-cover; wait "${pids[-1]}" || true
  resume_autoplay "the window over the game"
  moves_on "the window over the game"
  note "a window kept on top over the game for 20 s"
  "$here/scripts/wine-run" "$witness" --cover "$gx,$gy,$gw,$gh" --topmost --noactivate --seconds 20 \
    --log "$work/cover-topmost.log" &
  pids+=($!)
  sleep 10; shot 4-cover-topmost; wait "${pids[-1]}" || true
  resume_autoplay "the window kept on top"
  moves_on "the window kept on top"

  note "the browser minimised for 5 s, then restored"
  send minimize ' - Google Chrome' || fail "no browser window to minimise"
  sleep 5; shot 5-minimised
  send restore ' - Google Chrome' || fail "no browser window to restore"
  sleep 5
  resume_autoplay "the browser's minimising"
  moves_on "the browser's minimising"

  # Moved, then brought to the front by a click on its tab strip, as a
  # person's drag of the window does. (Moved by X alone, behind Wine's
  # back and with no window manager, the browser now and then stays under
  # the full-screen desk window in Wine's own window order while X shows
  # it on top: WindowFromPoint then answers the desk window inside the
  # game's rectangle, and the program rightly refuses every click there.)
  note "the browser moved and clicked to the front"
  xdotool windowmove "$game_win" $((gx + 24)) $((gy + 16))
  sleep 1
  xdotool mousemove $((gx + 24 + gw / 2)) $((gy + 16 + 12)) click 1
  sleep 10; shot 6-moved
  # Where X and where Windows have the browser now: with no window manager
  # Wine learns of a move only from X.
  note "the browser in X at $(geometry "$game_win" | awk '{ print $1 "," $2 "," $3 "," $4 }'), in Windows at $(send where ' - Google Chrome' | tr -d '\r' | sed 's/^rect //')"
  read -r mx my _ < <(geometry "$game_win")
  [ "$mx,$my" = "$((gx + 24)),$((gy + 16))" ] || fail "the browser did not move (at $mx,$my, not $((gx + 24)),$((gy + 16)))"
  resume_autoplay "the browser's move"
  moves_on "the browser's move"
  read -r gx gy gw gh < <(geometry "$game_win")

  # The mouse button held still for 5 s on the desktop below the game.
  hold_x=$((gx + gw / 2)) hold_y=$(((gy + gh + 1024) / 2))
  note "the mouse button held for 5 s at $hold_x,$hold_y"
  hold_mark=$(wc -l < "$desk_log")
  mark=$(stamp)
  xdotool mousemove "$hold_x" "$hold_y" mousedown 1
  sleep 4; shot 7-hold; sleep 1
  xdotool mouseup 1
  note "the mouse button released"
  # AutoPlay must have stopped: its clock stands still, the status line
  # has moved on from "Playing...", and the game gets no press for 10 s.
  presses=$(game_count '^press ')
  ! autoplay_running || fail "AutoPlay went on after the held button: its clock still runs"
  sleep 7
  [ "$(game_count '^press ')" = "$presses" ] ||
    fail "AutoPlay went on after the held button: the game received presses after it"
  tk_since "$mark" '^[0-9-]* [0-9:.]* status [02]: ' | sed 's/^/  Ticketeer: /' || true
  [[ "$(last_status)" != *Playing* && "$(last_status)" != *Thinking* ]] ||
    fail "AutoPlay did not stop on the held button: the status line still reads '$(last_status)'"
  note "AutoPlay stopped on the held button (status line: '$(last_status)')"

  note "AutoPlay again until one more game over"
  overs=$(game_count '^gameover ')
  mark=$(stamp)
  press_autoplay
  autoplay_started "$mark" || fail "AutoPlay did not start again after the hold"
  play_until $((overs + 1)) 8-play-again || note "no game over in $minutes minutes after the interference"
  settle
fi
shot 9-end
[ "$restarts" = 0 ] || note "AutoPlay was pressed again $restarts time(s) after it stopped on its own"

finish
[ -z "$reason" ] || { echo "windows-e2e: $reason" >&2; exit 1; }
exit 0
