#!/usr/bin/env bash
# Renders the SVG sources into the committed pictures:
#   SysIcons/*.png, skins/*.png, VYRZevarev.ico and contact-sheet.png.
# Edit make_svg.py, run `python3 make_svg.py`, then this script, then check.sh.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/tools.sh"
need_rsvg
need_magick

start=$(date +%s.%N)
render_all "$HERE/svg" "$HERE"

# --- contact sheet: every picture at 128 and 32 px on a light and a dark ground,
# plus a mock menu and a mock ring to see how the skin parts fit together.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
LIGHT='#EEF1F5'; DARK='#1C2230'
svgf=$tmp/sheet.svg
defs=$tmp/defs; body=$tmp/body
: >"$defs"; : >"$body"

id=0
declare -A ID W H
embed() {  # embed once, remember its id and size
  local f=$1 wh
  wh=$("${IDENTIFY[@]}" -format '%w %h' "$f")
  id=$((id + 1)); ID[$f]=i$id; W[$f]=${wh% *}; H[$f]=${wh#* }
  printf '<image id="i%s" width="%s" height="%s" href="data:image/png;base64,%s"/>\n' \
    "$id" "${W[$f]}" "${H[$f]}" "$(base64 -w0 "$f")" >>"$defs"
}
put() {  # put FILE X Y [WIDTH]: draw at X,Y scaled to WIDTH
  local f=$1 x=$2 y=$3 w=${4:-${W[$1]}}
  printf '<use href="#%s" transform="translate(%s %s) scale(%s)"/>\n' \
    "${ID[$f]}" "$x" "$y" "$(awk -v a="$w" -v b="${W[$f]}" 'BEGIN{printf "%.5f", a/b}')" >>"$body"
}
text() { printf '<text x="%s" y="%s" fill="%s">%s</text>\n' "$1" "$2" "${4:-#222}" "$3" >>"$body"; }
panel() { printf '<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="%s"/>\n' "$@" >>"$body"; }

for f in "$HERE"/SysIcons/*.png "$HERE"/skins/*.png; do embed "$f"; done

cols=5; cw=372; ch=178; x0=16; y=40
text 16 26 "SysIcons: 128 px and 32 px on light and dark" '#111'
i=0
for f in "$HERE"/SysIcons/*.png; do
  x=$((x0 + (i % cols) * cw)); yy=$((y + (i / cols) * ch))
  panel "$x" "$yy" 176 144 "$LIGHT"; panel $((x + 180)) "$yy" 176 144 "$DARK"
  put "$f" $((x + 8)) $((yy + 8)) 128;  put "$f" $((x + 140)) $((yy + 8)) 32
  put "$f" $((x + 188)) $((yy + 8)) 128; put "$f" $((x + 320)) $((yy + 8)) 32
  put "$f" $((x + 140)) $((yy + 48)) 48 ; put "$f" $((x + 316)) $((yy + 48)) 48
  text "$x" $((yy + 160)) "$(basename "$f" .png)"
  i=$((i + 1))
done
y=$((y + ((i + cols - 1) / cols) * ch + 20))

S=$HERE/skins
text 16 "$y" "Skins: natural size, and square ones at 32 px" '#111'; y=$((y + 14))
for name in LOGO BORDER BACKSELECTCOLOR NODROP ADDICON REPLACEICON DELICON; do
  f=$S/$name.png; w=${W[$f]}; h=${H[$f]}
  pw=$((w + 60)); ph=$((h + 16))
  panel 16 "$y" "$pw" "$ph" "$LIGHT"; panel $((24 + pw)) "$y" "$pw" "$ph" "$DARK"
  put "$f" 24 $((y + 8)); put "$f" $((32 + pw)) $((y + 8))
  if [ "$w" = "$h" ]; then put "$f" $((28 + w)) $((y + 8)) 32; put "$f" $((36 + pw + w)) $((y + 8)) 32; fi
  text $((40 + 2 * pw)) $((y + 20)) "$name ${w}x${h}"
  y=$((y + ph + 10))
done

# mock menu in the paging layout with three rows (h_r = 114), as the program lays it out
menu() {  # menu X Y GROUND
  local mx=$1 my=$2 hr=114 r
  panel $((mx - 16)) $((my - 16)) 300 $((hr + 80 + 32)) "$3"
  printf '<use href="#%s" transform="translate(%s %s) scale(1 %s)"/>\n' "${ID[$S/MENUBODY.png]}" "$mx" $((my + 10)) \
    "$(awk -v h=$((hr + 60)) 'BEGIN{printf "%.5f", h/38}')" >>"$body"
  put "$S/MENUTOP.png" "$mx" "$my"; put "$S/MENUBOTTOM.png" "$mx" $((my + 68 + hr))
  put "$S/MENUUPSELECT.png" $((mx + 10)) $((my + 10))
  put "$S/MENUSPACE.png" $((mx + 10)) $((my + 35)); put "$S/MENUSPACE.png" $((mx + 10)) $((my + 40 + hr))
  put "$S/MENUDOWNUNSELECT.png" $((mx + 10)) $((my + 45 + hr))
  text $((mx + 214)) $((my + 28)) PgUp '#000'; text $((mx + 214)) $((my + 63 + hr)) PgDn '#888'
  put "$S/MENUSELECT.png" $((mx + 10)) $((my + 40))
  put "$S/MENUMOUSEDOWN.png" $((mx + 10)) $((my + 78))
  for r in 0 1 2; do
    put "$HERE/SysIcons/$( case $r in 0) echo Folder;; 1) echo Internet;; 2) echo Setting;; esac).png" \
      $((mx + 16)) $((my + 43 + r * 38)) 32
    text $((mx + 56)) $((my + 64 + r * 38)) "Menu entry $((r + 1))" '#000'
  done
}
menu 32 $((y + 16)) "$LIGHT"; menu 352 $((y + 16)) "$DARK"

# mock ring: BORDER around LOGO, highlighted slots at 48 and 64 px
ring() {  # ring X Y GROUND
  local rx=$1 ry=$2
  panel "$rx" "$ry" 420 230 "$3"
  put "$S/BORDER.png" $((rx + 16)) $((ry + 20)); put "$S/LOGO.png" $((rx + 47)) $((ry + 51))
  put "$S/BACKSELECTCOLOR.png" $((rx + 224)) $((ry + 40)) 48; put "$HERE/SysIcons/Folder.png" $((rx + 224)) $((ry + 40)) 48
  put "$HERE/SysIcons/Internet.png" $((rx + 280)) $((ry + 40)) 48; put "$HERE/SysIcons/Shortcut.png" $((rx + 336)) $((ry + 40)) 48
  put "$S/BACKSELECTCOLOR.png" $((rx + 224)) $((ry + 120)) 64; put "$HERE/SysIcons/Mailbox.png" $((rx + 224)) $((ry + 120)) 64
  put "$S/ADDICON.png" $((rx + 300)) $((ry + 128)) 48; put "$S/NODROP.png" $((rx + 356)) $((ry + 128)) 48
}
ring 672 $((y + 16)) "$LIGHT"; ring 1112 $((y + 16)) "$DARK"
y=$((y + 114 + 112 + 40))

{
  printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%s" height="%s" font-family="DejaVu Sans, sans-serif" font-size="13">\n' $((x0 + cols * cw)) "$y"
  printf '<rect width="100%%" height="100%%" fill="#fff"/>\n<defs>\n'
  cat "$defs"; echo '</defs>'; cat "$body"; echo '</svg>'
} >"$svgf"
rsvg-convert -o "$HERE/contact-sheet.png" "$svgf"

echo "rendered in $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN{printf "%.1f", b-a}') s"
