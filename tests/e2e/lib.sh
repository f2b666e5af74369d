# Shared by the end-to-end scripts: run the program in the test prefix and find its files.
set -euo pipefail
# Every Wine call below runs with the test prefix's scratch home, as wine-run.sh does.
source "$(dirname "$WINE_RUN")/wine-env.sh"
wine_env "$WINEPREFIX"

# Starts the program in the background: PROGRAM_PID is its Wine process.
start_program_bg() {
  "$WINE_RUN" "$WINEPREFIX" "$PROGRAM" &
  PROGRAM_PID=$!
}

# Waits until the ring's window is on the screen; fails after $1 seconds or when the program
# ended first.
wait_for_ring() {
  local tenths=$(($1 * 10))
  for _ in $(seq "$tenths"); do
    xdotool search --name '^VYR Zevarev$' >/dev/null 2>&1 && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before its ring appeared"
    sleep 0.1
  done
  fail "no ring window after $1 seconds"
}

# The ring's window; the notification icon's hidden form carries the same caption.
ring_window() { xdotool search --onlyvisible --name '^VYR Zevarev$' | head -1; }

# Asks the program to close, as taskkill without /F does (a close message to its windows), and
# returns its exit status; fails when it has not ended after $1 seconds.
close_program() {
  local seconds=$1 status=0
  WINEPREFIX=$WINEPREFIX WINEDEBUG=-all wine taskkill /IM "$(basename "$PROGRAM")" >/dev/null 2>&1 ||
    fail "taskkill found no window of the program"
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end within $seconds seconds of the close request"
  wait "$PROGRAM_PID" || status=$?
  return $status
}

# Runs the program until its ring is up, then closes it; its exit status. Fails after $1 seconds.
run_program() {
  local seconds=$1
  start_program_bg
  wait_for_ring "$seconds"
  close_program "$seconds"
}

# The user's application-data folder inside the prefix, as a Linux path.
appdata_dir() {
  local windows
  windows=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
  winepath -u "$windows" 2>/dev/null
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls until the command succeeds; false after $1 seconds.
wait_for() {  # wait_for SECONDS COMMAND...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The pop-up menu that opened at the pointer (x, y), its top-left corner there; fails after $3
# seconds. A window given as $4 does not count.
menu_at() {  # x y seconds [window]
  local deadline=$((SECONDS + $3)) window
  while [ "$SECONDS" -lt "$deadline" ]; do
    for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      [ "$window" = "${4:-}" ] && continue
      eval "$(xdotool getwindowgeometry --shell "$window")"
      [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ] && echo "$window" && return 0
    done
    sleep 0.1
  done
  return 1
}

# A field ("kind" or "title") of a ring slot as the item file on disk holds it.
slot_field() { "$WINE_RUN" "$WINEPREFIX" "$INPUT_STORE" "$1" "$2" | tr -d '\r'; }

# ---- The screen, for the scripts that source assets/tools.sh and set $scratch ----
# Under Wine on a 1280 x 1024 display the full-screen client area is 1280 x 1035 and the caption
# 19 pixels high: a 1280 x 1054 surface whose centre is (640, 527). The default ring: 24 slots on
# a radius of 300, squares of 48, magnified 64.
CX=640 CY=527 RADIUS=300 SLOTS=24
CENTRE_COLOUR="0 0 255"
# "x y" of slot i's centre.
slot_centre() {
  awk -v i="$1" -v n=$SLOTS -v r=$RADIUS -v cx=$CX -v cy=$CY 'function rnd(v) { return int(v + (v < 0 ? -0.5 : 0.5)) }
    BEGIN { a = (i - 1) * 360 / n * 3.1415926 / 180; printf "%d %d\n", rnd(cos(a) * r + cx), rnd(sin(a) * r + cy) }'
}
shot() { import -window root "$scratch/$1.png" && "${CONVERT[@]}" "$scratch/$1.png" -depth 8 "rgb:$scratch/$1.rgb"; }
# "r g b" of the pixel (x, y) of a screenshot.
pixel() { od -An -tu1 -j $((($3 * 1280 + $2) * 3)) -N3 "$scratch/$1.rgb" | awk '{ print $1, $2, $3 }'; }
# Polls screenshots until `test r g b` holds for the pixel; fails after about $4 seconds.
poll_pixel() {  # x y what seconds test...
  local x=$1 y=$2 what=$3 seconds=$4
  shift 4
  for _ in $(seq $((seconds * 5))); do
    shot poll
    # shellcheck disable=SC2046
    "$@" $(pixel poll "$x" "$y") && return 0
    sleep 0.2
  done
  fail "$what: pixel ($x, $y) is ($(pixel poll "$x" "$y"))"
}
is() { [ "$1 $2 $3" = "$WANT" ]; }
wait_pixel() { WANT=$3 poll_pixel "$1" "$2" "$4" "$5" is; }  # x y "r g b" what seconds
dark() { [ "$1" -lt 64 ] && [ "$2" -lt 64 ] && [ "$3" -lt 64 ]; }

# The start of a script that watches the screen: ImageMagick, the prefix, the program's data folder
# $data, and a $scratch folder that goes at the end with the programs the script started.
begin_screen_test() {
  source "$(dirname "${BASH_SOURCE[0]}")/../../assets/tools.sh"
  need_magick
  "$WINE_RUN" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1  # the prefix exists before we look into it
  data="$(appdata_dir)/Quenmar/VYR Zevarev"
  scratch=$(mktemp -d)
  PROGRAM_PID= TARGET_PID=
  trap 'rm -rf "$scratch"; kill $PROGRAM_PID $TARGET_PID 2>/dev/null || true' EXIT
}

# Another program's grey window at (20, 700), away from the ring, whose pixel (95, 775) shows the
# backdrop of active mode; TARGET_PID is its process.
GREY="128 128 128"
start_grey_window() {
  "$WINE_RUN" "$WINEPREFIX" "$CLICK_TARGET" 20 700 150 150 'Z:'"$scratch"'/unused.txt' &
  TARGET_PID=$!
  sleep 2
}

# The ring's item file (ring_store.cpp) and a settings file with the minimised ring's place and
# auto-hide, both new.
write_ring_files() {  # position auto-hide
  rm -rf "$data"
  "$WINE_RUN" "$WINEPREFIX" "$RING_STORE" | grep -q ok || fail "the item file of the test was not written"
  "$WINE_RUN" "$WINEPREFIX" "$INPUT_STORE" settings "$1" "$2" | grep -q ok || fail "the settings file was not written"
}
# Starts the program and waits until the ring shows its centre picture.
start_ring() {
  start_program_bg
  wait_for_ring 60
  wait_pixel $CX $CY "$CENTRE_COLOUR" "the centre picture" 30
}
