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

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
