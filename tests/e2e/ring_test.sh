#!/usr/bin/env bash
# The ring on the screen: each slot's square shows its picture and the centre its picture inside
# the ring; the slot under the pointer is magnified alone; off the ring the resting picture comes
# back; resting on a slot previews it in the centre; a click on a transparent pixel reaches the
# window below; a close request ends the program with status 0 and both files saved.
source "$(dirname "$0")/lib.sh"
need_magick
fresh_ring_data
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; kill "$PROGRAM_PID" "$TARGET_PID" 2>/dev/null || true' EXIT

# The ring of lib.sh, its squares magnified to 64. A point 28 pixels out from slot i's centre:
# outside its normal square, inside its magnified one.
slot_rim() {
  awk -v i="$1" -v n=$SLOTS -v r=$RADIUS -v cx=$CX -v cy=$CY 'function rnd(v) { return int(v + (v < 0 ? -0.5 : 0.5)) }
    function sgn(v) { return v > 0.01 ? 1 : v < -0.01 ? -1 : 0 }
    BEGIN { a = (i - 1) * 360 / n * 3.1415926 / 180
            printf "%d %d\n", rnd(cos(a) * r + cx) + 28 * sgn(cos(a)), rnd(sin(a) * r + cy) + 28 * sgn(sin(a)) }'
}
slot_colour() { echo "$((40 + 5 * $1)) $((250 - 6 * $1)) $((7 * $1))"; }

# Another program's window under the top of the ring: slot 19 and the centre's ring are drawn over
# it, and the ring is clear above slot 19.
"$WINE_RUN" "$WINEPREFIX" "$CLICK_TARGET" 560 20 160 430 'Z:'"$scratch"'/clicked.txt' &
TARGET_PID=$!
sleep 2
shot before
# Off every slot: a pointer left over one by an earlier test would magnify it.
xdotool mousemove 1200 1000
start_program_bg
wait_for_ring 60
wait_pixel $CX $CY "$CENTRE_COLOUR" "the centre picture" 30

shot ring
# RING_SCREENSHOT=file.png keeps this picture of the ring.
if [ -n "${RING_SCREENSHOT:-}" ]; then cp "$scratch/ring.png" "$RING_SCREENSHOT"; fi
for i in $(seq $SLOTS); do
  read -r x y < <(slot_centre "$i")
  if [ "$i" -eq 2 ]; then  # the recycle bin, with the bin's own picture
    [ "$(pixel ring "$x" "$y")" != "$(pixel before "$x" "$y")" ] || fail "no picture in the recycle bin's slot"
  else
    expect_pixel ring "$x" "$y" "$(slot_colour "$i")" "slot $i"
  fi
  read -r x y < <(slot_rim "$i")
  expect_pixel ring "$x" "$y" "$(pixel before "$x" "$y")" "slot $i at rest"
done
ring_band=$(pixel ring $CX $((CY - 95 + 4)))
[ "$ring_band" != "$(pixel before $CX $((CY - 95 + 4)))" ] || fail "no ring picture around the centre"
[ "$ring_band" != "$CENTRE_COLOUR" ] || fail "the centre picture covers its ring"
for point in "5 5" "1275 5" "5 1018" "1275 1018" "200 527" "1100 300"; do
  read -r x y <<<"$point"
  expect_pixel ring "$x" "$y" "$(pixel before "$x" "$y")" "far from the ring"
done

k=7
read -r kx ky < <(slot_centre $k)
xdotool mousemove "$kx" "$ky"
read -r rx ry < <(slot_rim $k)
wait_pixel "$rx" "$ry" "$(slot_colour $k)" "slot $k magnified" 5
shot hover
for n in 6 8; do
  read -r x y < <(slot_rim $n)
  expect_pixel hover "$x" "$y" "$(pixel before "$x" "$y")" "neighbour $n at normal size"
  read -r x y < <(slot_centre $n)
  expect_pixel hover "$x" "$y" "$(slot_colour $n)" "neighbour $n"
done
wait_pixel $CX $CY "$(slot_colour $k)" "the centre previews slot $k after a rest" 5

xdotool mousemove 200 600
wait_pixel "$rx" "$ry" "$(pixel before "$rx" "$ry")" "the resting picture after leaving" 3
wait_pixel $CX $CY "$CENTRE_COLOUR" "the centre's own picture after a rest off the ring" 5

xdotool mousemove 640 80 click 1
wait_until 2 test -e "$scratch/clicked.txt" || fail "a click on a transparent pixel of the ring did not reach the window below"

rm -f "$data/VYRCfg.cfg" "$data/VYRMenu.cfg"
status=0
close_program 30 || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status after the close request"
[ "$(stat -c %s "$data/VYRCfg.cfg" 2>/dev/null || echo 0)" -eq 564 ] || fail "no settings file saved on close"
[ "$(stat -c %s "$data/VYRMenu.cfg" 2>/dev/null || echo 0)" -eq 1338885 ] || fail "no item file saved on close"
echo "ok"
