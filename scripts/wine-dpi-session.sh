# Sourced by the Wine scripts: wine_dpi_session DPI sets the screen's DPI
# in the Wine prefix and starts a new Wine session, since a session keeps
# the DPI it started with (a window made after the change would be sized
# at one DPI and measured from other processes at another). Fails when the
# DPI could not be written. Needs $here (the source folder) and a running
# display; nothing else may run under Wine meanwhile.
wine_dpi_session() {
  "$here/scripts/wine-run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || return 1
  wineserver -k >/dev/null 2>&1 || true
  timeout 10 wineserver -w >/dev/null 2>&1 || true
  wineserver -p 2>/dev/null || true
  "$here/scripts/wine-run" cmd /c exit >/dev/null 2>&1 || true
}
