#!/usr/bin/env bash
# Using the ring with the pointer and the keys: Alt+Space raises it over a darkened work area with
# the slot letters and Escape lowers it; a click on the centre minimises it to the chosen place
# and a click there brings it back; an item dragged off the ring is removed and saved, one
# released on the ring stays.
source "$(dirname "$0")/lib.sh"
begin_screen_test

# The minimised ring picture is 190 wide, 2 pixels from the edges, the centre picture 128 wide,
# 31 pixels inside it.

# True when the screenshot has a white pixel in the rectangle.
has_white() {  # shot x y w h
  local row
  for row in $(seq "$3" $(($3 + $5 - 1))); do
    od -An -tu1 -v -j $(((row * 1280 + $2) * 3)) -N $(($4 * 3)) "$scratch/$1.rgb" |
      tr -s ' ' '\n' | awk 'NF' | paste - - - | awk '$1 >= 240 && $2 >= 240 && $3 >= 240 { found = 1 } END { exit !found }' &&
      return 0
  done
  return 1
}
# Drags slot $1 with the left button and releases it at ($2, $3).
drag_slot() {
  local x y
  read -r x y < <(slot_centre "$1")
  xdotool mousemove "$x" "$y"; sleep 0.3
  xdotool mousedown 1; sleep 0.2
  xdotool mousemove $((x + 6)) $((y + 6)); sleep 0.2
  xdotool mousemove "$2" "$3"; sleep 0.3
  xdotool mouseup 1; sleep 0.5
}

# ---- shown, active mode, minimised at the bottom right, dragging ----
write_ring_files 8 0
start_grey_window
start_ring
shot shown
[ "$(pixel shown 95 775)" = "$GREY" ] || fail "the grey window is not visible beside the ring"

# Bottom right: the ring picture at (1088, 862), the centre picture at (1119, 893).
xdotool mousemove $CX $CY click 1
wait_pixel 1183 957 "$CENTRE_COLOUR" "the minimised centre picture at the bottom right" 20
shot minimised
read -r x y < <(slot_centre 5)
[ "$(pixel minimised $CX $CY)" = "$(pixel shown 20 20)" ] || fail "the ring's centre is still drawn when minimised"
[ "$(pixel minimised "$x" "$y")" = "$(pixel shown 20 20)" ] || fail "slot 5 is still drawn when minimised"
xdotool mousemove 1183 957 click 1
wait_pixel $CX $CY "$CENTRE_COLOUR" "a click on the minimised picture brings the ring back" 20
wait_pixel "$x" "$y" "$((40 + 25)) $((250 - 30)) 35" "slot 5 back" 20

ring=$(ring_window)
# Brought back by a click, the ring has the keyboard focus.
xdotool mousemove 1200 100
xdotool windowfocus "$ring"
sleep 0.3
xdotool key alt+space
poll_pixel 95 775 "the backdrop darkens the work area" 20 dark
shot active
# Slot 1's letter "0" stands 348 pixels right of the centre, its top 12 pixels above the centre line.
has_white active $((CX + 348 - 12)) $((CY - 12)) 24 26 || fail "no letter beside slot 1 in active mode"
has_white shown $((CX + 348 - 12)) $((CY - 12)) 24 26 && fail "a letter beside slot 1 before active mode"
xdotool key Escape
wait_pixel 95 775 "$GREY" "Escape takes the backdrop away" 20

[ "$(slot_field kind 5)" = 1 ] || fail "slot 5 is no shortcut before the drag"
drag_slot 5 200 560
for _ in $(seq 20); do [ "$(slot_field kind 5)" = 2 ] && break; sleep 0.3; done
[ "$(slot_field kind 5)" = 2 ] || fail "slot 5 dragged off the ring is not blank in the item file"

read -r x8 y8 < <(slot_centre 8)
sum=$(md5sum <"$data/VYRMenu.cfg")
drag_slot 6 "$x8" "$y8"
sleep 1
[ "$(md5sum <"$data/VYRMenu.cfg")" = "$sum" ] || fail "a drag released on the ring changed the item file"
[ "$(slot_field kind 6)" = 1 ] || fail "slot 6 released on the ring is no shortcut any more"
close_program 30 || fail "the program ended with an error"
PROGRAM_PID=
kill "$TARGET_PID" 2>/dev/null || true
echo "ok"
