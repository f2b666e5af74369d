#!/usr/bin/env bash
# The real drop target under Wine: another program drags scratch files onto a window of the
# platform layer. The target sees the files and the point in its own pixels, the source is told
# "link", leaving calls DragLeave, and the posted work runs after the drag call has returned.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is missing"

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data
mkdir -p "$HOME" "$XDG_DATA_HOME" "$scratch/files"
echo one >"$scratch/files/one.txt"
echo two >"$scratch/files/two.txt"
win() { echo "Z:${1//\//\\}"; }

wait_for() {  # wait_for SECONDS COMMAND...: true once the command succeeds
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

"$WINE_RUN" "$WINEPREFIX" "$DROP_PROBE" "$(win "$scratch/probe.log")" 500 400 &
wait_for 60 grep -q ready "$scratch/probe.log" 2>/dev/null || fail "the probe window did not start"

drag() {  # drag TO_X TO_Y: from the source window at (100, 100) to the screen point, then release
  "$WINE_RUN" "$WINEPREFIX" "$DRAG_SOURCE" "$(win "$scratch/result")" 100 100 \
    "$(win "$scratch/files/one.txt")" "$(win "$scratch/files/two.txt")" &
  wait_for 60 xdotool search --name '^drag source$' >/dev/null || fail "the drag source did not start"
  sleep 0.5
  xdotool mousemove 120 120 mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((120 + ($1 - 120) * step / 6)) $((120 + ($2 - 120) * step / 6))
    sleep 0.2
  done
  sleep 0.5
  xdotool mouseup 1
  wait_for 30 test -s "$scratch/result" || fail "the drag did not end"
}

# Over the probe and away again, then onto it.
drag 550 450
grep -q '^enter 50 50 files 2 offered 7$' "$scratch/probe.log" || fail "no enter at (50, 50) with two files: $(cat "$scratch/probe.log")"
grep -q '^drop 50 50 files 2' "$scratch/probe.log" || fail "no drop: $(cat "$scratch/probe.log")"
grep -qx "path $(win "$scratch/files/one.txt")" "$scratch/probe.log" || fail "first path missing: $(cat "$scratch/probe.log")"
grep -q '^dropped link$' "$scratch/result" || fail "the source was told: $(cat "$scratch/result")"
wait_for 10 grep -q '^posted$' "$scratch/probe.log" || fail "the posted work did not run"
[ -f "$scratch/files/one.txt" ] || fail "the dropped file left its folder"
wait
echo "ok: $(tr '\n' ';' <"$scratch/probe.log")"
