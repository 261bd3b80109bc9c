#!/usr/bin/env bash
# text, number, numbers and teach-glyphs, end to end.
# usage: text.sh TOOL SOURCE_DIR
set -u
tool=$(realpath "$1")
src=$(realpath "$2")
pic=$src/tests/tool/data/dark_37.bmp
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() {  # what expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL $1: expected '$2', got '$3'"
        fail=1
    fi
}
dark=(--ink 0x232223 --paper 0xFFFFFF --tolerance 15)

check "dark digits" 37 "$("$tool" text "$pic" --font 2004 --area 0,0,47,29 "${dark[@]}")"
check "inverted, the paper is one glyph that reaches the edge" "" "$("$tool" text "$pic" --font 2004 --area 0,0,47,29 "${dark[@]}" --invert)"
check "an area without ink" "" "$("$tool" text "$pic" --font 2004 --area 40,0,47,29 "${dark[@]}")"
check "a number" 42 "$("$tool" number 4-2)"
check "a negative number" -12 "$("$tool" number -12)"

# Errors: exit 2 and one line on stderr.
for args in "--font 1999 --area 0,0,47,29" "--font 2004 --area 0,0,48,29" "--font 2004"; do
    # shellcheck disable=SC2086
    "$tool" text "$pic" $args "${dark[@]}" >"$work/out" 2>"$work/err"
    check "exit code of text $args" 2 "$?"
    check "stderr lines of text $args" 1 "$(wc -l <"$work/err")"
done

# numbers: the play screen's readers over a list of fields, a value a
# line (99 the wild one); blank lines are passed over.
printf 'cell 0,0,22,29\ngoal 0,0,22,29\n\nball 0,0,47,29\ngoal 40,0,47,29\ncell 0,0,47,29\n' >"$work/fields"
check "numbers" "3 3 0 0 99" "$("$tool" numbers "$pic" "$work/fields" | tr '\n' ' ' | sed 's/ $//')"
for list in 'disc 0,0,4,4' 'cell 0,0,48,29' 'cell 0,0,4,4 more' 'cell'; do
    printf '%s\n' "$list" >"$work/fields"
    "$tool" numbers "$pic" "$work/fields" >"$work/out" 2>"$work/err"
    check "numbers with '$list'" "2 1 0" "$? $(wc -l <"$work/err") $(wc -l <"$work/out")"
done

# Unknown glyphs: with --dump the light font knows neither digit; each is
# saved and logged once, and the log teaches them.
cd "$work" || exit 1
# Without the folder for the pictures, or with a log that cannot be
# written, the dump is refused rather than lost.
"$tool" text "$pic" --font 2002 --area 0,0,47,29 "${dark[@]}" --dump --log log.txt >out 2>err
check "dump without its folder" "2 1" "$? $(wc -l <err)"
mkdir unknown
"$tool" text "$pic" --font 2002 --area 0,0,47,29 "${dark[@]}" --dump --log /proc/none/log.txt >out 2>err
check "dump with an unwritable log" "2 1" "$? $(wc -l <err)"
check "nothing dumped" "*" "$(cd unknown && echo *)"
check "dumped text" .. "$("$tool" text "$pic" --font 2002 --area 0,0,47,29 "${dark[@]}" --dump --log log.txt)"
check "dump files" "new_lett_1.bmp new_lett_2.bmp" "$(cd unknown && echo *)"
check "log lines" 2 "$(grep -c "^case 0x[0-9a-f]*: return 'new lett [12]' ; ,[0-9,]*,0,-1$" log.txt)"
echo "# input" >taught.txt
check "teach" "2 references added to taught.txt (1 still '?': name them before running make-glyphs)" \
    "$("$tool" teach-glyphs log.txt --font 2004 --into taught.txt --as 1=3)"
check "taught lines" 1 "$(grep -c "^2004 3 ,[0-9,]*,-1  # new lett 1, hash 0x" taught.txt)"
check "unnamed lines" 1 "$(grep -c "^2004 ? ,[0-9,]*,-1  # new lett 2, hash 0x" taught.txt)"
"$tool" teach-glyphs taught.txt --font 2004 --into more.txt 2>"$work/err"
check "a log without dump lines" 2 "$?"
# A number too long for its field is no dump line, not one wrapped round.
line=$(grep -m1 "new lett 1'" log.txt)
printf '%s\n' "${line/new lett 1\'/new lett 4294967297\'}" "${line/case 0x/case 0xfffffffff}" >overlong.txt
"$tool" teach-glyphs overlong.txt --font 2004 --into none.txt 2>"$work/err"
check "overlong numbers are not dump lines" 2 "$?"

exit $fail
