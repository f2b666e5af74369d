# Finds the renderers; sourced by render.sh and check.sh.
# A `convert` earlier on PATH is not always ImageMagick, so every candidate is
# asked for its version before it is used.

need_rsvg() {
  if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "rsvg-convert is missing (Debian: apt-get install -y librsvg2-bin)" >&2
    return 1
  fi
}

# Sets the arrays CONVERT, IDENTIFY and COMPARE.
need_magick() {
  local c dir
  if command -v magick >/dev/null 2>&1 && magick -version 2>/dev/null | grep -q ImageMagick; then
    CONVERT=(magick); IDENTIFY=(magick identify); COMPARE=(magick compare); return 0
  fi
  for c in $(type -ap convert convert-im6.q16 2>/dev/null); do
    if "$c" -version 2>/dev/null | grep -q ImageMagick; then
      dir=$(dirname "$c")
      CONVERT=("$c")
      IDENTIFY=("$dir/identify"); [ -x "${IDENTIFY[0]}" ] || IDENTIFY=(identify)
      COMPARE=("$dir/compare");   [ -x "${COMPARE[0]}" ] || COMPARE=(compare)
      return 0
    fi
  done
  echo "ImageMagick is missing (Debian: apt-get install -y imagemagick)" >&2
  return 1
}

# Renders every source under $1 (svg/) into $2: SysIcons/*.png, skins/*.png and
# VYRZevarev.ico. Pictures take the size written in their SVG.
render_all() {
  local src=$1 out=$2 f name tmp s
  mkdir -p "$out/SysIcons" "$out/skins"
  for f in "$src"/SysIcons/*.svg "$src"/skins/*.svg; do
    name=$(basename "$f" .svg)
    case $f in */SysIcons/*) rsvg-convert -o "$out/SysIcons/$name.png" "$f" & ;;
                *)          rsvg-convert -o "$out/skins/$name.png" "$f" & ;;
    esac
  done
  wait
  # icon: 16..32 from the simplified mark so they stay crisp, 48 and 256 from LOGO
  tmp=$(mktemp -d)
  for s in 16 24 32; do rsvg-convert -w $s -h $s -o "$tmp/$s.png" "$src/app/logo-small.svg"; done
  for s in 48 256; do rsvg-convert -w $s -h $s -o "$tmp/$s.png" "$src/skins/LOGO.svg"; done
  "${CONVERT[@]}" "$tmp"/16.png "$tmp"/24.png "$tmp"/32.png "$tmp"/48.png "$tmp"/256.png "$out/VYRZevarev.ico"
  rm -rf "$tmp"
}
