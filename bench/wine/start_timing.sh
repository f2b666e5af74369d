#!/usr/bin/env bash
# Start-up under Wine, a full store (36 slots, 500 group members with a picture file each) against
# an empty one in alternating runs: milliseconds from the process's creation to the ring's first
# present and to the members' pictures decoded, from the program's own trace (VYR_START_TRACE).
# Then, with the full store: the resident memory of the program beside hello_window (the same
# imports, nothing else), and the installer and common-dialog libraries in the list of loaded
# modules (WINEDEBUG=+loaddll). Prints the runs and their medians.
# Usage, after a `windows` build: scripts/with-display.sh bash bench/wine/start_timing.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/windows
export WINE_RUN=$root/scripts/wine-run.sh WINEPREFIX=$build/wineprefix PROGRAM=$build/src/VYRZevarev.exe
source "$root/tests/e2e/lib.sh"
runs=${1:-7}
store=$build/bench/wine/start_store.exe
hello=$build/bench/wine/hello_window.exe
"$WINE_RUN" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1  # the prefix exists before we look into it
pictures=$(winepath -w "$root/assets/SysIcons")
data="$(appdata_dir)/Quenmar/VYR Zevarev"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; kill "${PROGRAM_PID:-}" "${HELLO_PID:-}" 2>/dev/null || true' EXIT
trace=$scratch/trace.txt
export VYR_START_TRACE
VYR_START_TRACE=$(winepath -w "$trace")

wait_for_trace() {
  for _ in $(seq 1200); do
    grep -q "^$1 " "$trace" 2>/dev/null && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before its trace said $1"
    sleep 0.1
  done
  fail "the trace never said $1"
}
traced() { awk -v step="$1" '$1 == step { printf "%.0f\n", $2 }' "$trace"; }
write_store() {
  rm -rf "$data"
  "$WINE_RUN" "$WINEPREFIX" "$store" "$1" "$pictures" | grep -q ok || fail "the $1 store was not written"
}
# The resident memory in kB of the Wine process of this prefix running the named program.
resident_kb() {
  local pid
  for pid in $(pgrep -f "$1"); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"
    return 0
  done
  echo "?"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

for kind in full empty; do : >"$scratch/$kind.present"; : >"$scratch/$kind.decoded"; done
for run in $(seq "$runs"); do
  for kind in full empty; do
    write_store "$kind"
    rm -f "$trace"
    start_program_bg
    wait_for_trace members-decoded
    traced first-present >>"$scratch/$kind.present"
    traced members-decoded >>"$scratch/$kind.decoded"
    close_program 60 || fail "the program ended with status $?"
    echo "run $run $kind: first present $(tail -1 "$scratch/$kind.present") ms, members decoded $(tail -1 "$scratch/$kind.decoded") ms"
  done
done
for kind in full empty; do
  echo "median $kind: first present $(median <"$scratch/$kind.present") ms, members decoded $(median <"$scratch/$kind.decoded") ms"
done

# Memory and modules with the full store, settled for two seconds after its start.
write_store full
rm -f "$trace"
WINEDEBUG=+loaddll start_program_bg 2>"$scratch/modules.txt"
wait_for_trace members-decoded
sleep 2
echo "resident memory, full store: $(resident_kb 'VYRZevarev\.exe') kB"
for library in msi.dll comdlg32.dll; do
  if grep -qi "\\\\$library\"" "$scratch/modules.txt"; then echo "$library: loaded at start"; else echo "$library: not loaded"; fi
done
close_program 60 || fail "the program ended with status $?"
"$WINE_RUN" "$WINEPREFIX" "$hello" &
HELLO_PID=$!
for _ in $(seq 300); do xdotool search --name '^Hello window$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 2
echo "resident memory, hello_window: $(resident_kb 'hello_window\.exe') kB"
WINEPREFIX=$WINEPREFIX WINEDEBUG=-all wine taskkill /IM hello_window.exe >/dev/null 2>&1 || true
wait "$HELLO_PID" 2>/dev/null || true
