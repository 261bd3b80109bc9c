#!/usr/bin/env bash
# Checks that a Windows program file imports only DLLs that come with
# Windows: the program is copied alone into a folder and must start there,
# so no MinGW runtime (libstdc++, libgcc, libwinpthread) may be asked for.
#
#   check-windows-imports.sh PROGRAM.exe
#
# Prints the DLLs it imports; exits 1 naming each DLL not on the list.
#
#   check-windows-imports.sh --self-test CXX
#
# checks the check: a program built by the mingw-w64 compiler CXX the
# default way (the C++ runtime as DLLs) must be refused, naming libstdc++.
set -euo pipefail

if [ "$1" = --self-test ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  printf '#include <iostream>\nint main() { std::cout << 1; }\n' > "${tmp}/probe.cpp"
  "$2" "${tmp}/probe.cpp" -o "${tmp}/probe.exe"
  if bash "$0" "${tmp}/probe.exe" > /dev/null 2> "${tmp}/refused"; then
    echo "accepted a program that needs libstdc++" >&2
    exit 1
  fi
  grep -q 'libstdc++' "${tmp}/refused" || { echo "refused, but not for libstdc++:" >&2; cat "${tmp}/refused" >&2; exit 1; }
  echo "refuses a program that needs the MinGW runtime"
  exit 0
fi

exe=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}

# Windows system DLLs the program may use (names in lower case).
allowed=(
  kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll shlwapi.dll
  comctl32.dll comdlg32.dll winmm.dll ole32.dll oleaut32.dll uxtheme.dll
  dwmapi.dll msimg32.dll version.dll imm32.dll shcore.dll psapi.dll
  ws2_32.dll bcrypt.dll msvcrt.dll ucrtbase.dll
)

dump=$("$objdump" -p "$exe") || { echo "cannot read ${exe}" >&2; exit 1; }
mapfile -t dlls < <(sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p' <<<"$dump" | tr 'A-Z' 'a-z' | tr -d '\r')
((${#dlls[@]})) || { echo "${exe}: no import table found" >&2; exit 1; }

bad=0
for d in "${dlls[@]}"; do
  ok=0
  for a in "${allowed[@]}"; do [ "$d" = "$a" ] && ok=1 && break; done
  # The universal C runtime's API sets are part of Windows too.
  [[ $d == api-ms-win-crt-*.dll ]] && ok=1
  if ((ok)); then echo "imports ${d}"; else echo "NOT A SYSTEM DLL: ${d}" >&2; bad=1; fi
done
exit $bad
