#!/usr/bin/env bash
# How well the program reads digits Chromium prints at sizes and sub-pixel
# places the game's own page never uses: tests/web/digits.html draws
# batches of numbers (drawn balls, the wild star, card cells, goal
# numbers, goal numbers in a red daub) at random sizes around the game's
# and random fractional places near their fields' middles; each batch is
# copied from the screen and read with `TOOL numbers`, the play screen's
# own number readers, and compared with what the page logged.
#
#   scripts/web-digit-accuracy.sh TOOL [SEED [BATCHES]] [--render NAME ...]
#
# Renderings (all six when none is named): canvas and dom (canvas text
# and page text, with the fonts as Debian sets them up: grey
# anti-aliasing, slight hinting), lcd-canvas and lcd-dom (the same under a
# fontconfig setup asking for subpixel, LCD-filtered anti-aliasing, as a
# Windows browser may print; for canvas text the canvas is made opaque,
# without which Chromium keeps to grey anti-aliasing there), full-canvas
# and full-dom (grey, with the faces' own hints: full hinting). BATCHES
# (default 5) screens of 540 numbers each (108 of each kind) per rendering.
# Prints per rendering its confusions (kind truth -> read, "w" the wild
# one, 0 nothing read), a line per kind and
#   web-digit-accuracy: render=NAME numbers=N right=N
# Exits 0 when every number of every rendering was read right, 1 otherwise
# (2 for a bad command line). Keeps the copies, lists and readings in
# build/web/digit-accuracy/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
usage() { echo "usage: $0 TOOL [SEED [BATCHES]] [--render canvas|dom|lcd-canvas|lcd-dom|full-canvas|full-dom ...]" >&2; exit 2; }
positional=() renders=()
while [ $# -gt 0 ]; do
  case "$1" in
    --render) [ $# -ge 2 ] || usage; renders+=("$2"); shift 2 ;;
    -*) usage ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -ge 1 ] && [ ${#positional[@]} -le 3 ] || usage
tool="$(cd "$(dirname "${positional[0]}")" && pwd)/$(basename "${positional[0]}")"
seed="${positional[1]:-1}" batches="${positional[2]:-5}"
[ -x "$tool" ] || { echo "web-digit-accuracy: no tool at ${positional[0]}" >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ && "$batches" =~ ^[0-9]+$ && "$batches" -ge 1 ]] || usage
[ ${#renders[@]} -gt 0 ] || renders=(canvas dom lcd-canvas lcd-dom full-canvas full-dom)
for r in "${renders[@]}"; do
  case "$r" in canvas | dom | lcd-canvas | lcd-dom | full-canvas | full-dom) ;; *) usage ;; esac
done

"$here/scripts/bootstrap.sh" chromium xvfb xdotool x11-apps imagemagick fonts-dejavu-core \
  fonts-dejavu-extra >/dev/null
page="$here/tests/web/digits.html"
out="$here/build/web/digit-accuracy"
mkdir -p "$out"
size=1280,1000 shot=1280x1000

# TK_WEB_DISPLAY, or the first display from :57 on that nobody holds.
web_display="${TK_WEB_DISPLAY:-}"
for n in $(seq 57 99); do
  [ -z "$web_display" ] || break
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || web_display=":$n"
done
[ -n "$web_display" ] || { echo "web-digit-accuracy: no free X display" >&2; exit 1; }
web_work="$(mktemp -d /tmp/web-digit-accuracy.XXXXXX)"
# shellcheck source=scripts/web-page-lib.sh
. "$here/scripts/web-page-lib.sh"
trap 'web_stop; rm -rf "$web_work"' EXIT
web_start_display

# Other text rendering: the fonts as fontconfig normally finds them, with
# what the rendering asks for on top.
fonts_conf() {
  cat <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="rgba" mode="assign"><const>$1</const></edit>
    <edit name="lcdfilter" mode="assign"><const>$2</const></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>$3</const></edit>
  </match>
</fontconfig>
CONF
}
# Subpixel text with the default LCD filter; grey text with full hinting.
fonts_conf rgb lcddefault hintslight >"$web_work/lcd-fonts.conf"
fonts_conf none lcdnone hintfull >"$web_work/full-fonts.conf"

status=0
for render in "${renders[@]}"; do
  query="seed=$seed&mode=${render#*-}"
  case "$render" in
    lcd-* | full-*) export FONTCONFIG_FILE="$web_work/${render%-*}-fonts.conf" ;;
    *) unset FONTCONFIG_FILE ;;
  esac
  # Page text over an opaque canvas (a layer of its own) loses LCD text.
  [ "$render" = lcd-canvas ] && query+="&opaque=1"
  rm -f "$out/$render"-*
  web_open_page "$page" "$query" app "$size"
  after=0
  for ((b = 0; b < batches; ++b)); do
    [ "$b" = 0 ] || web_click 2 2
    hit="$(web_wait_line "$after" "^tk drawn batch=$b " 40)" || {
      echo "web-digit-accuracy: batch $b of $render was not drawn" >&2
      exit 1
    }
    after="${hit%%$'\t'*}"
    sleep 0.3
    web_shot "$out/$render-$b.png" "$shot"
    web_lines | sed -n "s/^tk n batch=$b //p" >"$out/$render-$b-truth.txt"
    awk '{ split($1, k, "="); split($3, a, "="); print (k[2] == "star" ? "ball" : k[2] == "goalred" ? "goal" : k[2]), a[2] }' \
      "$out/$render-$b-truth.txt" >"$out/$render-$b-list.txt"
    "$tool" numbers "$out/$render-$b.png" "$out/$render-$b-list.txt" >"$out/$render-$b-read.txt"
  done
  web_lines | grep -E '^tk fonts ' | head -n 1 | sed "s/^tk /$render: /"
  web_close_page
  python3 - "$out" "$render" "$batches" <<'PY' || status=1
import collections, sys
out, render, batches = sys.argv[1], sys.argv[2], int(sys.argv[3])
kinds = collections.OrderedDict((k, [0, 0]) for k in ("ball", "star", "cell", "goal", "goalred"))
confusions = collections.Counter()
for b in range(batches):
    truth = [dict(f.split("=", 1) for f in l.split()) for l in open(f"{out}/{render}-{b}-truth.txt")]
    read = [int(l) for l in open(f"{out}/{render}-{b}-read.txt")]
    for t, v in zip(truth, read, strict=True):
        want = "w" if t["ch"] == "*" else t["ch"]
        got = "w" if v == 99 else str(v)
        kinds[t["kind"]][0] += 1
        if got == want:
            kinds[t["kind"]][1] += 1
        else:
            confusions[(t["kind"], want, got)] += 1
for (kind, want, got), n in sorted(confusions.items()):
    print(f"  {render} {kind} {want} -> {got}: {n}")
for kind, (n, right) in kinds.items():
    print(f"  {render} {kind}: numbers={n} right={right}")
n = sum(v[0] for v in kinds.values())
right = sum(v[1] for v in kinds.values())
print(f"web-digit-accuracy: render={render} numbers={n} right={right}")
sys.exit(0 if n and right == n else 1)
PY
done
exit "$status"
