#!/usr/bin/env bash
# Files dragged from another program onto the ring: one file on a blank slot becomes its shortcut
# and the source is told "link"; three files make a group named in the input box; a file dropped
# on the recycle bin goes to the (scratch) trash after a Yes, and the source is told "none".
source "$(dirname "$0")/lib.sh"
need_magick

remove_program_data
"$WINE_RUN" "$WINEPREFIX" "$INPUT_STORE" settings 8 0 | grep -q ok || fail "the settings file was not written"
# Wine moves a file into the trash under XDG_DATA_HOME by renaming it: the files live in the
# test prefix's scratch home, on the same file system.
files="$HOME/ring-drop"
trash="$XDG_DATA_HOME/Trash"
forget() { rm -rf "$files" "$trash/files/vyr-binned.txt" "$trash/info/vyr-binned.txt.trashinfo"; }
forget
mkdir -p "$files"
for name in single first second third vyr-binned; do echo "$name" >"$files/$name.txt"; done
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; forget; rm -rf "$scratch"' EXIT

items() { "$WINE_RUN" "$WINEPREFIX" "$INPUT_STORE" items | tr -d '\r'; }
# True when the saved item file holds the slot with this kind, title ("*": any) and link (any case).
slot_is() {  # slot kind title link
  items >"$scratch/items" 2>/dev/null || return 1
  # Through the environment: awk -v would read the backslashes of a Windows path as escapes.
  S=$1 K=$2 T=$3 L=${4,,} awk -F'\t' '$1 == "slot" && $2 == ENVIRON["S"] && $3 == ENVIRON["K"] &&
    (ENVIRON["T"] == "*" || $4 == ENVIRON["T"]) && tolower($5) == ENVIRON["L"] { f = 1 } END { exit !f }' "$scratch/items"
}
links() { awk -F'\t' -v s="$1" '$1 == "member" && $2 == s { print tolower($5) }' "$scratch/items"; }
effect() { tr -d '\r' <"$scratch/result"; }

shot before
start_program_bg
wait_for_ring 120
read -r x2 y2 < <(slot_centre 2)
read -r x9 y9 < <(slot_centre 9)
read -r x10 y10 < <(slot_centre 10)
wait_until 60 eval 'shot ring; patch_differs ring before $x2 $y2 && patch_differs ring before $x9 $y9' ||
  fail "the ring shows no recycle bin or blank slot"

# One file on blank slot 9: its shortcut, and the source may keep its file.
drag_files "$scratch/result" "$x9 $y9" "$files/single.txt"
[ "$(effect)" = "dropped link" ] || fail "the source of a drop on a blank slot was told \"$(effect)\""
wait_until 30 slot_is 9 1 '*' "$(windows_path "$files/single.txt")" ||
  fail "slot 9 after the drop: $(grep -P '^slot\t9\t' "$scratch/items")"

# Three files on blank slot 10: the input box names the new group.
drag_files "$scratch/result" "$x10 $y10" "$files/first.txt" "$files/second.txt" "$files/third.txt"
[ "$(effect)" = "dropped link" ] || fail "the source of a drop of three files was told \"$(effect)\""
focus_window "Add Shortcut Group"
# The box is owned by the ring, which takes no input while it waits: no item menu on a right click.
xdotool mousemove "$x9" "$y9" click 3
! menu_at "$x9" "$y9" 3 >/dev/null || fail "the ring opened its item menu while the input box waited"
focus_window "Add Shortcut Group"
xdotool type --delay 80 "Dropped Trio"
xdotool key Return
wait_until 30 slot_is 10 4 "Dropped Trio" "" || fail "slot 10 after the drop: $(grep -P '^slot\t10\t' "$scratch/items")"
[ "$(links 10)" = "$(for name in first second third; do windows_path "$files/$name.txt"; done | tr 'A-Z' 'a-z')" ] ||
  fail "the group holds: $(links 10 | tr '\n' ' ')"

# A file on the recycle bin, answered Yes: in the trash, and the source told to keep nothing.
drag_files "$scratch/result" "$x2 $y2" "$files/vyr-binned.txt"
[ "$(effect)" = "dropped none" ] || fail "the source of a drop on the recycle bin was told \"$(effect)\""
focus_window "Delete File"
xdotool key y
wait_until 30 test ! -e "$files/vyr-binned.txt" || fail "the file dropped on the recycle bin is still in its folder"
[ -f "$trash/files/vyr-binned.txt" ] || fail "the file dropped on the recycle bin is not in $trash/files"

close_program 60 || fail "the program ended with an error"
echo "ok"
