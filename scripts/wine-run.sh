#!/usr/bin/env bash
# Runs a Windows program under Wine in a 32-bit prefix, creating the prefix once.
# Usage: wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -eu
prefix=$1
shift
export WINEPREFIX=$prefix WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installers while the prefix is created.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/system.reg" ]; then
      wineboot -i >/dev/null 2>&1 || true
      wineserver -w
    fi
  ) 9>"$prefix.lock"
fi
exec wine "$@"
