#!/usr/bin/env bash
# Drives the real demo in a real X window as a person would, with xdotool: the canvas is green
# with the cursor at the mouse, a click inside the window leaves it running, and Escape ends the program
# with exit code 0. Needs an X server (the test run starts Xvfb); without one it is skipped.
set -euo pipefail
demo=$1
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
unset SDL_VIDEODRIVER

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
"$demo" 2>"$work/stderr" &
pid=$!
wid=$(timeout 20 xdotool search --sync --name "Gadget Toolkit Demo" | head -n 1)
xdotool mousemove --window "$wid" 700 500

pixel() { convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:; }
green="srgb(100,200,100)"
# The window may show before its first frame; wait for a frame that has caught up with the pointer.
for _ in $(seq 50); do
  xwd -id "$wid" -silent | convert xwd:- "$work/shot.png"
  [ "$(pixel 20 580)" = "$green" ] && [ "$(pixel 701 501)" != "$green" ] && break
  sleep 0.2
done
corner=$(pixel 20 580)
[ "$corner" = "$green" ] || { echo "canvas corner is $corner, not the clear colour"; exit 1; }
[ "$(pixel 701 501)" != "$green" ] || { echo "no cursor drawn at the pointer"; exit 1; }

xdotool mousemove --window "$wid" 150 150 click 1  # into the window: text for one frame
sleep 0.2
kill -0 "$pid" || { echo "the demo ended after a click"; exit 1; }

# Held, as a person holds it: the loop polls whether Escape is down once per frame.
xdotool windowfocus --sync "$wid" keydown Escape
sleep 0.3
xdotool keyup Escape
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { echo "Escape did not end the demo"; exit 1; }
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status, not 0"; cat "$work/stderr"; exit 1; }
[ ! -s "$work/stderr" ] || { echo "unexpected output on stderr:"; cat "$work/stderr"; exit 1; }
echo "real window: green canvas, cursor at the pointer, a click, Escape ends with 0"
