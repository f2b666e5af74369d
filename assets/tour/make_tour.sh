#!/usr/bin/env bash
# Draws the five pages of the first-run tour (240 x 150) and writes them as 16-colour BMP files,
# the form the dialog's picture controls load: bash make_tour.sh
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/../tools.sh"
need_rsvg
need_magick

# The ring in small: a centre disc and eight slots; $1 the highlighted slot (-1: none).
ring() {
  local hi=$1 i x y fill
  printf '<circle cx="70" cy="68" r="22" fill="#6AAEFF" stroke="#1E4FB5" stroke-width="2"/>'
  for i in 0 1 2 3 4 5 6 7; do
    x=$(awk -v i="$i" 'BEGIN{printf "%.0f", 70 + 48 * cos(i * 3.14159 / 4) - 9}')
    y=$(awk -v i="$i" 'BEGIN{printf "%.0f", 68 + 48 * sin(i * 3.14159 / 4) - 9}')
    fill='#FFD870'; [ "$i" = "$hi" ] && fill='#F06A22'
    printf '<rect x="%s" y="%s" width="18" height="18" rx="5" fill="%s" stroke="#C27A0E" stroke-width="2"/>' "$x" "$y" "$fill"
  done
}
page() {  # page N TITLE LINE1 LINE2 EXTRA
  cat >"$tmp/page$1.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="240" height="150" font-family="DejaVu Sans, sans-serif">
<rect width="240" height="150" fill="#F2F5F9"/>
$(ring "${6:--1}")
$5
<text x="132" y="30" font-size="13" font-weight="bold" fill="#1E4FB5">$2</text>
<text x="132" y="52" font-size="10" fill="#343D4C">$3</text>
<text x="132" y="66" font-size="10" fill="#343D4C">$4</text>
<text x="228" y="140" font-size="9" text-anchor="end" fill="#7D8B9E">$(($1 + 1)) / 5</text>
</svg>
SVG
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
page 0 "Welcome" "Your programs on" "a ring of slots." ''
page 1 "Drop files" "Drag files onto" "a slot to add them." '<path d="M112 10 l16 0 l0 14 l-16 0 z" fill="#FFFFFF" stroke="#98A5B7" stroke-width="2"/><path d="M118 28 L122 46" stroke="#21A35A" stroke-width="3"/>' 7
page 2 "Groups" "Click a group to" "open its menu." '<rect x="96" y="84" width="30" height="40" rx="4" fill="#FFFFFF" stroke="#98A5B7" stroke-width="2"/>' 1
page 3 "Keys" "Alt+Space raises" "the ring: 0-9, A-Z." '<rect x="40" y="122" width="60" height="18" rx="4" fill="#343D4C"/><text x="70" y="135" font-size="10" fill="#FFFFFF" text-anchor="middle">Alt+Space</text>'
page 4 "Settings" "Right-click the" "centre for options." '<circle cx="70" cy="68" r="8" fill="#FFFFFF"/>'
for n in 0 1 2 3 4; do
  rsvg-convert -o "$tmp/page$n.png" "$tmp/page$n.svg"
  "${CONVERT[@]}" "$tmp/page$n.png" -background '#F2F5F9' -flatten -colors 16 -type Palette "BMP3:$HERE/page$n.bmp"
done
