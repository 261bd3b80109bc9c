#!/usr/bin/env bash
# Checks the settings file the Windows packages carry,
# res/windows/Norvane.ini, against the program: read by the tool's
# `settings` command it must give exactly what no file gives (the
# program's defaults), and changing any one of its values must change what
# is read (so every key is spelled as the program looks it up).
#
#   check-default-settings.sh INI TOOL [TOOL_ARGS_BEFORE...]
#
# TOOL is run with `settings --ini FILE` in a scratch folder, with FILE a
# bare name there (so a Windows tool under Wine finds it too).
set -euo pipefail

ini=$(realpath "$1"); shift
# The command's files by full path: it runs in the scratch folder.
tool=()
for a in "$@"; do if [ -e "$a" ]; then tool+=("$(realpath "$a")"); else tool+=("$a"); fi; done
set -- "${tool[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
bad=0

defaults=$("$@" settings --ini none.ini | tr -d '\r')
shipped=$(cp "$ini" shipped.ini && "$@" settings --ini shipped.ini | tr -d '\r')
[ "$shipped" = "$defaults" ] || { echo "Norvane.ini is not the defaults:"; diff <(echo "$defaults") <(echo "$shipped"); bad=1; }

# One value changed at a time: a number goes up by one (1 to 0), the sound
# file gets another name.
mapfile -t lines < <(tr -d '\r' < "$ini")
for i in "${!lines[@]}"; do
  line=${lines[$i]}
  [[ $line == *=* ]] || continue
  key=${line%%=*} value=${line#*=}
  if [[ $value =~ ^[0-9]+$ ]]; then
    if [ "$value" = 1 ]; then new=0; else new=$((value + 1)); fi
  else
    new="other-${value}"
  fi
  changed=("${lines[@]}")
  changed[$i]="${key}=${new}"
  printf '%s\r\n' "${changed[@]}" > changed.ini
  after=$("$@" settings --ini changed.ini | tr -d '\r')
  [ "$after" != "$defaults" ] || { echo "${key} is not read by the program"; bad=1; }
done
((bad)) || echo "Norvane.ini: the program's defaults, every key read"
exit $bad
