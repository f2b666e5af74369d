#!/usr/bin/env bash
# Builds VYRZevarev.exe and starts it under Wine, on the current display or a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows --target VYRZevarev
exec scripts/with-display.sh scripts/wine-run.sh "$PWD/build/windows/wineprefix" build/windows/src/VYRZevarev.exe
