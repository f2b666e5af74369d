#!/usr/bin/env bash
# The group menu on the screen: a click on a group slot opens the members beside the slot, each row
# with its picture; a click on a row starts that member and Escape closes the menu; a member dragged
# onto the desktop leaves the saved group, one released on the menu's frame changes nothing; a long
# group pages under the wheel and Page Down, and a member's character starts it from another page.
source "$(dirname "$0")/lib.sh"
need_magick
# Slot 24 holds a group of 5 members, slot 13 one of 30; every member starts the recorder.
fresh_ring_data groups "Z:${ARG_RECORDER//\//\\}"
scratch=$(mktemp -d)
PROGRAM_PID=
trap 'rm -rf "$scratch"; kill $PROGRAM_PID 2>/dev/null || true' EXIT
export VYR_ARG_RECORD_FILE="Z:${scratch//\//\\}\\record.txt"

BODY="248 250 253"
member_colour() { echo "$((250 - 7 * $2)) $((30 + 5 * $2)) $((100 + 3 * $1))"; }  # slot position

# "left top height rows" of the menu of COUNT members opened from ring slot SLOT: 268 wide, beside
# the slot's square of 48 on the side away from the centre, centred on it and kept on the surface;
# as many rows as fit, 18 at most, else the page strips.
menu_box() {  # slot count
  local sx sy
  read -r sx sy < <(slot_centre "$1")
  awk -v sx="$sx" -v sy="$sy" -v n="$2" -v cx=$CX 'function rnd(v) { return int(v + (v < 0 ? -0.5 : 0.5)) }
    BEGIN { rows = int((1054 - 76) / 38) - 1; if (rows > 18) rows = 18
            h = n > rows ? rows * 38 + 80 : n * 38 + 20
            ix = sx - 24; iy = sy - 24
            if (24 + ix - cx > -2) { x = ix + 48; if (x + 268 > 1280) x = 1280 - 268 } else { x = ix - 268; if (x < 0) x = 0 }
            y = rnd(24 + iy - h / 2); if (y < 0) y = 0; else if (y + h > 1054) y = 1054 - h
            print x, y, h, rows }'
}
# Clicks group slot SLOT of COUNT members and waits for the menu's top cap; X, Y, H and ROWS are
# its box from then on.
open_menu() {  # slot count
  local sx sy
  read -r X Y H ROWS < <(menu_box "$1" "$2")
  PAGES=$(($2 > ROWS))
  read -r sx sy < <(slot_centre "$1")
  xdotool mousemove "$sx" "$sy" click 1
  wait_pixel $((X + 134)) $((Y + 5)) "$BODY" "the menu of slot $1" 10
}
# The middle of the picture in visible row i of the open menu.
row_icon() { echo "$((X + 29)) $((Y + 29 + 30 * PAGES + ($1 - 1) * 38))"; }
wait_menu_closed() { wait_pixel $((X + 134)) $((Y + 5)) "$(pixel ring $((X + 134)) $((Y + 5)))" "$1" 10; }
# Waits for the recorder to report the arguments it was started with.
expect_started() {  # "slot s member p" what
  wait_until 30 test -e "$scratch/record.txt" || fail "$2: nothing was started"
  head -n1 "$scratch/record.txt" | tr -d '\r' | grep -q " $1\$" ||
    fail "$2: the recorder was started as $(head -n1 "$scratch/record.txt")"
  rm -f "$scratch/record.txt"
}
members() { "$WINE_RUN" "$WINEPREFIX" "$INPUT_STORE" members "$1" | tr -d '\r'; }

start_program_bg
wait_for_ring 60
wait_pixel $CX $CY "$CENTRE_COLOUR" "the centre picture" 30
shot ring

# ---- five members beside slot 24 ----
open_menu 24 5
xdotool mousemove 5 5  # off the ring and the menu: nothing magnified or highlighted
sleep 0.5
shot menu
for point in "$((X + 6)) $((Y + 20))" "$((X + 261)) $((Y + H - 20))" "$((X + 134)) $((Y + H - 6))"; do
  read -r x y <<<"$point"
  expect_pixel menu "$x" "$y" "$BODY" "the menu's body inside its box"
done
for point in "$((X - 1)) $((Y + 20))" "$((X + 268)) $((Y + H - 20))" "$((X + 134)) $((Y - 1))" "$((X + 134)) $((Y + H))"; do
  read -r x y <<<"$point"
  expect_pixel menu "$x" "$y" "$(pixel ring "$x" "$y")" "the ring just outside the menu's box"
done
for p in 1 2 3 4 5; do
  read -r x y < <(row_icon $p)
  expect_pixel menu "$x" "$y" "$(member_colour 24 $p)" "member $p in row $p"
done

read -r x y < <(row_icon 3)
xdotool mousemove "$x" "$y" click 1
expect_started "slot 24 member 3" "a click on row 3"
wait_menu_closed "the menu after a choice"

open_menu 24 5
xdotool key Escape
wait_menu_closed "the menu after Escape"

# ---- dragging members out of it ----
open_menu 24 5
sum=$(md5sum <"$data/VYRMenu.cfg")
read -r x y < <(row_icon 2)
drag_pointer "$x" "$y" $((X + 6)) $((Y + H / 2))
sleep 2
[ "$(md5sum <"$data/VYRMenu.cfg")" = "$sum" ] || fail "a member released on the menu's frame changed the item file"
[ "$(members 24 | wc -l)" -eq 5 ] || fail "a member released on the menu's frame left the group"

read -r x y < <(row_icon 2)
drag_pointer "$x" "$y" 1150 950
wait_until 15 eval '[ "$(members 24 | wc -l)" -eq 4 ]' || true
[ "$(members 24 | tr '\n' ,)" = "Member 1,Member 3,Member 4,Member 5," ] ||
  fail "member 2 dragged onto the desktop: the saved group is $(members 24 | tr '\n' ,)"

# ---- thirty members beside slot 13: more than the rows ----
open_menu 13 30
read -r x1 y1 < <(row_icon 1)
read -r xn yn < <(row_icon "$ROWS")
wait_pixel "$x1" "$y1" "$(member_colour 13 1)" "member 1 in the first row" 5
wait_pixel "$xn" "$yn" "$(member_colour 13 "$ROWS")" "member $ROWS in the last row" 5
xdotool mousemove $((X + 150)) $((Y + H / 2))
xdotool click 4  # turned away from the user: later members
wait_pixel "$x1" "$y1" "$(member_colour 13 2)" "member 2 in the first row after the wheel" 5
xdotool click 5
wait_pixel "$x1" "$y1" "$(member_colour 13 1)" "member 1 in the first row after the wheel back" 5
xdotool key Next
wait_pixel "$x1" "$y1" "$(member_colour 13 $((30 - ROWS + 1)))" "the last page's first member after Page Down" 5
wait_pixel "$xn" "$yn" "$(member_colour 13 30)" "member 30 in the last row after Page Down" 5
# Member 12's character "B", while the rows show members 13 to 30.
xdotool key b
expect_started "slot 13 member 12" "the character of a member on another page"
wait_menu_closed "the menu after its character"

close_program 30 || fail "the program ended with an error"
PROGRAM_PID=
echo "ok"
