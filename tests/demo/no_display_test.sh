#!/usr/bin/env bash
# Started where there is no display, the demo says so in one line and ends with exit code 1.
set -uo pipefail
demo=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$demo" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || { echo "exit code $status, not 1"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "not one line: $err"; exit 1; }
printf '%s\n' "$err" | grep -qi "display" || { echo "does not say why: $err"; exit 1; }
echo "no display: \"$err\", exit code 1"
