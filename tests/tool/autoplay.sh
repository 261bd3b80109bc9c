#!/bin/bash
# ticketeer-tool autoplay: a short headless run against the simulated game
# ends by itself with the summary line in its fixed form, writes frames
# when asked, takes its settings from --ini, and refuses bad options with
# one line and exit code 2.
# Usage: autoplay.sh TOOL SOURCE_DIR
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

summary_re='^summary: games=([0-9]+) gameovers=([0-9]+) clicks=([0-9]+) stray=([0-9]+) outside=([0-9]+) misreads=([0-9]+) dropped=([0-9]+) virtual=[0-9]{2}:[0-9]{2}:[0-9]{2} real=[0-9]+\.[0-9]{2}s$'

# One game in Firefox with frames: exit 0, one summary line, counts agree.
"$tool" autoplay --games 1 --seed 5 --speed 2 --browser firefox --frames "$dir/frames" --every 20 \
    > "$dir/out.txt" 2> "$dir/err.txt" || fail "one game: exit code $? ($(cat "$dir/err.txt"))"
line=$(grep '^summary:' "$dir/out.txt")
[[ $line =~ $summary_re ]] || fail "summary line has the wrong form: '$line'"
[ "${BASH_REMATCH[1]}" = 1 ] || fail "games: $line"
[ "${BASH_REMATCH[2]}" = 1 ] || fail "gameovers: $line"
[ "${BASH_REMATCH[3]}" -gt 10 ] || fail "too few clicks: $line"
[ "${BASH_REMATCH[5]}" = 0 ] || fail "clicks outside the game: $line"
[ "${BASH_REMATCH[6]}" = 0 ] || fail "readings differed from the truth: $line"
[ "$(tail -n 1 "$dir/out.txt")" = "$line" ] || fail "the summary is not the last line"
grep -q ' status 0: Monitoring game\.\.\.$' "$dir/out.txt" || fail "no monitoring status"
grep -q ' status 0: Playing\.\.\.$' "$dir/out.txt" || fail "no playing status"
grep -q ' status 2: Games: 1$' "$dir/out.txt" || fail "the game was not counted in the status"
grep -q ' game 1 counted: gameovers=1 ' "$dir/out.txt" || fail "no progress line"
grep -q 'zoom 125% -> 100%' "$dir/out.txt" || fail "the zoom was not reset: $(grep browser: "$dir/out.txt")"
shots=$(ls "$dir/frames" | grep -c -- '-screen\.png$')
panels=$(ls "$dir/frames" | grep -c -- '-panel\.png$')
[ "$shots" -gt 0 ] && [ "$shots" = "$panels" ] || fail "frames: $shots screens, $panels panels"
head -c 8 "$dir/frames/step-000020-panel.png" | od -An -c | grep -q 'P   N   G' || fail "the panel frame is no PNG"

# Chrome: the page is sized to the game's 848 x 600.
"$tool" autoplay --games 1 --seed 6 --quiet > "$dir/chrome.txt" 2>&1 || fail "chrome: exit code $?"
grep -q 'page 856x612 -> 848x600' "$dir/chrome.txt" || fail "chrome page not sized: $(grep browser: "$dir/chrome.txt")"
grep -q ' status ' "$dir/chrome.txt" && fail "--quiet still printed status lines"

# Real screens: a scaled display, another default zoom, bars above the
# page. The program steps the zoom back to 1:1 (or says which display
# scale to use where no zoom level can) and sizes the window so that the
# whole game is inside it, then plays a clean game.
while IFS='|' read -r args want; do
    "$tool" autoplay --games 1 --seed 9 $args > "$dir/real.txt" 2>&1 || fail "$args: exit code $? ($(tail -n 3 "$dir/real.txt"))"
    grep -q '^summary: games=1 gameovers=1 clicks=[0-9]* stray=0 outside=0 misreads=0 ' "$dir/real.txt" ||
        fail "$args: $(grep '^summary' "$dir/real.txt")"
    grep -q -- "$want" "$dir/real.txt" || fail "$args: no '$want' in $(grep browser: "$dir/real.txt")"
done <<'CASES'
--scale 150|zoom 125% -> 67%, page 856x612 ->
--scale 200 --browser chromium-window|zoom 125% -> 50%
--scale 125 --browser firefox|zoom 125% -> 80%
--default-zoom 125|zoom 125% -> 100%, page 856x612 -> 848x600
--bars --browser firefox|zoom 125% -> 100%, page 856x612 -> 848x600
--scale 150 --rescale 100|zoom 125% -> 100%
--rescale 200|zoom 125% -> 50%
CASES
"$tool" autoplay --games 1 --seed 9 --scale 175 > "$dir/unfit.txt" 2>&1
grep -q ' status 0: Display scaling 175%: use 100%, 125%, 150%, 200% or 300%$' "$dir/unfit.txt" ||
    fail "--scale 175: no advice ($(grep 'status 0' "$dir/unfit.txt" | tail -n 2))"
grep -q '^summary: games=0 gameovers=0 clicks=0 ' "$dir/unfit.txt" || fail "--scale 175: $(grep '^summary' "$dir/unfit.txt")"
# The display scaling changed to one no level fits while the program
# monitors: the advice names the new scaling, not the one the window had
# when it was found.
"$tool" autoplay --games 1 --seed 9 --rescale 175 > "$dir/unfit2.txt" 2>&1
grep -q ' status 0: Display scaling 175%: use 100%, 125%, 150%, 200% or 300%$' "$dir/unfit2.txt" ||
    fail "--rescale 175: no advice ($(grep 'status 0' "$dir/unfit2.txt" | tail -n 2))"

# Settings from a file: play again off stops AutoPlay at the first game over.
printf '[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n[SPEED]\r\nPlaySpeed:=1\r\n' > "$dir/Norvane.ini"
"$tool" autoplay --games 5 --seed 8 --ini "$dir/Norvane.ini" --quiet > "$dir/ini.txt" 2>&1 ||
    fail "--ini: exit code $? ($(tail -n 3 "$dir/ini.txt"))"
grep -q '^AutoPlay stopped by itself' "$dir/ini.txt" || fail "--ini: AutoPlay did not stop at the game over"
grep -q '^summary: games=1 gameovers=1 ' "$dir/ini.txt" || fail "--ini: $(tail -n 1 "$dir/ini.txt")"

# The user gets in the way about every virtual minute: the run still ends
# with counts that agree, no click outside the game and no misread, and the
# summary gains faults= after misreads=.
faults_re='^summary: games=([0-9]+) gameovers=([0-9]+) clicks=([0-9]+) stray=([0-9]+) outside=([0-9]+) misreads=([0-9]+) dropped=([0-9]+) faults=([0-9]+) virtual='
"$tool" autoplay --faults --fault-every 1 --games 2 --seed 4 --quiet > "$dir/faults.txt" 2>&1 ||
    fail "--faults: exit code $? ($(tail -n 3 "$dir/faults.txt"))"
line=$(grep '^summary:' "$dir/faults.txt")
[[ $line =~ $faults_re ]] || fail "--faults: summary has the wrong form: '$line'"
[ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ] || fail "--faults: counts differ: $line"
[ "${BASH_REMATCH[5]}" = 0 ] || fail "--faults: clicks outside the game: $line"
[ "${BASH_REMATCH[6]}" = 0 ] || fail "--faults: misreads: $line"
[ "${BASH_REMATCH[8]}" -gt 0 ] || fail "--faults: no fault happened: $line"
grep -q '^faults: cover=' "$dir/faults.txt" || fail "--faults: no faults line"

# A limit far below a millisecond still ends the run (it is not "no limit").
timeout 120 "$tool" autoplay --hours 1e-7 --seed 3 --quiet > "$dir/tiny.txt" 2>&1
code=$?
[ "$code" != 124 ] || fail "--hours 1e-7: still running after 120 s"
grep -q '^summary: ' "$dir/tiny.txt" || fail "--hours 1e-7: no summary ($(tail -n 1 "$dir/tiny.txt"))"

# Bad options: one line on stderr, exit code 2, no run.
for args in "--scale 99" "--scale 301" "--default-zoom 24" "--rescale 99" "--speed 0" "--speed 11" "--browser opera" "--games 0" "--hours 0" "--hours x" \
            "--ini $dir/missing.ini" "--every 0" "--faults --fault-every 0" "--faults --fault-every 1001" "--faults --fault-every x" "--fault-every 5" "extra" "--frames /proc/none/x"; do
    "$tool" autoplay $args > "$dir/bad.txt" 2> "$dir/bad.err"
    code=$?
    [ "$code" = 2 ] || fail "'$args': exit code $code"
    [ "$(wc -l < "$dir/bad.err")" = 1 ] || fail "'$args': not one line: $(cat "$dir/bad.err")"
    [ -s "$dir/bad.txt" ] && fail "'$args': printed output"
done
echo "autoplay: ok"
