#!/usr/bin/env bash
# Drives the embed example in a real X window as a person would (xdotool) and reads its pixels
# back: the program's own square and the gadgets are on screen in one frame, the switch pauses
# the square, the button's callback changes its colour, the radio button hides and shows the
# text box, typing reaches the text box, a new window (F5: the toolkit shut down and started
# again) shows the same panel as the first one did, and Escape ends the program with exit code 0.
# Usage: check_embed.sh EMBED_PROGRAM, from the repository root (the program loads data/gfx),
# on an X display (xvfb-run in CI).
set -euo pipefail
source "$(dirname "$0")/x11_program.sh"
title="brindlecove embedded"
start_program "$title" "$1"

# count COLOUR: how many pixels of the last shot have exactly that colour ("#RRGGBB").
count() {
  convert "$program_work/shot.png" -format %c histogram:info:- |
    awk -v colour="$1" '$0 ~ colour { sub(":", "", $1); print $1; found = 1 } END { if (!found) print 0 }'
}
scene() { region 0 320 640 80 "${1:-shot}"; }  # the band the square glides along
panel() { region 0 0 300 170; }

background="srgb(24,28,40)"
orange="#FF8C00"
teal="#00A0A0"
square=6400  # 80 x 80

both_drawn() {
  [ "$(pixel 600 20)" = "$background" ] && [ "$(count "$orange")" -eq "$square" ] &&
    [ "$(pixel 30 34)" != "$background" ] && [ "$(pixel 60 120)" != "$background" ]
}
xdotool mousemove --window "$program_window" 600 450  # away from the gadgets
wait_until "no frame with the square and the gadgets on the background" both_drawn
first_panel=$(panel)

moves() {
  shot before
  sleep 0.3
  shot
  [ "$(scene before)" != "$(scene)" ]
}
wait_until "the square does not move" moves

click 30 62  # the switch: pause
# Three shots alike: two could straddle a turn of the square.
still() {
  shot first
  sleep 0.3
  shot before
  sleep 0.3
  shot
  [ "$(scene first)" = "$(scene)" ] && [ "$(scene before)" = "$(scene)" ]
}
wait_until "the switch did not pause the square" still

click 74 34  # the button
recoloured() { [ "$(count "$teal")" -eq "$square" ] && [ "$(count "$orange")" -eq 0 ]; }
wait_until "the button's callback did not change the square's colour" recoloured

click 30 86  # the radio button: the text box goes
hidden() { [ "$(pixel 60 120)" = "$background" ]; }
wait_until "the radio button did not hide the text box" hidden
click 30 86
shown() { [ "$(pixel 60 120)" != "$background" ]; }
wait_until "the radio button did not show the text box again" shown

box() { region 24 104 200 40; }
click 120 124  # the text box takes the keys
sleep 0.3
shot
empty=$(box)
xdotool type --window "$program_window" "hi"
typed() { [ "$(box)" != "$empty" ]; }
wait_until "typing did not reach the text box" typed

first_window=$program_window
xdotool mousemove --window "$program_window" 600 450 windowfocus --sync "$program_window" key F5
for _ in $(seq 50); do
  xdotool getwindowname "$first_window" >/dev/null 2>&1 || break
  sleep 0.2
done
find_program_window "$title"
wait_until "no frame with the square and the gadgets in the new window" both_drawn
[ "$(panel)" = "$first_panel" ] || fail "the new window's panel differs from the first one's"

quit_with_escape
echo "embed: square and gadgets in one frame, pause, colour, hide and show, typing, the same" \
  "panel in a new window, Escape ends it with 0"
