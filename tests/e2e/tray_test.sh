#!/usr/bin/env bash
# The notification icon: it shows in the system tray, a right click on it opens its menu, and
# "Exit" from that menu ends the program with status 0, both files saved, and the icon gone.
source "$(dirname "$0")/lib.sh"

remove_program_data
# Settings without the tour, which would take the foreground and close a menu opening under it;
# no item file, so that one after Exit shows the program saved it.
"$WINE_RUN" "$WINEPREFIX" "$INPUT_STORE" settings 8 0 | grep -q ok || fail "the settings file was not written"
touch -d '1 hour ago' "$data/VYRCfg.cfg"
trap 'kill "$PROGRAM_PID" 2>/dev/null || true' EXIT

start_program_bg
wait_for_ring 120

# Without a window manager the shell's tray is a window of its own; icons are squares of its
# height from its left edge, ours the only one.
tray=""
wait_until 10 eval 'tray=$(xdotool search --onlyvisible --name "^Wine System Tray\$" 2>/dev/null | head -n1) && [ -n "$tray" ]' ||
  fail "no system tray window with the program's icon"
eval "$(xdotool getwindowgeometry --shell "$tray")"
px=$((X + HEIGHT / 2)) py=$((Y + HEIGHT / 2))
# The menu opens with its top-left corner at the pointer; "&Exit" is its last entry. A click
# that reaches the tray before the icon is in place goes nowhere: click again.
menu=""
for _ in 1 2 3; do
  xdotool mousemove --sync "$px" "$py"
  xdotool click 3
  menu=$(menu_at "$px" "$py" 10 "$tray") && break
done
[ -n "$menu" ] || fail "no menu at the icon after a right click"
eval "$(xdotool getwindowgeometry --shell "$menu")"
xdotool mousemove --sync $((X + 30)) $((Y + HEIGHT - 10))
xdotool click 1

status=0
for _ in $(seq 300); do
  kill -0 "$PROGRAM_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end after Exit in the tray menu"
wait "$PROGRAM_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -n "$(find "$data/VYRCfg.cfg" -newermt '-10 minutes')" ] || fail "the settings file was not saved at Exit"
[ -s "$data/VYRMenu.cfg" ] || fail "no item file after Exit"
# The tray hides its window when it holds no icon, and goes when the shell ends.
wait_until 30 eval '[ -z "$(xdotool search --onlyvisible --name "^Wine System Tray\$" 2>/dev/null)" ]' ||
  fail "the tray still shows after Exit"
echo "tray: ok"
