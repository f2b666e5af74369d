#!/usr/bin/env bash
# Checks the committed artwork: every picture present at its size with an alpha
# channel, the centre of BORDER clear, and the sources re-rendering to the same
# pixels (so nobody edits an SVG and forgets to render, or the other way round).
# Exit status 0 when all is well. Works from any folder.
set -uo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/tools.sh"
need_rsvg || { echo "FAIL: cannot re-render without rsvg-convert" >&2; exit 1; }
need_magick || { echo "FAIL: cannot inspect pictures without ImageMagick" >&2; exit 1; }

fail=0
bad() { echo "FAIL: $*" >&2; fail=1; }

SYSICONS=("About" "All Programs Group" "Allow Dragging" "Application" "CPanel" "DVDDrive"
  "DeviceManager" "Directory" "Display" "DocFolder" "Exit" "FavFolder" "File" "FixedDrive"
  "FloppyDrive" "Folder" "Group" "HideVYR" "IEProperty" "Internet" "Library" "Lock Dragging"
  "LockWorkstation" "LogOff" "Mailbox" "Microsoft Office Group" "Minimize" "MonitorOff"
  "MusicFolder" "My Computer" "Network Connection" "Network" "Personal" "PicFolder" "Printer"
  "Problem" "Properties" "RamDrive" "RecycleEmpty" "RecycleFull" "RemDrive" "RemoteDrive"
  "Restart" "Run" "Search" "Setting" "Shortcut" "Shutdown" "Sleep" "Switch" "TrashCheck"
  "TrashEmpty" "TrashFull" "Uninstall" "UnknownDrive" "UserDoc" "UserFolder" "UserIcon"
  "VideoFolder" "WinDrive" "WinGroup" "Workgroup" "Zevarev")
declare -A SKINS=([LOGO]=128x128 [MENUSELECT]=248x38 [MENUMOUSEDOWN]=248x38
  [MENUUPUNSELECT]=248x25 [MENUUPSELECT]=248x25 [MENUDOWNUNSELECT]=248x25 [MENUDOWNSELECT]=248x25
  [MENUSPACE]=248x5 [MENUBODY]=268x38 [MENUTOP]=268x12 [MENUBOTTOM]=268x12 [BORDER]=190x190
  [NODROP]=64x64 [ADDICON]=110x110 [REPLACEICON]=64x64 [DELICON]=640x128 [BACKSELECTCOLOR]=128x128)

FILES=()   # every committed picture, relative to HERE
check_png() {  # FILE SIZE
  local got
  FILES+=("$1")
  [ -f "$HERE/$1" ] || { bad "$1 is missing"; return; }
  got=$("${IDENTIFY[@]}" -format '%m %wx%h %[channels]' "$HERE/$1" 2>/dev/null)
  [ "$got" = "PNG $2 srgba" ] || bad "$1: expected 'PNG $2 srgba' (RGBA), got '$got'"
}
for n in "${SYSICONS[@]}"; do check_png "SysIcons/$n.png" 128x128; done
for n in "${!SKINS[@]}"; do check_png "skins/$n.png" "${SKINS[$n]}"; done

# nothing else may sit beside them: the program loads these folders by name
extra=$(cd "$HERE" && ls SysIcons/* skins/* 2>/dev/null | grep -vxF -f <(printf '%s\n' "${FILES[@]}"))
[ -z "$extra" ] || bad "unexpected files: $extra"

# BORDER is drawn over the centre picture: its 128-pixel centre disc must stay clear
if [ -f "$HERE/skins/BORDER.png" ]; then
  inside=$("${CONVERT[@]}" "$HERE/skins/BORDER.png" -alpha extract \
    \( -size 190x190 xc:black +antialias -fill white -draw 'circle 94.5,94.5 94.5,30.5' \) \
    -compose multiply -composite -format '%[fx:maxima]' info:)
  [ "$inside" = 0 ] || bad "skins/BORDER.png is not transparent inside the centre disc (max alpha $inside)"
fi
# DELICON is shown frame by frame: each of its five frames must show something
if [ -f "$HERE/skins/DELICON.png" ]; then
  for k in 0 1 2 3 4; do
    a=$("${CONVERT[@]}" "$HERE/skins/DELICON.png" -crop 128x128+$((k * 128))+0 -alpha extract -format '%[fx:maxima]' info:)
    [ "$a" != 0 ] || bad "skins/DELICON.png frame $((k + 1)) is empty"
  done
fi

sizes=$("${IDENTIFY[@]}" -format '%w ' "$HERE/VYRZevarev.ico" 2>/dev/null)
[ "$sizes" = "16 24 32 48 256 " ] || bad "VYRZevarev.ico: expected sizes 16 24 32 48 256, got '$sizes'"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# the SVGs are written by make_svg.py: they must be what it writes now
if command -v python3 >/dev/null 2>&1; then
  python3 "$HERE/make_svg.py" "$tmp/svg"
  diff -r "$HERE/svg" "$tmp/svg" >/dev/null || bad "svg/ differs from what make_svg.py writes: run python3 make_svg.py"
else
  echo "note: python3 missing, svg/ not compared with make_svg.py"
fi

# re-render and compare pixels; -fuzz 1% and a few pixels (1 in 2000) of slack
# absorb anti-aliasing differences between renderer versions
render_all "$HERE/svg" "$tmp/out" 2>"$tmp/render.err" || bad "rendering failed: $(cat "$tmp/render.err")"
same() {  # COMMITTED FRESH LABEL
  local ae w h
  ae=$("${COMPARE[@]}" -metric AE -fuzz 1% "$1" "$2" null: 2>&1) || true
  w=$("${IDENTIFY[@]}" -format '%w*%h' "$1" 2>/dev/null | head -c 40)
  [[ $ae =~ ^[0-9]+$ ]] || { bad "$3: cannot compare ($ae)"; return; }
  (( ae <= (w) / 2000 )) || bad "$3: $ae pixels differ from a fresh render: run render.sh"
}
for f in "${FILES[@]}"; do
  [ -f "$HERE/$f" ] && same "$HERE/$f" "$tmp/out/$f" "$f"
done
for k in 0 1 2 3 4; do
  same "$HERE/VYRZevarev.ico[$k]" "$tmp/out/VYRZevarev.ico[$k]" "VYRZevarev.ico frame $k"
done

# every built-in picture the program's code names must ship, and every skin it loads by name
if [ -d "$HERE/../src" ]; then
  while IFS= read -r name; do
    [ -f "$HERE/SysIcons/$name" ] || bad "the code refers to SysIcons\\$name, which does not exist"
  done < <(grep -rhoE '"[A-Za-z0-9 &()_-]+\.png"' "$HERE/../src" | tr -d '"' | sort -u)
  skins=$(grep -hA4 'SkinNames = {' "$HERE/../src/app/reload.cpp" | grep -oE '"[A-Z]+"' | tr -d '"')
  [ -n "$skins" ] || bad "cannot find the skin names in src/app/reload.cpp"
  for name in $skins; do
    [ -n "${SKINS[$name]:-}" ] || bad "the code loads the skin $name, which does not exist"
  done
fi

[ "$fail" = 0 ] && echo "artwork OK: ${#FILES[@]} pictures and the icon"
exit "$fail"
