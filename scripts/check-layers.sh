#!/usr/bin/env bash
# Checks every #include "..." of the source tree against the floor table in
# docs/architecture.md (the rows between the "layers:begin" and
# "layers:end" marks):
# a file may include its own folder and the folders its row names, nothing
# else. A folder is governed by the longest row that is a prefix of it; a
# folder with no row fails, so a new folder needs a row before it builds on
# anything. An include with no folder part names a file beside the includer.
#
#   scripts/check-layers.sh [SOURCE_DIR]
#
# Prints one line per offending include and exits 1 when there is any.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

table_file=docs/architecture.md
if [ ! -f "$table_file" ]; then
  echo "check-layers: $table_file is missing: it holds the floor table this check reads" >&2
  exit 2
fi
table=$(awk '/<!-- layers:begin -->/{on=1; next} /<!-- layers:end -->/{on=0} on' "$table_file" |
        grep '^| `' || true)
if [ -z "$table" ]; then
  echo "check-layers: no floor table between the layers marks in $table_file" >&2
  exit 2
fi

# Rows as "folder<TAB>allowed allowed ...", folders without backticks and
# trailing slashes; "everything" lets a folder include anything.
rows=$(printf '%s\n' "$table" | awk -F'|' '{
  folder = $2; allowed = $4
  gsub(/[` ]/, "", folder); sub(/\/$/, "", folder)
  gsub(/`/, "", allowed); gsub(/,/, " ", allowed); gsub(/\//, "/", allowed)
  gsub(/ +/, " ", allowed); sub(/^ /, "", allowed); sub(/ $/, "", allowed)
  n = split(allowed, parts, " "); out = ""
  for (i = 1; i <= n; i++) { p = parts[i]; sub(/\/$/, "", p); if (p != "" && p != "—") out = out " " p }
  print folder "\t" out
}')

git ls-files -- '*.h' '*.cpp' '*.hpp' '*.cc' >/dev/null 2>&1 && inrepo=1 || inrepo=0
if [ "$inrepo" = 1 ]; then
  files=$(git ls-files -- '*.h' '*.cpp' '*.hpp' '*.cc')
else
  files=$(find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||')
fi

printf '%s\n' "$files" | while read -r f; do
  [ -n "$f" ] && [ -f "$f" ] && grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f" || true
done | awk -v rows="$rows" '
function governing(dir,    best, f) {
  best = ""
  for (f in allowed) if ((dir == f || index(dir, f "/") == 1) && length(f) > length(best)) best = f
  return best
}
BEGIN {
  n = split(rows, lines, "\n")
  for (i = 1; i <= n; i++) { split(lines[i], kv, "\t"); allowed[kv[1]] = kv[2] }
  bad = 0
}
{
  split($0, pos, ":"); file = pos[1]; line = pos[2]
  inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
  dir = file; sub(/\/[^\/]*$/, "", dir)
  if (dir == file) dir = "."
  row = governing(dir)
  if (row == "") {
    if (!(dir in unknown)) { print file ": folder " dir " has no row in the floor table"; unknown[dir] = 1; bad = 1 }
    next
  }
  if (index(inc, "/") == 0) next              # beside the includer
  target = inc; sub(/\/[^\/]*$/, "", target)
  trow = governing(target)
  if (trow == "") trow = target
  if (trow == row || allowed[row] ~ /(^| )everything( |$)/) next
  split(allowed[row], ok, " ")
  for (i in ok) if (ok[i] == trow) next
  print file ":" line ": " row " may not include " inc " (" trow ")"
  bad = 1
}
END { exit bad }'
