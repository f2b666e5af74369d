#!/usr/bin/env bash
# Builds VYRZevarev.exe and starts it under Wine, on the current display or a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows --target VYRZevarev
# A prefix of its own with the person's real home, where their documents are; the tests' prefix
# never sees that home.
prefix="$PWD/build/windows/wineprefix-user"
export VYR_WINE_REAL_HOME=1
# Wine's own helper processes end before the display they draw on goes away.
exec scripts/with-display.sh bash -c '
  status=0
  scripts/wine-run.sh "$1" build/windows/src/VYRZevarev.exe || status=$?
  WINEPREFIX="$1" wineserver -w
  exit $status' run "$prefix"
