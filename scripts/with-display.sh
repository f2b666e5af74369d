#!/usr/bin/env bash
# Runs a command with an X display: the current one when it answers, else a virtual one (Xvfb)
# that lives as long as the command.
set -eu
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
for number in $(seq 90 120); do
  [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "with-display.sh: no X display answers and Xvfb is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
log=$(mktemp)
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$log"' EXIT
export DISPLAY=":$number"
ready=false
for _ in $(seq 50); do
  if xdpyinfo >/dev/null 2>&1; then ready=true; break; fi
  kill -0 $xvfb 2>/dev/null || break
  sleep 0.1
done
if ! $ready; then
  echo "with-display.sh: the virtual display :$number did not start; Xvfb said:" >&2
  cat "$log" >&2
  exit 1
fi
"$@"
