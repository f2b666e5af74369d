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

# The ring's window. The notification icon's and the group menu's windows bear the same title but
# are not mapped while the ring is up alone.
ring_window() {
  xdotool search --onlyvisible --name '^VYR Zevarev$' 2>/dev/null | head -1
}

# Waits for a visible window of the program with that title and gives it the X focus. Wine maps a
# window a moment after it is listed, and focusing an unmapped one is an X error: try again.
focus_window() {  # title [seconds]
  local title=$1
  wait_until "${2:-60}" eval "[ -n \"\$(xdotool search --onlyvisible --name '^$title\$' 2>/dev/null)\" ]" ||
    fail "no window \"$title\""
  sleep 0.5
  wait_until 15 eval "xdotool windowfocus \"\$(xdotool search --onlyvisible --name '^$title\$' 2>/dev/null | head -n1)\" 2>/dev/null" ||
    fail "the window \"$title\" cannot take the focus"
  sleep 0.5
}
focus_ring() { focus_window 'VYR Zevarev' 15; }

# Waits until the ring's window is on the screen; fails after $1 seconds or when the program
# ended first.
wait_for_ring() {
  local tenths=$(($1 * 10))
  for _ in $(seq "$tenths"); do
    [ -n "$(ring_window)" ] && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before its ring appeared"
    sleep 0.1
  done
  fail "no ring window after $1 seconds"
}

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

# A start with no files of the program: the prefix made, the program's data folder gone; `data` is
# that folder as a Linux path.
remove_program_data() {
  "$WINE_RUN" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1  # the prefix exists before we look into it
  data="$(appdata_dir)/Quenmar/VYR Zevarev"
  rm -rf "$data"
}

# Empties the program's data folder in the prefix ($data) and has the ring store write the test's
# item and settings files into it, with the store's arguments.
fresh_ring_data() {
  remove_program_data
  "$WINE_RUN" "$WINEPREFIX" "$RING_STORE" "$@" | grep -q ok || fail "the item file of the test was not written"
}

# Polls the command until it succeeds; false once $1 seconds have passed (a slow command, such as
# a Wine program, is polled fewer times).
wait_until() {  # SECONDS COMMAND...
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

# ---- the ring on the screen ----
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

# Screenshots go into $scratch as NAME.png and raw NAME.rgb (need_magick first).
source "$(dirname "${BASH_SOURCE[0]}")/../../assets/tools.sh"
shot() { import -window root "$scratch/$1.png" && "${CONVERT[@]}" "$scratch/$1.png" -depth 8 "rgb:$scratch/$1.rgb"; }
# "r g b" of the pixel (x, y) of a screenshot.
pixel() { od -An -tu1 -j $((($3 * 1280 + $2) * 3)) -N3 "$scratch/$1.rgb" | awk '{ print $1, $2, $3 }'; }
expect_pixel() {  # shot x y "r g b" what
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5: pixel ($2, $3) is ($got), not ($4)"
}
# Polls screenshots until `TEST r g b` holds for the pixel; fails after about SECONDS.
wait_for_pixel() {  # x y what seconds test...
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
is_wanted() { [ "$1 $2 $3" = "$WANT" ]; }
wait_pixel() { WANT=$3 wait_for_pixel "$1" "$2" "$4" "$5" is_wanted; }  # x y "r g b" what seconds
dark() { [ "$1" -lt 64 ] && [ "$2" -lt 64 ] && [ "$3" -lt 64 ]; }

# The start of a script that watches the screen: ImageMagick, the prefix, the program's data folder
# $data (emptied), and a $scratch folder that goes at the end with the programs the script started.
begin_screen_test() {
  need_magick
  remove_program_data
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

# Starts the program and waits until the ring shows its centre picture.
start_ring() {
  start_program_bg
  wait_for_ring 60
  wait_pixel $CX $CY "$CENTRE_COLOUR" "the centre picture" 30
}

# The pixels of the square of side 2r + 1 around (x, y) of a screenshot, on one line.
patch() {  # shot x y r
  local row
  for row in $(seq $(($3 - $4)) $(($3 + $4))); do
    od -An -tu1 -v -j $(((row * 1280 + $2 - $4) * 3)) -N $(((2 * $4 + 1) * 3)) "$scratch/$1.rgb"
  done | tr -s ' \n' ' '
}
# True when the two screenshots differ somewhere in the 9 x 9 square around (x, y).
patch_differs() { [ "$(patch "$1" "$3" "$4" 4)" != "$(patch "$2" "$3" "$4" 4)" ]; }

# Presses the left button at (x, y), moves past the drag threshold and releases it at (x2, y2).
drag_pointer() {  # x y x2 y2
  xdotool mousemove "$1" "$2"; sleep 0.3
  xdotool mousedown 1; sleep 0.2
  xdotool mousemove $(($1 + 8)) $(($2 + 8)); sleep 0.2
  xdotool mousemove "$3" "$4"; sleep 0.3
  xdotool mouseup 1; sleep 0.5
}

# ---- drags from another program (DRAG_SOURCE, a 48 x 48 window at (100, 100)) ----
# The pointer to (x, y) in six steps from where it stands.
move_to() {
  local x0 y0 X Y
  eval "$(xdotool getmouselocation --shell)"
  x0=$X y0=$Y
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((x0 + ($1 - x0) * step / 6)) $((y0 + ($2 - y0) * step / 6))
    sleep 0.2
  done
}
# Drags the files from the source through the points and releases at the last; the source writes
# "dropped EFFECT" or "cancelled EFFECT" into the result file (a Linux path) when its drag ends.
drag_files() {  # RESULT "X Y [X Y]..." FILE...
  local result=$1 points=$2 file
  shift 2
  local files=()
  for file in "$@"; do files+=("$(windows_path "$file")"); done
  rm -f "$result"
  "$WINE_RUN" "$WINEPREFIX" "$DRAG_SOURCE" "$(windows_path "$result")" 100 100 "${files[@]}" &
  wait_until 60 xdotool search --name '^drag source$' >/dev/null || fail "the drag source did not start"
  sleep 0.5
  xdotool mousemove 120 120 mousedown 1
  set -- $points
  while [ $# -ge 2 ]; do
    move_to "$1" "$2"
    shift 2
  done
  sleep 0.5
  xdotool mouseup 1
  wait_until 30 test -s "$result" || fail "the drag did not end"
  wait_until 30 sh -c '! xdotool search --name "^drag source\$" >/dev/null' || true
}
# The Windows name of a Linux path, through Wine's drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
