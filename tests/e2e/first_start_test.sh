#!/usr/bin/env bash
# A first start with no files: the tour opens, and "Don't show again" keeps it closed from then on;
# the ring shows a picture in slots 1 to 8; the centre and "My Computer" open their menus of
# built-in commands (opened and closed only: among them are the power and log-off entries); the
# item file saved on close holds the built-in items and the default groups with what they found:
# the accessories, the drives, and a file on the desktop.
source "$(dirname "$0")/lib.sh"
need_magick

remove_program_data
desktop="$WINEPREFIX/drive_c/users/$(id -un)/Desktop"
note="$desktop/vyr-first-start-note.txt"
echo "a file on the desktop" >"$note"
scratch=$(mktemp -d)
PROGRAM_PID=
trap 'rm -rf "$scratch" "$note"; kill $PROGRAM_PID 2>/dev/null || true' EXIT

shot before
start_program_bg
wait_for_ring 120

# ---- the tour ----
tour=""
wait_until 60 eval 'tour=$(xdotool search --name "^VYR Zevarev Getting Started$" 2>/dev/null | head -n1) && [ -n "$tour" ]' ||
  fail "no tour at a first start without settings"
# Its client area is its template's 176 x 128 dialog units.
eval "$(xdotool getwindowgeometry --shell "$tour")"
at_unit() { echo $((X + $1 * WIDTH / 176)) $((Y + $2 * HEIGHT / 128)); }
read -r box_x box_y < <(at_unit 12 115)
# Clicked only once drawn: an earlier click can be lost.
wait_until 30 eval 'shot tour; patch_differs tour before $box_x $box_y' || fail "the tour is not drawn"
sleep 1
shot tour
xdotool mousemove --sync $(at_unit 30 115) click 1  # "Don't show again"
wait_until 10 eval 'shot ticked; patch_differs ticked tour $box_x $box_y' || fail "\"Don't show again\" was not ticked"
xdotool mousemove --sync $(at_unit 156 115) click 1  # Cancel
wait_until 30 sh -c '! xdotool search --name "^VYR Zevarev Getting Started\$" >/dev/null' || fail "the tour did not close"
# Read from the file's bytes, not through the program's own decoder: the page is at offset 556.
page() { od -An -td2 -j556 -N2 "$data/VYRCfg.cfg" 2>/dev/null | tr -d ' '; }
wait_until 30 eval '[ "$(page)" = -1 ]' || fail "the settings file holds page $(page) after \"Don't show again\", not -1"

# ---- the ring ----
xdotool mousemove 200 1000
# Each of slots 1..8 shows a picture, and not the blank slot's one that slot 9 shows.
missing() {
  local slot x y blank
  shot ring
  read -r x y < <(slot_centre 9)
  blank=$(patch ring "$x" "$y" 4)
  for slot in 1 2 3 4 5 6 7 8; do
    read -r x y < <(slot_centre $slot)
    patch_differs ring before "$x" "$y" && [ "$(patch ring "$x" "$y" 4)" != "$blank" ] || { echo "$slot"; return 0; }
  done
  return 1
}
wait_until 30 eval '! missing >/dev/null' || fail "no picture in slot $(missing)"
# FIRST_START_SCREENSHOT=file.png keeps the ring of this start.
if [ -n "${FIRST_START_SCREENSHOT:-}" ]; then
  "${CONVERT[@]}" "$scratch/ring.png" -crop 680x680+300+187 +repage -resize 480x480 "$FIRST_START_SCREENSHOT"
fi

# A menu of n rows: 38 pixels a row and 20 of frame, 268 wide. Inside its last row it covers what
# was there, a few pixels under its foot it does not: so it holds exactly n rows.
expect_menu() {  # what left top rows
  local what=$1 left=$2 top=$3 rows=$4 x=$(($2 + 134))
  local last=$((top + 10 + rows * 38 - 19)) foot=$((top + rows * 38 + 20 + 6))
  wait_until 15 eval 'shot menu; patch_differs menu ring $x $last' || fail "no $what menu with a row $rows"
  patch_differs menu ring "$x" "$foot" && fail "the $what menu reaches below row $rows"
  patch_differs menu ring "$x" $((top + 10 + 19)) || fail "the $what menu has no first row"
  xdotool key Escape
  wait_until 15 eval 'shot menu; ! patch_differs menu ring $x $last' || fail "Escape left the $what menu open"
}
# The centre's menu stands 72 pixels right of the centre, centred on it.
xdotool mousemove $CX $CY click 3
expect_menu centre $((CX + 72)) $((CY - (16 * 38 + 20) / 2)) 16
# "My Computer" in slot 1: its menu right of its square, centred on it.
read -r x y < <(slot_centre 1)
xdotool mousemove "$x" "$y" click 3
expect_menu "My Computer" $((x + 24)) $((y - (14 * 38 + 20) / 2)) 14

close_program 60 || fail "the program ended with an error"
PROGRAM_PID=

# ---- what the first start saved ----
"$WINE_RUN" "$WINEPREFIX" "$INPUT_STORE" items | tr -d '\r' >"$scratch/items" || fail "no item file: $(cat "$scratch/items")"
slot_line() { awk -F'\t' -v s="$1" '$1 == "slot" && $2 == s { print $3 "|" $4 }' "$scratch/items"; }
links() { awk -F'\t' -v s="$1" '$1 == "member" && $2 == s { print $5 }' "$scratch/items"; }
while IFS='|' read -r slot kind title; do
  got=$(slot_line "$slot")
  [ "${got%%|*}" = "$kind" ] || fail "slot $slot is \"$got\", not of kind $kind"
  [ -z "$title" ] || [ "${got#*|}" = "$title" ] || fail "slot $slot is \"$got\", not titled \"$title\""
done <<'TABLE'
1|10|My Computer
2|9|
3|6|All Programs Group
4|4|System Folders & Drives Group
5|4|Accessories Group
6|4|Microsoft Office Suite Group
7|1|Internet
8|1|Check Email
TABLE
links 5 | grep -qiE '\\notepad\.exe$' || fail "no notepad in the accessories"
links 4 | grep -qixE 'C:\\?' || fail "no drive C: in the system folders"
links 4 | grep -qixE 'Z:\\?' || fail "no drive Z: in the system folders"
links 3 | grep -qiF "\\$(basename "$note")" || fail "the desktop's file is not in All Programs"
echo "ok"
