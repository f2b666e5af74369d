#!/usr/bin/env bash
# The program leaves its installation values in the registry and both pairs of files on exit; a
# second start reads those files back; a first-run mark makes the next start forget them.
source "$(dirname "$0")/lib.sh"

"$WINE_RUN" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1  # the prefix exists before we look into it
data="$(appdata_dir)/Quenmar/VYR Zevarev"
key='HKCU\SOFTWARE\VYR Zevarev\System'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

reg() { WINEPREFIX=$WINEPREFIX WINEDEBUG=-all wine reg "$@" 2>/dev/null | tr -d '\r'; }
# The text of one REG_SZ value, empty when it is missing.
reg_value() { reg query "$1" /v "$2" | sed -n "s/^ *$2 *REG_SZ *//p"; }
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
put_at() { printf '%s' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
start_program() {
  local status=0
  run_program 120 || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

rm -rf "$data"
reg delete "$key" /f >/dev/null || true
reg delete "$run_key" /v "VYR Zevarev" /f >/dev/null || true
start_program

cfg="$data/VYRCfg.cfg"
menu="$data/VYRMenu.cfg"
[ "$(stat -c %s "$cfg")" -eq 564 ] || fail "settings file of $(stat -c %s "$cfg") bytes"
[ "$(stat -c %s "$menu")" -eq 1338885 ] || fail "item file of $(stat -c %s "$menu") bytes"
cmp -s "$cfg" "$cfg.bak" || fail "the settings file and its copy differ"
cmp -s "$menu" "$menu.bak" || fail "the item file and its copy differ"
[ "$(byte_at "$cfg" 0)" -eq 48 ] || fail "icon size $(byte_at "$cfg" 0) in a first settings file"

program=$(WINEPREFIX=$WINEPREFIX WINEDEBUG=-all winepath -w "$PROGRAM" 2>/dev/null | tr -d '\r')
app_path=$(reg_value "$key" APP_PATH)
[ "${app_path,,}" = "${program,,}" ] || fail "APP_PATH is '$app_path', not '$program'"
[ "$(reg_value "$key" APP_VER)" = "0.1.0" ] || fail "APP_VER is '$(reg_value "$key" APP_VER)'"
[ "$(reg_value "$key" APP_BUILD)" = "0" ] || fail "APP_BUILD is '$(reg_value "$key" APP_BUILD)'"

# Item 4's title lies at 4114 + 33 * 162 + 4 * 1297 + 272.
put_at "$cfg" 0 ' '  # an icon size of 32
put_at "$menu" 14920 'Editor'
start_program
[ "$(byte_at "$cfg" 0)" -eq 32 ] || fail "the second start did not keep the stored icon size"
[ "$(dd if="$menu" bs=1 skip=14920 count=6 status=none)" = "Editor" ] || fail "the second start did not keep item 4"
cmp -s "$menu" "$menu.bak" || fail "the item file and its copy differ after the second start"
run_entry=$(reg_value "$run_key" "VYR Zevarev")
[ "${run_entry,,}" = "\"${program,,}\"" ] || fail "the log-on entry is '$run_entry'"

reg add "$key" /v FirstRun /t REG_SZ /d 0 /f >/dev/null
printf 'x' >"$data/VyrIcons/old.png"
printf 'x' >"$data/VyrIcons/User Icon.ico"
start_program
[ "$(byte_at "$cfg" 0)" -eq 48 ] || fail "the first-run mark did not bring back the defaults"
[ ! -e "$data/VyrIcons/old.png" ] || fail "a cached picture survived the first-run mark"
[ -e "$data/VyrIcons/User Icon.ico" ] || fail "the user picture went with the first-run mark"
[ "$(reg_value "$key" FirstRun)" = "1" ] || fail "FirstRun is '$(reg_value "$key" FirstRun)'"

reg delete "$run_key" /v "VYR Zevarev" /f >/dev/null || true
echo "ok: $data"
