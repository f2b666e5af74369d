#!/usr/bin/env bash
# Using the ring with the pointer and the keys: Alt+Space raises it over a darkened work area with
# the slot letters and Escape lowers it; a click on the centre minimises it to the chosen place
# and a click there brings it back; an item dragged off the ring is removed and saved, one
# released on the ring stays; with auto-hide on, idle seconds fade the ring out and clicks then
# reach the window below.
source "$(dirname "$0")/lib.sh"
begin_screen_test

# The ring of lib.sh; the minimised ring picture is 190 wide, 2 pixels from the edges, the centre
# picture 128 wide, 31 pixels inside it.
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
prepare() {  # minimised-place auto-hide
  fresh_ring_data
  "$WINE_RUN" "$WINEPREFIX" "$INPUT_STORE" settings "$1" "$2" | grep -q ok || fail "the settings file was not written"
}
# Drags slot $1 with the left button and releases it at ($2, $3).
drag_slot() {
  local x y
  read -r x y < <(slot_centre "$1")
  drag_pointer "$x" "$y" "$2" "$3"
}

# ---- shown, active mode, minimised at the bottom right, dragging ----
prepare 8 0
# Another program's grey window well away from the ring, to see the backdrop darken it.
start_grey_window
start_ring
shot shown
[ "$(pixel shown 95 775)" = "$GREY" ] || fail "the grey window is not visible beside the ring"

# Bottom right: the ring picture at (1088, 862), the centre picture at (1119, 893).
xdotool mousemove $CX $CY click 1
wait_pixel 1183 957 "$CENTRE_COLOUR" "the minimised centre picture at the bottom right" 5
shot minimised
read -r x y < <(slot_centre 5)
[ "$(pixel minimised $CX $CY)" = "$(pixel shown 20 20)" ] || fail "the ring's centre is still drawn when minimised"
[ "$(pixel minimised "$x" "$y")" = "$(pixel shown 20 20)" ] || fail "slot 5 is still drawn when minimised"
xdotool mousemove 1183 957 click 1
wait_pixel $CX $CY "$CENTRE_COLOUR" "a click on the minimised picture brings the ring back" 5
wait_pixel "$x" "$y" "$((40 + 25)) $((250 - 30)) 35" "slot 5 back" 5

# Brought back by a click, the ring has the keyboard focus.
xdotool mousemove 1200 100
focus_ring
sleep 0.3
xdotool key alt+space
wait_for_pixel 95 775 "the backdrop darkens the work area" 5 dark
shot active
# Slot 1's letter "0" stands 348 pixels right of the centre, its top 12 pixels above the centre line.
has_white active $((CX + 348 - 12)) $((CY - 12)) 24 26 || fail "no letter beside slot 1 in active mode"
has_white shown $((CX + 348 - 12)) $((CY - 12)) 24 26 && fail "a letter beside slot 1 before active mode"
xdotool key Escape
wait_pixel 95 775 "$GREY" "Escape takes the backdrop away" 5

[ "$(slot_field kind 5)" = 1 ] || fail "slot 5 is no shortcut before the drag"
drag_slot 5 200 560
wait_until 60 eval '[ "$(slot_field kind 5)" = 2 ]' || fail "slot 5 dragged off the ring is not blank in the item file"

read -r x8 y8 < <(slot_centre 8)
sum=$(md5sum <"$data/VYRMenu.cfg")
drag_slot 6 "$x8" "$y8"
sleep 1
[ "$(md5sum <"$data/VYRMenu.cfg")" = "$sum" ] || fail "a drag released on the ring changed the item file"
[ "$(slot_field kind 6)" = 1 ] || fail "slot 6 released on the ring is no shortcut any more"
close_program 30 || fail "the program ended with an error"
PROGRAM_PID=
kill "$TARGET_PID" 2>/dev/null || true

# ---- top left, auto-hide ----
prepare 5 1
# Another program's window right under the ring's centre.
"$WINE_RUN" "$WINEPREFIX" "$CLICK_TARGET" 560 447 160 160 'Z:'"$scratch"'/clicked.txt' &
TARGET_PID=$!
sleep 2
start_program_bg
wait_for_ring 60
# The idle seconds run from the start: a hovered slot holds them off until the click, however
# slowly a loaded machine shows the ring.
read -r x y < <(slot_centre 13)
xdotool mousemove "$x" "$y"
sleep 1
xdotool mousemove $CX $CY click 1
wait_pixel 97 97 "$CENTRE_COLOUR" "the minimised centre picture at the top left" 5
xdotool mousemove 97 97 click 1
last_click=$(date +%s%N)
wait_pixel $CX $CY "$CENTRE_COLOUR" "the ring back from the top left" 5
xdotool mousemove 1200 150
# Seven idle seconds, then 0.8 s of fading; not before.
wait_pixel $CX $CY "$GREY" "the idle ring fades out" 15
idle_ms=$((($(date +%s%N) - last_click) / 1000000))
[ "$idle_ms" -ge 6000 ] || fail "the ring faded out ${idle_ms} ms after the last click, before seven idle seconds"
[ -e "$scratch/clicked.txt" ] && fail "the window below was clicked too early"
xdotool mousemove $CX $CY click 1
wait_until 2 test -e "$scratch/clicked.txt" || fail "a click on the hidden ring did not reach the window below"
close_program 30 || fail "the program ended with an error"
PROGRAM_PID=
echo "ok"
