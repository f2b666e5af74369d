#!/usr/bin/env bash
# The item context menu on the ring and the Alt+Space hot key: "Move Up" swaps a shortcut with the
# one before it and saves; "Delete" answered Yes leaves a blank slot and saves; Alt+Space raises
# the ring into active mode over a darkened work area and a second Alt+Space hides it.
source "$(dirname "$0")/lib.sh"
begin_screen_test
fresh_ring_data

# Opens the item menu of slot $1 with a right click and chooses an entry with the keys $2...
choose_from_menu() {
  local slot=$1 x y
  shift
  read -r x y < <(slot_centre "$slot")
  xdotool mousemove "$x" "$y"
  sleep 0.5
  xdotool click 3
  menu_at "$x" "$y" 10 >/dev/null || fail "no menu at slot $slot after a right click"
  xdotool key "$@"
}
# True once the item file holds these kind and title for the slot.
slot_is() { [ "$(slot_field kind "$1")" = "$2" ] && [ "$(slot_field title "$1")" = "$3" ]; }
not_centre() { [ "$1 $2 $3" != "$CENTRE_COLOUR" ]; }

start_grey_window
start_ring
focus_ring

choose_from_menu 8 d
focus_window 'Delete Shortcut' 30
xdotool key y
wait_until 60 slot_is 8 2 "Blank Shortcut" ||
  fail "after Delete slot 8 is of kind $(slot_field kind 8) titled [$(slot_field title 8)]"

# Under Wine without a window manager keys reach the program only while one of its windows is the
# foreground window, as a click on the ring makes it and the question above did not leave it: the
# right click of this move comes before the keys.
focus_ring
choose_from_menu 6 u
wait_until 60 slot_is 5 1 "Slot 6" || fail "after Move Up slot 5 holds [$(slot_field title 5)]"
slot_is 6 1 "Slot 5" || fail "after Move Up slot 6 holds [$(slot_field title 6)]"

xdotool mousemove 1200 100
focus_ring
sleep 0.3
xdotool key alt+space
wait_for_pixel 95 775 "the backdrop of active mode" 5 dark
wait_pixel $CX $CY "$CENTRE_COLOUR" "the ring in active mode" 5
xdotool key alt+space
wait_pixel 95 775 "$GREY" "a second Alt+Space takes the backdrop away" 5
wait_for_pixel $CX $CY "a second Alt+Space hides the ring" 10 not_centre
close_program 30 || fail "the program ended with an error"
echo "ok"
