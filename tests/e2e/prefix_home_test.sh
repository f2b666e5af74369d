#!/usr/bin/env bash
# The test prefix's user folders (Desktop, Documents, Downloads ...) stay inside the build tree:
# a test that lists the desktop or empties a folder must never reach the developer's own files.
source "$(dirname "$0")/lib.sh"

"$WINE_RUN" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1  # the prefix exists before we look into it
tree=$(cd "$(dirname "$WINEPREFIX")" && pwd -P)
users="$WINEPREFIX/drive_c/users"
[ -d "$users" ] || fail "no user folders in $users"

checked=0
for entry in "$users"/*/* "$users"/*/AppData/*; do
  [ -L "$entry" ] || continue
  target=$(readlink -f "$entry")
  case "$target/" in
    "$tree"/*) checked=$((checked + 1)) ;;
    *) fail "$entry links to $target, outside $tree" ;;
  esac
done
[ -d "$users/$(id -un)/Desktop" ] || fail "no Desktop folder for $(id -un) in $users"
echo "ok: $checked user folders link inside $tree"
