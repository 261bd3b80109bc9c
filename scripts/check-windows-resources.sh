#!/usr/bin/env bash
# Checks the resources built into Ticketeer.exe: every dialog, menu, icon
# and bitmap the code loads by number, the bitmaps drawn for 200 %, the
# icon sizes, the version resource and the manifest.
#
#   check-windows-resources.sh PROGRAM.exe VERSION
#
# Prints one line per fault and exits 1 when there is any.
set -euo pipefail

exe=$1 version=$2
list=$(wrestool -l "$exe") || { echo "cannot read the resources of ${exe}" >&2; exit 1; }
bad=0
fault() { echo "$*" >&2; bad=1; }
has() { grep -q -- "--type=$1 --name=$2 " <<<"$list"; }

# type (wrestool's number) and the names that must be there
expect() {
  local type=$1 what=$2; shift 2
  for n in "$@"; do has "$type" "$n" || fault "missing ${what} ${n}"; done
}
expect 5 dialog 100 102 130
expect 4 menu 129 137
expect 14 "group icon" 128 133 134
expect 2 bitmap $(seq 138 156) $(seq 159 164)
expect 2 "bitmap at 200 %" $(seq 1138 1156) $(seq 1159 1164)
grep -q -- "--type=16 " <<<"$list" || fault "missing the version resource"
grep -q -- "--type=24 " <<<"$list" || fault "missing the manifest"

# Each icon with every size drawn for it.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
icon_sizes() {
  local name=$1 want=$2
  wrestool -x --type=14 --name="$name" -o "${tmp}/${name}.ico" "$exe" 2>/dev/null || { fault "icon ${name} cannot be read"; return; }
  local got
  got=$(icotool -l "${tmp}/${name}.ico" | sed -n 's/.*--width=\([0-9]*\).*--bit-depth=32.*/\1/p' | sort -n | tr '\n' ' ')
  [ "$got" = "$want " ] || fault "icon ${name}: 32-bit sizes '${got% }', expected '${want}'"
}
if has 14 128; then icon_sizes 128 "16 20 24 32 40 48 64 256"; fi
if has 14 133; then icon_sizes 133 "16 20 24 32 40 48"; fi
if has 14 134; then icon_sizes 134 "16 20 24 32 40 48"; fi

# The version resource names the program and its version.
strings_of_version=$(wrestool -x --raw --type=16 "$exe" | strings -el)
for s in "$version" "Ticketeer.exe" "Ticketeer project"; do
  grep -qxF -- "$s" <<<"$strings_of_version" || fault "the version resource lacks '${s}'"
done
((bad)) || echo "resources of ${exe}: all present"
exit $bad
