#!/usr/bin/env bash
# Reads simulated screens with the tool as the program would and compares
# each reading with the simulated game's truth, field by field.
#   scripts/read-accuracy.sh TOOL FIRST_SEED COUNT
# Seeds FIRST_SEED.. give random moments of played games, in Chrome,
# Firefox and Internet Explorer by turn. Prints every mismatch and a
# closing "N passed, N failed" line; exits 1 when any reading differed.
set -u
TOOL=$1; FIRST=$2; COUNT=$3
WORK=$(mktemp -d); trap 'rm -rf "$WORK"' EXIT
browsers=(chrome firefox ie)
pass=0; fail=0
for ((seed = FIRST; seed < FIRST + COUNT; ++seed)); do
  b=${browsers[$((seed % 3))]}
  "$TOOL" simshot --seed "$seed" --browser "$b" --out "$WORK/f.bmp" --truth "$WORK/t.json" \
      --before-out "$WORK/b.bmp" || { echo "simshot failed: seed $seed $b"; fail=$((fail + 1)); continue; }
  if "$TOOL" read "$WORK/f.bmp" --browser "$b" --before "$WORK/b.bmp" >"$WORK/r.json" &&
     sed 's/"located":[a-z]*,//' "$WORK/r.json" | cmp -s - "$WORK/t.json"; then
    pass=$((pass + 1))
  else
    fail=$((fail + 1))
    echo "mismatch: seed $seed $b"
    echo "  truth: $(cut -c1-300 "$WORK/t.json")"
    echo "  read:  $(cut -c1-300 "$WORK/r.json")"
  fi
done
echo "read accuracy: $pass passed, $fail failed"
[ "$fail" = 0 ]
