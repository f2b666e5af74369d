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
one=$scratch/files/one.txt two=$scratch/files/two.txt

"$WINE_RUN" "$WINEPREFIX" "$DROP_PROBE" "$(windows_path "$scratch/probe.log")" 500 400 &
wait_until 60 grep -q ready "$scratch/probe.log" 2>/dev/null || fail "the probe window did not start"

log() { tr -d '\r' <"$scratch/probe.log"; }

# Over the probe and away again: it hears the leave, and the source is told nothing was taken.
drag_files "$scratch/result" "550 450 300 700" "$one" "$two"
log | grep -qx 'leave' || fail "no leave: $(log)"
grep -q 'none' "$scratch/result" || fail "a drop away from the probe was told: $(cat "$scratch/result")"

# Onto it: the point in its own pixels, both paths, "link" for the source, and the posted work.
drag_files "$scratch/result" "550 450" "$one" "$two"
log | grep -qx 'enter 50 50 files 2 offered 7' || fail "no enter at (50, 50) with two files: $(log)"
log | grep -q '^drop 50 50 files 2' || fail "no drop: $(log)"
log | grep -qxF "path $(windows_path "$one")" || fail "first path missing: $(log)"
tr -d '\r' <"$scratch/result" | grep -qx 'dropped link' || fail "the source was told: $(cat "$scratch/result")"
wait_until 10 sh -c "tr -d '\r' <'$scratch/probe.log' | grep -qx posted" || fail "the posted work did not run"
[ -f "$scratch/files/one.txt" ] || fail "the dropped file left its folder"
wait
echo "ok: $(log | tr '\n' ';')"
