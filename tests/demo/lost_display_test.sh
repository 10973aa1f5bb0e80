#!/usr/bin/env bash
# The display server goes away under the running demo: Xlib says so in a line and the demo ends
# with exit code 1 at once, rather than spinning for ever in its exit handlers on the dead
# connection. Needs Xvfb and xdotool; exit code 77 (skipped) without them.
set -uo pipefail
demo=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

n=300
while [ -e "/tmp/.X$n-lock" ] || grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix; do n=$((n + 1)); done
work=$(mktemp -d)
xvfb_pid=
demo_pid=
trap 'kill $demo_pid $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT

Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=":$n" "$demo" 2>"$work/stderr" &
demo_pid=$!
DISPLAY=":$n" timeout 20 xdotool search --sync --name "Gadget Toolkit Demo" >/dev/null ||
  { echo "no demo window within 20 s"; exit 1; }

kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
timeout 10 tail --pid="$demo_pid" -f /dev/null ||
  { echo "the demo still runs 10 s after its display went away: $(cat "$work/stderr")"; exit 1; }
status=0
wait "$demo_pid" || status=$?
demo_pid=
[ "$status" -eq 1 ] || { echo "exit code $status, not 1: $(cat "$work/stderr")"; exit 1; }
echo "display gone: the demo ended with exit code 1: $(cat "$work/stderr")"
