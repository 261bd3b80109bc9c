#!/usr/bin/env bash
# Sets up the machine and runs the whole test suite: the native build
# (with AddressSanitizer and UBSan), one game of the Linux edition against
# the game's web page in Chromium (scripts/browser-e2e.sh), and one more at
# display scaling 150 % and default zoom 110 %, 15 seconds of
# each fuzz target, the ThreadSanitizer run of the threaded tests, the
# Windows build's tests under Wine, the real program against the game
# window under Wine at 120 dpi (scripts/windows-e2e.sh), a short AutoPlay soak (one
# virtual hour over three seeds, optimised build; scripts/soak.sh with
# more hours runs the long one), then one virtual hour of AutoPlay with
# the user in the way (--faults). Every build treats a compiler warning
# as an error.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/bootstrap.sh

echo "== native build and tests"
cmake --preset native -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset native
ctest --preset native

echo "== the Linux edition against the game's web page in Chromium: one game"
./scripts/browser-e2e.sh --games 1

# A user's own screen: display scaling 150 % and a default page zoom of
# 110 %, on a larger screen; the program steps the zoom to 1:1 first.
echo "== the same at display scaling 150 % and default zoom 110 %: one game"
./scripts/browser-e2e.sh --games 1 --scale 150 --default-zoom 110

echo "== fuzz targets: 15 seconds each"
./scripts/fuzz.sh 15

echo "== ThreadSanitizer: the tests that run real threads"
cmake --preset tsan -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset tsan --target core_tests
ctest --preset tsan -R 'Engine|Solver'

echo "== Windows build and tests under Wine"
cmake --preset win64 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset win64
# A test that fails under Wine is run once more: Wine now and then fails to
# start a process at all (no output, exit at once); a real failure fails
# twice and still fails the run.
TK_WINE_UNMANAGED=1 ./scripts/with-wine-display.sh ctest --preset win64 --repeat until-pass:2

# One game of AutoPlay, then the user in the way: covered, minimised,
# moved, the button held; on a screen at 120 dpi (display scaling 125 %)
# with the browser's default zoom at 125 %, so that Ticketeer first steps
# the zoom to 80 %.
echo "== Ticketeer.exe against ticketeer-game under Wine at 120 dpi: AutoPlay with interference"
./scripts/windows-e2e.sh --games 1 --interfere --dpi 120 --default-zoom 125 --screen 1920x1280

echo "== AutoPlay soak: 1 virtual hour at play speed 1 over three seeds"
cmake --preset bench -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset bench --target ticketeer-tool
./scripts/soak.sh build/bench/ticketeer-tool 1 101 202 303

echo "== AutoPlay with the user in the way: 1 virtual hour"
build/bench/ticketeer-tool autoplay --faults --hours 1 --seed 7 --quiet

# Once warm, the monitoring tick allocates nothing on any screen of the
# game, nor on the play screen read afresh (the benchmark counts the heap
# calls of each tick).
echo "== The steady monitoring tick: no allocation"
cmake --build --preset bench --target steady_tick_bench
ticks="$(build/bench/steady_tick_bench --benchmark_filter='MonitorTickGamePresent|MonitorTickPlayReadAfresh' \
  --benchmark_min_time=0.05 2>/dev/null | grep -E '^BM_MonitorTick(GamePresent|PlayReadAfresh)' || true)"
echo "$ticks"
[ "$(grep -c ' allocs_per_tick=0 ' <<<"$ticks")" -eq 4 ] || {
  echo "FAIL: a steady monitoring tick allocates" >&2
  exit 1
}
