#!/usr/bin/env bash
# Long AutoPlay runs against the simulated game, in virtual time: each seed
# plays HOURS virtual hours at play speed 1 (the busiest), in Chrome,
# Firefox and Internet Explorer by turn, two runs at a time, with the race
# between a reading and its press that real desktops show (--race: the
# program's work on a screen copy takes time, and a bonus panel's result
# screen may replace it meanwhile). A run passes when
#   - the tool exits 0 (every game-over screen reached was counted, no
#     click left the game window, the game never stood still for ten
#     virtual minutes),
#   - AutoPlay ran the whole time and no click hit nothing on a screen the
#     program had read in full,
#   - at most one press in 100 games (one in a shorter run) hit nothing at
#     all (the presses the program drops because the screen changed since
#     its reading are in the dropped column),
#   - the live bitmaps and the heap in use stay flat from the first hour to
#     the end: the heap may move by 1 MiB, the bitmaps by 5 (the reader
#     keeps a picture of each screen element the first time it sees it, so
#     an element first seen late adds one; a leak would add thousands).
# Prints a table of the figures; exits 1 when any run failed.
#   scripts/soak.sh TOOL [HOURS] [SEED ...]
set -uo pipefail
TOOL=$1
HOURS=${2:-8}
shift $(($# >= 2 ? 2 : 1))
SEEDS=("$@")
[ ${#SEEDS[@]} -gt 0 ] || SEEDS=(101 202 303)
browsers=(chrome firefox ie)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

run() {  # INDEX SEED
  local b=${browsers[$(($1 % 3))]}
  "$TOOL" autoplay --hours "$HOURS" --speed 1 --seed "$2" --browser "$b" --race --quiet > "$WORK/$2.out" 2>&1
  echo $? > "$WORK/$2.code"
  echo "$b" > "$WORK/$2.browser"
}

pids=()
for i in "${!SEEDS[@]}"; do
  run "$i" "${SEEDS[$i]}" &
  pids+=($!)
  if [ ${#pids[@]} -ge 2 ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
wait

want=$(printf '%02d:00:00' "$HOURS")
failed=0
printf '%-6s %-8s %6s %9s %7s %6s %8s %8s %9s %8s %12s %8s\n' seed browser games gameovers clicks stray dropped misreads virtual real heap-growth bitmaps
for s in "${SEEDS[@]}"; do
  out=$WORK/$s.out
  code=$(cat "$WORK/$s.code")
  line=$(grep '^summary:' "$out" || true)
  field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<< "$2"; }
  mem=$(grep ' memory: ' "$out")
  firstHeap=$(sed -n '1s/.*heap=\([-0-9]*\).*/\1/p' <<< "$mem")
  lastHeap=$(sed -n '$s/.*heap=\([-0-9]*\).*/\1/p' <<< "$mem")
  firstBitmaps=$(sed -n '1s/.*bitmaps=\([0-9]*\).*/\1/p' <<< "$mem")
  lastBitmaps=$(sed -n '$s/.*bitmaps=\([0-9]*\).*/\1/p' <<< "$mem")
  growth=$((${lastHeap:-0} - ${firstHeap:-0}))
  details=$(grep '^details:' "$out" || true)
  games=$(field games "$line") stray=$(field stray "$line")
  printf '%-6s %-8s %6s %9s %7s %6s %8s %8s %9s %8s %12s %8s\n' "$s" "$(cat "$WORK/$s.browser")" \
    "$(field games "$line")" "$(field gameovers "$line")" "$(field clicks "$line")" "$(field stray "$line")" \
    "$(field dropped "$line")" "$(field misreads "$line")" "$(field virtual "$line")" "$(field real "$line")" "$growth" \
    "$firstBitmaps->$lastBitmaps"
  why=""
  [ "$code" = 0 ] || why+=" exit code $code;"
  [ -n "$line" ] || why+=" no summary;"
  v=$(field virtual "$line")
  [[ -n "$v" && ! "$v" < "$want" ]] || why+=" did not run $HOURS hours;"
  grep -q '^AutoPlay stopped by itself' "$out" && why+=" AutoPlay stopped;"
  grep -q '^stuck:' "$out" && why+=" $(grep '^stuck:' "$out");"
  [ "$(field stray-aimed "$details")" = 0 ] || why+=" stray aimed clicks: $(field stray-aimed "$details");"
  [ $((${stray:-0} * 100)) -le $((${games:-0} > 100 ? ${games:-0} : 100)) ] ||
    why+=" $stray stray presses in $games games;"
  [ -n "$firstBitmaps" ] && [ $((${lastBitmaps:-0} - firstBitmaps)) -le 5 ] ||
    why+=" bitmaps $firstBitmaps -> $lastBitmaps;"
  if [ "${firstHeap:--1}" -ge 0 ] && [ "${growth#-}" -gt 1048576 ]; then why+=" heap moved by $growth bytes;"; fi
  if [ -n "$why" ]; then
    echo "  seed $s FAILED:$why"
    tail -n 5 "$out" | sed 's/^/    /'
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "soak: every run passed"
exit "$failed"
