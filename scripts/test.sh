#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs every test: natively against the
# simulated desktop, and the Windows executables under Wine. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh all

cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native

cmake --preset windows >/dev/null
cmake --build --preset windows
status=0
scripts/with-display.sh ctest --preset windows || status=$?
WINEPREFIX="$PWD/build/windows/wineprefix" wineserver -k 2>/dev/null || true
exit $status
