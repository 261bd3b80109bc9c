#!/usr/bin/env bash
# The tool's hash, find, count and settings commands, end to end.
set -u
TOOL="$1"; SRC="$2"
WORK=$(mktemp -d); trap 'rm -rf "$WORK"' EXIT
fail=0
check() {  # check NAME EXPECTED-EXIT EXPECTED-STDOUT -- command...
  local name=$1 code=$2 want=$3; shift 4
  local out rc
  out=$("$@" 2>"$WORK/err"); rc=$?
  if [ "$rc" != "$code" ] || [ "$out" != "$want" ]; then
    echo "FAIL $name: exit $rc (want $code), stdout '$out' (want '$want'), stderr: $(cat "$WORK/err")"; fail=1
  else
    echo "ok   $name"
  fi
  if [ "$code" = 2 ] && [ "$(wc -l <"$WORK/err")" != 1 ]; then echo "FAIL $name: want one error line"; fail=1; fi
}

python3 - "$WORK" <<'PY'
import struct, sys, zlib
d = sys.argv[1]
def bmp(path, w, h, px, bpp=24, topdown=False):
    stride = ((w * bpp + 31) // 32) * 4
    rows = range(h) if topdown else reversed(range(h))
    data = b''
    for y in rows:
        r = b''.join(bytes((b, g, rr)) + (b'\xff' if bpp == 32 else b'') for (rr, g, b) in px[y])
        data += r + b'\0' * (stride - len(r))
    hdr = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54) + struct.pack(
        '<IiiHHIIiiII', 40, w, -h if topdown else h, 1, bpp, 0, len(data), 2835, 2835, 0, 0)
    open(path, 'wb').write(hdr + data)
def png(path, w, h, px):
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in px)
    chunk = lambda t, c: struct.pack('>I', len(c)) + t + c + struct.pack('>I', zlib.crc32(t + c))
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                           + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
W, H = 40, 30
screen = [[(10, 20, 30)] * W for _ in range(H)]
for y in range(4):
    for x in range(5):
        screen[12 + y][20 + x] = (200, 100 + x, 50 + y)
        screen[25 + y][2 + x] = (200, 100 + x, 50 + y)
screen[13][21] = (190, 101, 51)  # a near miss in the upper instance
tmpl = [[(200, 100 + x, 50 + y) for x in range(5)] for y in range(4)]
bmp(f'{d}/screen.bmp', W, H, screen)
png(f'{d}/screen.png', W, H, screen)
# Some encoders leave a few bytes after the pixel data: taken as they are.
raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in screen) + b'\0' * 100
chunk = lambda t, c: struct.pack('>I', len(c)) + t + c + struct.pack('>I', zlib.crc32(t + c))
open(f'{d}/screen-extra.png', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0))
                                          + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
bmp(f'{d}/screen32td.bmp', W, H, screen, bpp=32, topdown=True)
bmp(f'{d}/tmpl.bmp', 5, 4, tmpl)
bmp(f'{d}/black.bmp', 1, 1, [[(0, 0, 0)]])
open(f'{d}/junk.bmp', 'wb').write(b'BM' + b'\x01' * 30)
open(f'{d}/Norvane.ini', 'w').write('[SPEED]\nPlaySpeed:=11\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=3\n[SOUND]\nSoundFile:=a b.wav\n')
PY

check hash-black 0 0x6c9a2460 -- "$TOOL" hash "$WORK/black.bmp"
check find-exact 0 4,27 -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp"
check find-tolerance 0 22,14 -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp" --tolerance 10
check find-approx 0 22,14 -- "$TOOL" find "$WORK/screen.png" "$WORK/tmpl.bmp" --approx 5
check find-extra-bytes 0 22,14 -- "$TOOL" find "$WORK/screen-extra.png" "$WORK/tmpl.bmp" --approx 5
check find-area 0 22,14 -- "$TOOL" find "$WORK/screen32td.bmp" "$WORK/tmpl.bmp" --area 15,10,39,20 --tolerance 10
check find-miss 1 "not found" -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp" --area 15,10,39,20
# --repeat: the same answer and exit code, then the median time on stderr.
timed() {  # timed NAME: stderr is one median line
  grep -Eqx 'median_us=[0-9]+\.[0-9]' "$WORK/err" || { echo "FAIL $1: stderr '$(cat "$WORK/err")'"; fail=1; }
}
check find-repeat 0 22,14 -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp" --tolerance 10 --repeat 5
timed find-repeat
check find-repeat-miss 1 "not found" -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp" --area 15,10,39,20 --repeat 5
timed find-repeat-miss
for n in 0 100001 -1 0x10 1e3 ""; do
  check "find-repeat-'$n'" 2 "" -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp" --repeat "$n"
done
# --scaled: the game's markers at the scales a browser shows the page at,
# on frames of the simulated game at several zooms (browser, zoom,
# screen, display given or 0 for not known, the scale measured).
while read -r browser zoom screen display want; do
  "$TOOL" simshot --seed 5 --screen "$screen" --browser "$browser" --zoom "$zoom" --out "$WORK/z.bmp" --no-noise \
    >/dev/null 2>&1 || { echo "FAIL simshot $browser $zoom $screen"; fail=1; continue; }
  out=$("$TOOL" find "$WORK/z.bmp" --scaled --browser "$browser" --display "$display" 2>"$WORK/err")
  if [[ "$out" =~ ^kind=[0-9]+\ at=[0-9]+,[0-9]+\ scale=$want%$ ]]; then
    echo "ok   find-scaled $browser $zoom $screen"
  else
    echo "FAIL find-scaled $browser $zoom $screen display $display: '$out' (want scale=$want%) $(cat "$WORK/err")"
    fail=1
  fi
done <<'CASES'
chrome 100 intro 0 100.0
chrome 67 intro 100 66.7
chrome 150 pyramid 0 150.0
chrome 50 pyramid 100 50.0
firefox 80 intro 100 80.0
firefox 67 intro 100 67.0
CASES
check find-scaled-miss 1 "not found" -- "$TOOL" find "$WORK/screen.bmp" --scaled
check find-scaled-display 2 "" -- "$TOOL" find "$WORK/z.bmp" --scaled --display 50
check find-display-alone 2 "" -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp" --display 100
check count 0 40 -- "$TOOL" count "$WORK/screen.bmp" --colour 0xC86432 --tolerance 10
# Numbers are decimal whatever their leading zeros: 010 is ten (the near
# miss, 10 off in red, counts), 09 is nine (it does not).
check count-leading-zero 0 40 -- "$TOOL" count "$WORK/screen.bmp" --colour 0xC86432 --tolerance 010
check count-09 0 39 -- "$TOOL" count "$WORK/screen.bmp" --colour 0xC86432 --tolerance 09
for t in 0x0a +5 " 5" 5x 99999999999999999999; do
  check "count-tolerance-'$t'" 2 "" -- "$TOOL" count "$WORK/screen.bmp" --colour 0xC86432 --tolerance "$t"
done
check count-area 0 3 -- "$TOOL" count "$WORK/screen.bmp" --colour 0xC86432 --tolerance 2 --area 20,12,24,12
check settings 0 "playSpeed=4
alwaysHint=1
minimizeToTray=0
alwaysOnTop=1
alwaysPlayAgain=1
playTime=3
playSoundOnStart=0
soundFile=a b.wav
mega=0
complete=1" -- "$TOOL" settings --ini "$WORK/Norvane.ini"
check settings-missing 0 "$("$TOOL" settings --ini "$WORK/none.ini")" -- "$TOOL" settings --ini "$WORK/also-none.ini"

check missing-file 2 "" -- "$TOOL" hash "$WORK/nope.bmp"
check malformed 2 "" -- "$TOOL" hash "$WORK/junk.bmp"
check directory 2 "" -- "$TOOL" hash "$WORK"
check bad-area 2 "" -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp" --area 1,2,3
# Areas outside the picture are refused, not allocated for.
check find-area-outside 2 "" -- "$TOOL" find "$WORK/screen.bmp" "$WORK/tmpl.bmp" --area 0,0,19999,19999
check count-area-outside 2 "" -- "$TOOL" count "$WORK/screen.bmp" --colour 0x000000 --tolerance 1 --area -1,0,5,5
check count-area-edge 0 0 -- "$TOOL" count "$WORK/screen.bmp" --colour 0x000000 --tolerance 1 --area 39,29,39,29
# Inputs that never end, or are far too large, are refused without being read whole.
check endless-picture 2 "" -- "$TOOL" hash /dev/zero
check endless-settings 2 "" -- "$TOOL" settings --ini /dev/zero
check bad-colour 2 "" -- "$TOOL" count "$WORK/screen.bmp" --colour red --tolerance 1
check no-tolerance 2 "" -- "$TOOL" count "$WORK/screen.bmp" --colour 0x000000
check unknown-option 2 "" -- "$TOOL" hash "$WORK/black.bmp" --fast
check extra-arg 2 "" -- "$TOOL" hash "$WORK/black.bmp" "$WORK/black.bmp"
check unknown-command 2 "" -- "$TOOL" frobnicate
exit $fail
