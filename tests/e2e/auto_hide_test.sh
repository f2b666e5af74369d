#!/usr/bin/env bash
# Auto-hide: the ring minimised to the top left comes back with a click; idle seconds then fade it
# out, and clicks reach the window below.
source "$(dirname "$0")/lib.sh"
begin_screen_test

write_ring_files 5 1
# Another program's window right under the ring's centre.
"$WINE_RUN" "$WINEPREFIX" "$CLICK_TARGET" 560 447 160 160 'Z:'"$scratch"'/clicked.txt' &
TARGET_PID=$!
sleep 2
start_ring
xdotool mousemove $CX $CY click 1
wait_pixel 97 97 "$CENTRE_COLOUR" "the minimised centre picture at the top left" 20
xdotool mousemove 97 97 click 1
wait_pixel $CX $CY "$CENTRE_COLOUR" "the ring back from the top left" 20
xdotool mousemove 1200 150
# Seven idle seconds, then 0.8 s of fading.
wait_pixel $CX $CY "$GREY" "the idle ring fades out" 15
[ -e "$scratch/clicked.txt" ] && fail "the window below was clicked too early"
xdotool mousemove $CX $CY click 1
for _ in $(seq 20); do [ -e "$scratch/clicked.txt" ] && break; sleep 0.1; done
[ -e "$scratch/clicked.txt" ] || fail "a click on the hidden ring did not reach the window below"
close_program 30 || fail "the program ended with an error"
PROGRAM_PID=
echo "ok"
