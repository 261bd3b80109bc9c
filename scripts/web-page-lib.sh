# Sourced by the scripts that drive the game's web page in a browser on a
# virtual X display of their own: starting and ending the display and the
# browser, the page's console lines, presses and screenshots.
#
# The sourcing script sets web_display (e.g. :57) and web_work (a fresh
# temporary folder the functions keep their files in) and calls web_stop
# when it ends (its EXIT trap). Functions that fail print one line on
# stderr and return 1.
#
# What the user's machine is like, set before the display starts or the
# page opens (the defaults are the one setup where the page is drawn at one
# screen pixel per page pixel):
#   web_geometry      the screen, WxH (1280x1024)
#   web_browser       chromium or firefox
#   web_scale         the display scale in percent (100): Chromium's
#                     --force-device-scale-factor, Firefox's devPixelsPerPx
#   web_default_zoom  Chromium's default page zoom in percent (100), the
#                     level Ctrl+0 returns to
#   web_bookmarks     1: Chromium shows its bookmarks bar (0)
#   web_notice        1: Firefox shows its data-sharing notice bar about a
#                     minute after it starts, as on a first start (0)

web_xvfb_pid="" web_chromium_pid=""
web_geometry=1280x1024 web_browser=chromium web_scale=100 web_default_zoom=100 web_bookmarks=0 web_notice=0

web_start_display() {
  Xvfb "$web_display" -screen 0 "${web_geometry}x24" -noreset >"$web_work/xvfb.log" 2>&1 &
  web_xvfb_pid=$!
  local _
  for _ in $(seq 50); do
    DISPLAY="$web_display" xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on $web_display" >&2
  return 1
}

# Opens the page (a file path) with the query given, in a browser window
# at the screen's top-left corner. Chromium: an app window, whose client
# area is the page (page and screen coordinates are the same), or with
# "normal" as the third argument a normal window, whose page starts below
# its tab strip and toolbar (web_toolbar_height pixels, and the bookmarks
# bar's web_bookmarks_height more when it shows). Firefox: always a normal
# window. The fourth argument gives another window size (W,H; 848,600
# when left out), in the display's scaled units. A fresh profile each
# time; the console lines start afresh too.
web_toolbar_height=87 web_bookmarks_height=34
web_open_page() {
  local page="$1" query="$2" size="${4:-848,600}" target
  rm -rf "$web_work/profile"
  mkdir -p "$web_work/profile/Default"
  if [ "$web_browser" = firefox ]; then
    web_firefox_prefs >"$web_work/profile/user.js"
    DISPLAY="$web_display" setsid firefox-esr --new-instance --profile "$web_work/profile" \
      -width "${size%,*}" -height "${size#*,}" "file://$page?$query" >"$web_work/browser.log" 2>&1 &
    web_chromium_pid=$!
    return 0
  fi
  target="--app=file://$page?$query"
  [ "${3:-app}" = normal ] && target="file://$page?$query"
  web_chromium_prefs >"$web_work/profile/Default/Preferences"
  DISPLAY="$web_display" setsid chromium --no-sandbox --test-type --no-first-run \
    --user-data-dir="$web_work/profile" --force-device-scale-factor="$(web_factor "$web_scale")" \
    --window-position=0,0 --window-size="$size" "$target" --enable-logging=stderr --v=0 \
    >"$web_work/browser.log" 2>&1 &
  web_chromium_pid=$!
}

# A percentage as a factor (150 -> 1.5).
web_factor() { awk -v p="$1" 'BEGIN { printf "%g", p / 100 }'; }

# Chromium keeps its default zoom as a level: zoom = 1.2 ^ level.
web_chromium_prefs() {
  awk -v z="$web_default_zoom" -v b="$web_bookmarks" 'BEGIN {
    printf "{\"partition\":{\"default_zoom_level\":{\"x\":%.7f}}", log(z / 100) / log(1.2)
    printf ",\"bookmark_bar\":{\"show_on_all_tabs\":%s}}\n", (b == 1 ? "true" : "false")
  }'
}

# Firefox: the page's console lines on stdout, no first-start pages, the
# display scale, and the data-sharing notice only when asked for.
web_firefox_prefs() {
  echo 'user_pref("devtools.console.stdout.content", true);'
  echo 'user_pref("browser.shell.checkDefaultBrowser", false);'
  echo 'user_pref("browser.startup.homepage_override.mstone", "ignore");'
  echo 'user_pref("browser.aboutwelcome.enabled", false);'
  echo "user_pref(\"layout.css.devPixelsPerPx\", \"$(web_factor "$web_scale")\");"
  [ "$web_notice" = 1 ] || echo 'user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);'
}

# Ends the browser (its whole process group: it started one of its own).
web_close_page() {
  if [ -n "$web_chromium_pid" ]; then
    kill -- "-$web_chromium_pid" 2>/dev/null || true
    wait "$web_chromium_pid" 2>/dev/null || true
  fi
  web_chromium_pid=""
}

web_stop() {
  web_close_page
  if [ -n "$web_xvfb_pid" ]; then
    kill "$web_xvfb_pid" 2>/dev/null || true
    wait "$web_xvfb_pid" 2>/dev/null || true
  fi
  web_xvfb_pid=""
}

# The page's console lines, in order (Chromium logs them on stderr,
# Firefox on stdout, its quotes escaped).
web_lines() {
  sed -n -e 's/.*:INFO:CONSOLE[^"]*"\(tk .*\)", source: .*/\1/p' \
    -e 's/^console\.log: "\(tk .*\)"$/\1/p' "$web_work/browser.log" | sed 's/\\"/"/g'
}

# The first line after line number $1 that matches $2 (an extended regular
# expression), waited for up to $3 seconds, printed as its line number, a
# tab and the line.
web_wait_line() {
  local after="$1" pattern="$2" seconds="$3" end hit
  end=$((SECONDS + seconds))
  while :; do
    hit="$(web_lines | awk -v a="$after" -v p="$pattern" 'NR > a && $0 ~ p { print NR "\t" $0; exit }')"
    if [ -n "$hit" ]; then
      printf '%s\n' "$hit"
      return 0
    fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# The value of key $1 in a line (key=value, space separated).
web_field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
# The name of the screen shown and its truth: the last screen line, and
# the last screen or truth line.
web_screen() { web_lines | grep -E '^tk screen ' | tail -n 1 | sed -n 's/.* name=\([^ ]*\) .*/\1/p'; }
web_truth() { web_lines | grep -E '^tk (screen|truth) ' | tail -n 1 | sed 's/.* truth=//'; }

web_click() { DISPLAY="$web_display" xdotool mousemove "$1" "$2" click 1; }

# The page's 848 x 600 pixels (or $2's WxH), as PNG.
web_shot() { xwd -root -display "$web_display" | convert xwd:- -crop "${2:-848x600}+0+0" +repage "png:$1"; }
