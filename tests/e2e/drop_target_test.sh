#!/usr/bin/env bash
# The real drop target under Wine: another program drags scratch files onto a window of the
# platform layer. The target sees the files and the point in its own pixels, the source is told
# "link", leaving calls DragLeave, and the posted work runs after the drag call has returned.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is missing"

scratch=$(mktemp -d)
# The prefix is shared: its server ends before the scratch home it was started with goes.
trap 'kill $(jobs -p) 2>/dev/null || true; WINEPREFIX=$WINEPREFIX wineserver -w 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data
mkdir -p "$HOME" "$XDG_DATA_HOME" "$scratch/files"
echo one >"$scratch/files/one.txt"
echo two >"$scratch/files/two.txt"
win() { echo "Z:${1//\//\\}"; }

"$WINE_RUN" "$WINEPREFIX" "$DROP_PROBE" "$(win "$scratch/probe.log")" 500 400 &
wait_for 60 grep -q ready "$scratch/probe.log" 2>/dev/null || fail "the probe window did not start"

move_to() {  # move_to X Y: the pointer in six steps from where it stands
  local x0 y0
  eval "$(xdotool getmouselocation --shell)"
  x0=$X y0=$Y
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((x0 + ($1 - x0) * step / 6)) $((y0 + ($2 - y0) * step / 6))
    sleep 0.2
  done
}
drag() {  # drag X Y [X Y]...: from the source window at (100, 100) through the points, then release
  rm -f "$scratch/result"
  "$WINE_RUN" "$WINEPREFIX" "$DRAG_SOURCE" "$(win "$scratch/result")" 100 100 \
    "$(win "$scratch/files/one.txt")" "$(win "$scratch/files/two.txt")" &
  wait_for 60 xdotool search --name '^drag source$' >/dev/null || fail "the drag source did not start"
  sleep 0.5
  xdotool mousemove 120 120 mousedown 1
  while [ $# -ge 2 ]; do
    move_to "$1" "$2"
    shift 2
  done
  sleep 0.5
  xdotool mouseup 1
  wait_for 30 test -s "$scratch/result" || fail "the drag did not end"
  wait_for 30 sh -c '! xdotool search --name "^drag source\$" >/dev/null' || true
}
log() { tr -d '\r' <"$scratch/probe.log"; }

# Over the probe and away again: it hears the leave, and the source is told nothing was taken.
drag 550 450 300 700
log | grep -qx 'leave' || fail "no leave: $(log)"
grep -q 'none' "$scratch/result" || fail "a drop away from the probe was told: $(cat "$scratch/result")"

# Onto it: the point in its own pixels, both paths, "link" for the source, and the posted work.
drag 550 450
log | grep -qx 'enter 50 50 files 2 offered 7' || fail "no enter at (50, 50) with two files: $(log)"
log | grep -q '^drop 50 50 files 2' || fail "no drop: $(log)"
log | grep -qxF "path $(win "$scratch/files/one.txt")" || fail "first path missing: $(log)"
tr -d '\r' <"$scratch/result" | grep -qx 'dropped link' || fail "the source was told: $(cat "$scratch/result")"
wait_for 10 sh -c "tr -d '\r' <'$scratch/probe.log' | grep -qx posted" || fail "the posted work did not run"
[ -f "$scratch/files/one.txt" ] || fail "the dropped file left its folder"
wait
echo "ok: $(log | tr '\n' ';')"
