#!/bin/bash
# ticketeer-tool solve: the answer of the engine for a reader's JSON, and
# one clear line with exit code 2 for a bad file.
# Usage: solve.sh TOOL SOURCE_DIR
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

blank='..........................'
cells() {  # 36 blank cells; cell 8 of the left card holds $1
    local out="" j
    for ((j = 6; j < 42; j++)); do
        local n=0
        ((j == 8)) && n=$1
        out+="{\"marked\":false,\"onBoard\":true,\"wild\":false,\"number\":$n,\"x\":$((j + 100)),\"y\":200},"
    done
    echo "${out%,}"
}
blankBall='{"marked":false,"onBoard":false,"wild":false,"number":0,"x":5,"y":5}'
# Six balls, the first one 17, as the reader writes them.
ball="${blankBall/\"number\":0/\"number\":17},$blankBall,$blankBall,$blankBall,$blankBall,$blankBall"

expect() {  # NAME JSON EXPECTED-OUTPUT
    printf '%s' "$2" > "$dir/in.json"
    out=$("$tool" solve "$dir/in.json") || fail "$1: exit code $?"
    [ "$out" = "$3" ] || fail "$1: got '$out', want '$3'"
}

expect "cell" "{\"kind\":5,\"origin\":[0,0],\"state\":\"$blank\",\"pickList\":[],\"colorPickList\":[],\"claimPoints\":[],\"board\":[$ball,$(cells 17)],\"goals\":[],\"located\":true}" \
    $'actions=25\ntarget=108,200'
expect "element" "{\"state\":\"...X..........XX..........\",\"pickList\":[[1,2]]}" "actions=3"
expect "pick" "{\"state\":\"$blank\",\"pickList\":[[1,2]]}" $'actions=25\ntarget=1,2'
expect "nothing" "{\"state\":\"$blank\",\"board\":[$ball,$(cells 4)]}" "actions="
expect "element 18" "{\"state\":\"..................X.......\"}" "actions=18"
# A full left card asks for the claim point on its side of the centre.
daubed=$(cells 0 | sed 's/"marked":false/"marked":true/g')
expect "claim left" "{\"state\":\"$blank\",\"origin\":[0,0],\"claimPoints\":[[500,1],[100,2]],\"board\":[$ball,$daubed]}" \
    $'actions=25\ntarget=100,2'
expect "complete off" "{\"state\":\"$blank\",\"complete\":false,\"boardCentre\":[300,0],\"claimPoints\":[[500,1]],\"board\":[$ball,$daubed]}" \
    $'actions=25\ntarget=500,1'

# More records than a screen shows (43 board records, 65 points).
many_records=$(printf '{},%.0s' $(seq 43)); many_records=${many_records%,}
many_points=$(printf '[1,1],%.0s' $(seq 65)); many_points=${many_points%,}
for bad in '{"state":' '{"state":"XX"}' '[1,2]' '{"state":"'$blank'","board":[{"number":1.5}]}' \
           '{"state":"'$blank'","pickList":[[1]]}' '{"state":"'$blank'"} x' '{}' \
           '{"state":"'$blank'","state":"'$blank'"}' \
           '{"state":"'$blank'","board":['"$many_records"']}' \
           '{"state":"'$blank'","claimPoints":['"$many_points"']}'; do
    printf '%s' "$bad" > "$dir/bad.json"
    "$tool" solve "$dir/bad.json" > "$dir/out" 2> "$dir/err"
    rc=$?
    [ $rc -eq 2 ] || fail "'$bad': exit code $rc"
    [ "$(wc -l < "$dir/err")" -eq 1 ] || fail "'$bad': stderr not one line: $(cat "$dir/err")"
    [ ! -s "$dir/out" ] || fail "'$bad': wrote to stdout"
done
"$tool" solve "$dir/missing.json" 2> /dev/null && fail "missing file accepted"
echo "ok"
