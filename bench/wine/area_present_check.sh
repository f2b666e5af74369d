#!/usr/bin/env bash
# Whether presenting only the changed rectangle leaves the same pixels on the screen as presenting
# the whole surface: screenshots of both from area_present_timing, compared pixel by pixel.
# Usage, after a `windows` build: scripts/with-display.sh bash bench/wine/area_present_check.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/windows
export WINE_RUN=$root/scripts/wine-run.sh WINEPREFIX=$build/wineprefix PROGRAM=$build/bench/wine/area_present_timing.exe
source "$root/tests/e2e/lib.sh"
source "$root/assets/tools.sh"
need_magick
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; kill "${PROGRAM_PID:-}" 2>/dev/null || true' EXIT
"$WINE_RUN" "$WINEPREFIX" "$PROGRAM" check >"$scratch/out.txt" &
PROGRAM_PID=$!
for step in "area" "whole"; do
  for _ in $(seq 600); do grep -q "^$step presented" "$scratch/out.txt" && break; sleep 0.1; done
  grep -q "^$step presented" "$scratch/out.txt" || fail "the program never presented the $step frame"
  sleep 1
  import -window root "$scratch/$step.png"
done
wait "$PROGRAM_PID" || true
different=$("${COMPARE[@]}" -metric AE "$scratch/area.png" "$scratch/whole.png" null: 2>&1 || true)
# The surface has the work area's size; its middle square shows, the one at (40, 40) must not.
size=$("${IDENTIFY[@]}" -format '%w %h' "$scratch/whole.png")
read -r w h <<<"$size"
colour() { "${CONVERT[@]}" "$scratch/area.png" -format "%[pixel:p{$1,$2}]" info:; }
echo "pixels that differ between the area present and the whole present: $different"
echo "area present: inside square $(colour $((w / 2)) $((h / 2))), outside square $(colour 90 90)"
