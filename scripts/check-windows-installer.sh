#!/usr/bin/env bash
# Makes the installer and the zip of a win64 build (its `package` target),
# checks what the zip holds, then installs, reinstalls and uninstalls
# Ticketeer under Wine, silently, in a folder of its own, and checks what
# each step leaves:
#
#   check-windows-installer.sh BUILD_DIR VERSION
#
# Run it inside scripts/with-wine-display.sh (the installer needs a
# display even when silent).
set -euo pipefail

build=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target package
setup=$(realpath "${build}/Ticketeer-${version}-setup.exe")
zipfile="${build}/Ticketeer-${version}-win64.zip"
wine_run() { "${here}/wine-run" "$@"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dir="${work}/Ticketeer"
windir="Z:${dir//\//\\}"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ticketeer'
files=(Ticketeer.exe Norvane.wav Norvane.ini Ticketeer.html Uninstall.exe)
bad=0
fault() { echo "FAIL: $*" >&2; bad=1; }

# The zip: the four files in a folder named after the version.
listing=$(zip -sf "$zipfile" | sed -n 's/^  *//p' | grep -v "^Total " | LC_ALL=C sort | tr '\n' ' ')
want="Ticketeer-${version}/ Ticketeer-${version}/Norvane.ini Ticketeer-${version}/Norvane.wav Ticketeer-${version}/Ticketeer.exe Ticketeer-${version}/Ticketeer.html "
[ "$listing" = "$want" ] || fault "the zip holds '${listing}', expected '${want}'"

install() {
  wine_run "$setup" /S "/D=${windir}" || { echo "FAIL: the installer exited with $?" >&2; exit 1; }
}

install
for f in "${files[@]}"; do [ -f "${dir}/${f}" ] || fault "first install: no ${f}"; done
cmp -s "${dir}/Norvane.ini" "${here}/../res/windows/Norvane.ini" ||
  fault "first install: Norvane.ini is not the default settings file"
reg=$(wine_run reg query "$key" 2>/dev/null | tr -d '\r') || fault "no uninstall entry under ${key}"
grep -q 'UninstallString' <<<"$reg" || fault "the uninstall entry has no UninstallString"
grep -qF "$windir" <<<"$reg" || fault "the uninstall entry does not name ${windir}"
shortcut=$(find "${WINEPREFIX:-$HOME/.wine-ticketeer}/drive_c/users" -path '*Start Menu/Programs/Ticketeer.lnk' 2>/dev/null | head -1)
[ -n "$shortcut" ] || fault "no Start-menu shortcut"

# The user's settings survive an install over them; the program file is
# replaced.
printf '[SPEED]\r\nPlaySpeed:=9\r\n' > "${dir}/Norvane.ini"
echo stale > "${dir}/Ticketeer.exe"
install
grep -q 'PlaySpeed:=9' "${dir}/Norvane.ini" || fault "second install: the user's Norvane.ini was replaced"
[ "$(head -c 2 "${dir}/Ticketeer.exe")" = MZ ] || fault "second install: Ticketeer.exe was not replaced"

# The uninstaller copies itself away and returns at once: wait for it.
wine_run "${dir}/Uninstall.exe" /S || fault "the uninstaller exited with $?"
for _ in $(seq 300); do
  [ -e "${dir}/Ticketeer.exe" ] || [ -e "${dir}/Uninstall.exe" ] || break
  sleep 0.1
done
for f in Ticketeer.exe Norvane.wav Ticketeer.html Uninstall.exe; do
  [ ! -e "${dir}/${f}" ] || fault "after uninstalling: ${f} is still there"
done
# Kept on purpose, for a later install.
[ -f "${dir}/Norvane.ini" ] || fault "after uninstalling: the user's Norvane.ini is gone"
[ -z "$shortcut" ] || [ ! -e "$shortcut" ] || fault "after uninstalling: the Start-menu shortcut is still there"
if wine_run reg query "$key" >/dev/null 2>&1; then fault "after uninstalling: ${key} is still there"; fi

((bad)) || echo "installer: install, reinstall and uninstall checked in ${SECONDS} s"
exit $bad
