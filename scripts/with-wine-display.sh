#!/usr/bin/env bash
# Runs a command with a virtual X display and a ready Wine: starts Xvfb on
# a free display, makes (or reuses) a Wine prefix, keeps a wineserver
# running for the command, and stops both afterwards. TK_SCREEN sets the
# display's size and depth (default 1280x1024x24).
set -euo pipefail

export WINEPREFIX="${WINEPREFIX:-${HOME}/.wine-ticketeer}"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winealsa.drv,winepulse.drv=d"

display=""
for n in $(seq 90 130); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }

Xvfb ":${display}" -screen 0 "${TK_SCREEN:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":${display}"
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" >/dev/null 2>&1 || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display}" ] && break; sleep 0.1; done

mkdir -p "$WINEPREFIX"
# A server already running for this prefix is fine: it is reused.
wineserver -p 2>/dev/null || true
wineboot -i >/dev/null 2>&1 || true
# TK_WINE_UNMANAGED=1: windows left to no window manager. There is none
# here, and a window Wine hands to one waits two seconds for it each time
# it is hidden or destroyed ("wait_for_withdrawn_state ... timed out"),
# which triples the time of the window tests. Wine then draws the windows'
# frames itself, so the end-to-end scripts and the screenshots, which
# click and picture the windows as they are with a window manager, run
# without it.
if [ -n "${TK_WINE_UNMANAGED:-}" ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
else
  wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
fi
# The first program after a fresh prefix finishes setting it up; run a
# trivial one so that no test pays for it.
wine cmd /c exit >/dev/null 2>&1 || true

"$@"
