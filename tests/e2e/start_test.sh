#!/usr/bin/env bash
# A first start creates the application-data folders and the program ends with status 0.
source "$(dirname "$0")/lib.sh"

"$WINE_RUN" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1  # the prefix exists before we look into it
data="$(appdata_dir)/Quenmar/VYR Zevarev"
rm -rf "$data"

status=0
run_program 120 || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -d "$data" ] || fail "no data folder at $data"
[ -d "$data/VyrIcons" ] || fail "no icon cache folder in $data"
echo "ok: $data"
