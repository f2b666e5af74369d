#!/usr/bin/env bash
# Launching from the ring: a click on a slot starts its program with the item's arguments, in the
# program's folder, with the item's run style; in active mode (Alt+Space) the slot's letter does
# the same. A slot whose file was deleted shows "Problem with Shortcut" and leaves the item file
# as it was.
source "$(dirname "$0")/lib.sh"
begin_screen_test
win() { winepath -w "$1" 2>/dev/null; }
upper() { tr '[:lower:]' '[:upper:]'; }

# Two copies of the recorder in folders of their own, so that each launch shows whose folder it
# started in; a third program is deleted before the ring starts.
mkdir -p "$scratch/app one" "$scratch/app two" "$scratch/gone"
cp "$ARG_RECORDER" "$scratch/app one/recorder.exe"
cp "$ARG_RECORDER" "$scratch/app two/recorder.exe"
cp "$ARG_RECORDER" "$scratch/gone/gone.exe"
CLICKED_ARGS='one "two  three" C:\dir\' LETTER_ARGS='--letter'
fresh_ring_data \
  5 "$(win "$scratch/app one/recorder.exe")" 1 "$CLICKED_ARGS" \
  7 "$(win "$scratch/app two/recorder.exe")" 2 "$LETTER_ARGS" \
  9 "$(win "$scratch/gone/gone.exe")" 0 ""
rm -rf "$scratch/gone"
gone_slot="$(slot_field kind 9) $(slot_field title 9)"

# Checks the record the recorder left in folder $1: the arguments, the folder and the show command
# (2 minimised, 3 maximised).
expect_launch() {  # folder arguments show what
  local record="$scratch/$1/recorder.txt" line folder show
  wait_until 30 test -s "$record" || fail "$4: the program was not started"
  { read -r line; read -r folder; read -r show; } < <(tr -d '\r' <"$record")
  [ "${line: -$((${#2} + 1))}" = " $2" ] || fail "$4: started with the command line [$line]"
  [ "$(upper <<<"$folder")" = "$(win "$scratch/$1" | upper)" ] || fail "$4: started in [$folder]"
  [ "$show" = "$3" ] || fail "$4: started with show command $show"
}

start_grey_window
start_ring

read -r x y < <(slot_centre 5)
xdotool mousemove "$x" "$y"
sleep 0.5
xdotool click 1
expect_launch "app one" "$CLICKED_ARGS" 2 "a click on slot 5"

# Slot 7's letter is "6".
xdotool mousemove 1200 100
focus_ring
sleep 0.3
xdotool key alt+space
wait_for_pixel 95 775 "the backdrop of active mode" 5 dark
xdotool key 6
expect_launch "app two" "$LETTER_ARGS" 3 "the letter of slot 7"

sum=$(md5sum <"$data/VYRMenu.cfg")
read -r x y < <(slot_centre 9)
xdotool mousemove "$x" "$y"
sleep 0.5
xdotool click 1
focus_window 'Problem with Shortcut' 30
xdotool key Return
wait_until 30 eval '! xdotool search --name "^Problem with Shortcut$" >/dev/null' || fail "the box did not close on Return"
sleep 1
[ "$(md5sum <"$data/VYRMenu.cfg")" = "$sum" ] || fail "the warning changed the item file"

close_program 30 || fail "the program ended with an error"
# Nothing of the warned item is lost at the exit's save either.
[ "$(slot_field kind 9) $(slot_field title 9)" = "$gone_slot" ] || fail "slot 9 changed after the warning"
echo "ok"
