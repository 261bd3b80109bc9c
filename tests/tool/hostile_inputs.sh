#!/usr/bin/env bash
# Inputs made to cost as much as possible: each uses at most 3 CPU-seconds
# and 600 MB; a bad one is refused with one line on stderr and exit code 2,
# a merely heavy one is answered.
set -u
TOOL="$1"
WORK=$(mktemp -d); trap 'rm -rf "$WORK"' EXIT
MOST_CPU=3.0
MOST_KB=$((600 * 1024))
fail=0

hostile() {  # hostile NAME EXPECTED-EXIT -- command...
  local name=$1 code=$2; shift 3
  local rc usage cpu kb
  /usr/bin/time -f '%U %S %M' -o "$WORK/usage" "$@" >"$WORK/out" 2>"$WORK/err"; rc=$?
  usage=$(tail -n 1 "$WORK/usage")
  cpu=$(awk '{ print $1 + $2 }' <<<"$usage"); kb=$(awk '{ print $3 }' <<<"$usage")
  if [ "$rc" != "$code" ]; then
    echo "FAIL $name: exit $rc (want $code), stderr: $(head -c 300 "$WORK/err")"; fail=1
  elif [ "$code" = 2 ] && [ "$(wc -l <"$WORK/err")" != 1 ]; then
    echo "FAIL $name: want one error line, got: $(head -c 300 "$WORK/err")"; fail=1
  elif awk -v c="$cpu" -v m="$MOST_CPU" 'BEGIN { exit !(c > m) }'; then
    echo "FAIL $name: ${cpu} CPU-seconds (at most $MOST_CPU)"; fail=1
  elif [ "$kb" -gt "$MOST_KB" ]; then
    echo "FAIL $name: ${kb} KB at most in memory (at most $MOST_KB)"; fail=1
  else
    echo "ok   $name (${cpu} CPU-s, $((kb / 1024)) MB): $(head -c 200 "$WORK/err")"
  fi
}

python3 - "$WORK" <<'PY'
import struct, sys, zlib
d = sys.argv[1]
def chunk(t, c):
    return struct.pack('>I', len(c)) + t + c + struct.pack('>I', zlib.crc32(t + c))
def png(path, w, h, idat):
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                           + chunk(b'IDAT', idat) + chunk(b'IEND', b''))
# A small file that declares a huge picture: its rows would be 1.5 GB.
png(f'{d}/huge.png', 16384, 16384, zlib.compress(b'\0' * (1 << 20), 9))
# At the largest size taken, but the pixel data stops after a few rows.
png(f'{d}/short.png', 4096, 4096, zlib.compress(b'\0' * (3 * 4096 + 1) * 8, 9))
# A deflate stream that inflates to far more than the picture holds.
png(f'{d}/bomb.png', 64, 64, zlib.compress(b'\0' * (64 << 20), 9))
# A picture of 40 x 30, and a template.
def bmp(path, w, h):
    stride = (w * 3 + 3) // 4 * 4
    data = b'\x20' * (stride * h)
    open(path, 'wb').write(b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54) + struct.pack(
        '<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0) + data)
bmp(f'{d}/small.bmp', 40, 30)
bmp(f'{d}/tmpl.bmp', 5, 4)
# A noise picture of 1024 x 1024 and noise templates: searched with almost
# every pixel allowed to miss, every place must be compared in full.
import random
def noise(path, w, h, seed):
    r = random.Random(seed)
    stride = (w * 3 + 3) // 4 * 4
    data = bytes(r.randrange(256) for _ in range(stride * h))
    open(path, 'wb').write(b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54) + struct.pack(
        '<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0) + data)
noise(f'{d}/noise1024.bmp', 1024, 1024, 1)
noise(f'{d}/noise512.bmp', 512, 512, 2)
noise(f'{d}/noise40.bmp', 40, 40, 3)
# Settings files just under the size taken: blank lines but one, and key
# lines without a value.
with open(f'{d}/blank.ini', 'w') as f:
    f.write('\n' * ((1 << 20) - 64) + '[SPEED]\nPlaySpeed:=x\n')
with open(f'{d}/keys.ini', 'w') as f:
    f.write('[SPEED]\n' + 'k\n' * ((1 << 19) - 64))
with open(f'{d}/large.ini', 'w') as f:
    f.write('\n' * (1 << 24))
# Just under the size taken: a reading whose object repeats a key after
# 70,000 others, and one with one key 100,000 times over the size.
with open(f'{d}/keys.json', 'w') as f:
    f.write('{' + ','.join(f'"k{i}": 0' for i in range(70000)) + ', "k5": 1}')
with open(f'{d}/more-keys.json', 'w') as f:
    f.write('{' + ','.join(f'"k{i}": 0' for i in range(100000)) + ', "k5": 1}')
# Readings whose board holds far more records than a screen shows: one
# just under the size taken, one far over it.
rec = '{"value": 7, "x": 10, "y": 10, "width": 20, "height": 20}'
for name, n in (('board', 17000), ('long-board', 200000)):
    with open(f'{d}/{name}.json', 'w') as f:
        f.write('{"screen": "play", "state": "' + '.' * 26 + '", "board": [' + ','.join([rec] * n) + ']}')
PY

hostile huge-declared-png 2 -- "$TOOL" hash "$WORK/huge.png"
hostile short-png 2 -- "$TOOL" hash "$WORK/short.png"
hostile inflate-bomb 2 -- "$TOOL" hash "$WORK/bomb.png"
hostile endless-picture 2 -- "$TOOL" find /dev/zero "$WORK/tmpl.bmp"
hostile endless-template 2 -- "$TOOL" find "$WORK/small.bmp" /dev/zero
hostile endless-reading 2 -- "$TOOL" solve /dev/zero
hostile find-area-far-outside 2 -- "$TOOL" find "$WORK/small.bmp" "$WORK/tmpl.bmp" --area 0,0,2000000000,2000000000
hostile count-area-far-outside 2 -- "$TOOL" count "$WORK/small.bmp" --colour 0x202020 --tolerance 0 --area -2000000000,0,5,5
hostile text-area-far-outside 2 -- "$TOOL" text "$WORK/small.bmp" --font 2004 --area 0,0,99999,99999 --ink 0xFFFFFF --paper 0x000000 --tolerance 10
hostile approx-99-large 2 -- "$TOOL" find "$WORK/noise1024.bmp" "$WORK/noise512.bmp" --approx 99
hostile approx-99-at-the-limit 1 -- "$TOOL" find "$WORK/noise1024.bmp" "$WORK/noise40.bmp" --approx 99 --area 0,0,799,799
hostile repeat-too-many 2 -- "$TOOL" find "$WORK/small.bmp" "$WORK/tmpl.bmp" --repeat 100001
hostile blank-settings 0 -- "$TOOL" settings --ini "$WORK/blank.ini"
hostile keys-settings 0 -- "$TOOL" settings --ini "$WORK/keys.ini"
hostile large-settings 2 -- "$TOOL" settings --ini "$WORK/large.ini"
mkdir -p "$WORK/folder.ini"
hostile folder-settings 2 -- "$TOOL" settings --ini "$WORK/folder.ini"
hostile large-settings-autoplay 2 -- "$TOOL" autoplay --ini "$WORK/large.ini" --games 1
hostile repeated-keys 2 -- "$TOOL" solve "$WORK/keys.json"
hostile more-keys 2 -- "$TOOL" solve "$WORK/more-keys.json"
hostile board 2 -- "$TOOL" solve "$WORK/board.json"
hostile long-board 2 -- "$TOOL" solve "$WORK/long-board.json"
exit $fail
