# Shared by the end-to-end scripts: run the program in the test prefix and find its files.
set -euo pipefail
# Every Wine call below runs with the test prefix's scratch home, as wine-run.sh does.
source "$(dirname "$WINE_RUN")/wine-env.sh"
wine_env "$WINEPREFIX"

# Runs the program and waits for it to end; fails after $1 seconds.
run_program() {
  local seconds=$1
  timeout "$seconds" "$WINE_RUN" "$WINEPREFIX" "$PROGRAM"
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
