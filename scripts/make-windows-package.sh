#!/usr/bin/env bash
# Makes the Windows installer and the portable zip from a built
# Ticketeer.exe (the `package` target of the win64 build runs this):
#
#   make-windows-package.sh TICKETEER_EXE SOURCE_DIR OUT_DIR VERSION
#
# writes OUT_DIR/Ticketeer-VERSION-setup.exe and
# OUT_DIR/Ticketeer-VERSION-win64.zip (the four files in a folder
# Ticketeer-VERSION), staging the files in OUT_DIR/package/.
set -euo pipefail

exe=$1 src=$2 out=$3 version=$4
name="Ticketeer-${version}"
res="${src}/res/windows"
setup="${out}/${name}-setup.exe"
zipfile="${out}/${name}-win64.zip"
# Nothing stale stays behind when this run fails.
rm -f "$setup" "$zipfile"

missing=0
for f in "$exe" "${res}/Norvane.wav" "${res}/Norvane.ini" "${res}/Ticketeer.html" \
         "${res}/app.ico" "${src}/frontends/windows/installer.nsi"; do
  [ -f "$f" ] || { echo "package: missing ${f}" >&2; missing=1; }
done
((missing == 0)) || { echo "package: nothing made" >&2; exit 1; }
for tool in makensis zip; do
  command -v "$tool" >/dev/null || { echo "package: ${tool} not found (scripts/bootstrap.sh installs it)" >&2; exit 1; }
done

stage="${out}/package/${name}"
rm -rf "${out}/package"
mkdir -p "$stage"
cp "$exe" "${stage}/Ticketeer.exe"
cp "${res}/Norvane.wav" "${res}/Norvane.ini" "${res}/Ticketeer.html" "$stage/"

(cd "${out}/package" && zip -q -X -r "$(realpath "$zipfile")" "$name")

makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
  -DICON="${res}/app.ico" "${src}/frontends/windows/installer.nsi"

echo "package: $(stat -c %s "$setup") bytes ${setup}"
echo "package: $(stat -c %s "$zipfile") bytes ${zipfile}"
