#!/usr/bin/env bash
# Runs a Windows program under Wine in a 32-bit prefix, creating the prefix once.
# Usage: wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -eu
source "$(dirname "$0")/wine-env.sh"
prefix=$1
shift
wine_env "$prefix"
# The home the prefix was made with; its user folders link into that home for good.
mark="$prefix/.vyr-home"
if [ ! -f "$prefix/system.reg" ] || [ "$(cat "$mark" 2>/dev/null)" != "$HOME" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/system.reg" ] || [ "$(cat "$mark" 2>/dev/null)" != "$HOME" ]; then
      # A prefix made under another home (an older build tree) would still reach it: start over.
      if [ -e "$prefix" ]; then
        wineserver -k 2>/dev/null || true
        rm -rf "$prefix"
      fi
      wineboot -i >/dev/null 2>&1 || true
      wineserver -w
      printf '%s' "$HOME" >"$mark"
    fi
  ) 9>"$prefix.lock"
fi
exec wine "$@"
