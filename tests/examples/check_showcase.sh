#!/usr/bin/env bash
# The showcase example in a real window, driven as a person would: the radio group lets one of
# three be on and its label follows; the Count button stays pressed while held and counts once;
# dragging either slider's knob moves it and changes its label, a press on the track pages, the
# wheel steps; Reset acts on the release over it, and not when released elsewhere; typing reaches
# the text input; a tooltip shows after the pointer rests on a gadget and goes when it leaves, the
# left window's over the right window; holding Escape ends the program with exit code 0.
# The last shot, with a tooltip showing, is the README's picture: it must match docs/showcase.png
# pixel for pixel, or, given PICTURE, is written there instead.
# Usage: check_showcase.sh PROGRAM [PICTURE], from the repository root, on an X display.
set -euo pipefail
source "$(dirname "$0")/x11_program.sh"
picture=${2:-}
start_program showcase "$1"

background="srgb(24,30,40)"
panel="srgb(64,84,112)"
tip_box="srgb(8,10,14)"
pause() { sleep 0.3; }  # many frames at 60 a second: what was sent has been taken
to() { xdotool mousemove --window "$program_window" "$1" "$2"; }
# drag X1 Y1 X2 Y2: the left button pressed at the first point, released at the second. Each
# step gets frames of its own: a frame sees only where the pointer is by then, so a move in the
# frame of the release would still drag the knob.
drag() {
  to "$1" "$2"
  pause
  xdotool mousedown 1
  pause
  to "$3" "$4"
  pause
  xdotool mouseup 1
  pause
}
# still: a shot once the frames stopped changing, for checks that something did not happen.
still() {
  pause
  shot
}

first_frame() { [ "$(pixel 4 4)" = "$background" ] && [ "$(pixel 20 340)" = "$panel" ]; }
to 320 350  # between the windows, over no gadget
wait_until "no frame with the two panels on the clear colour" first_frame

# The radio group: boxes at x 344, y 48 (Small), 72 (Medium, on at the start) and 96 (Large).
box() { region 344 "$1" 13 13; }
size_label() { region 480 76 120 16; }  # clear of the radio buttons' tooltips
off=$(box 48)
on=$(box 72)
[ "$off" != "$on" ] || fail "Medium, on, is drawn as Small, off"
size0=$(size_label)
click 350 102
large_only() { [ "$(box 96)" = "$on" ] && [ "$(box 72)" = "$off" ] && [ "$(box 48)" = "$off" ]; }
wait_until "a click on Large did not turn it on and Medium off" large_only
[ "$(size_label)" != "$size0" ] || fail "the size label did not follow the radio group"
size_large=$(size_label)
click 350 102
still
large_only && [ "$(size_label)" = "$size_large" ] ||
  fail "a second click on Large, in its group, turned it off"
click 350 78
medium_again() { [ "$(box 72)" = "$on" ] && [ "$(box 96)" = "$off" ] && [ "$(size_label)" = "$size0" ]; }
wait_until "a click on Medium did not bring back the first picture and label" medium_again

# Count (344, 152, 120 x 24) has holdPressed: the pressed frame stays while the button is held.
count_button() { region 344 152 120 24; }
presses() { region 480 156 120 16; }
to 404 164
still
over=$(count_button)
presses0=$(presses)
xdotool mousedown 1
still
[ "$(count_button)" != "$over" ] || fail "Count does not stay pressed while held"
held_presses=$(presses)
[ "$held_presses" != "$presses0" ] || fail "a press on Count did not count"
xdotool mouseup 1
released() { [ "$(count_button)" = "$over" ]; }
wait_until "Count did not come back up on the release" released
[ "$(presses)" = "$held_presses" ] || fail "the release counted again"

# The horizontal slider: track (32, 88, 200 x 8), knob 12 x 20 at x 126 for 50 of 0 to 100.
volume() { region 32 48 120 16; }
track_band() { region 24 76 220 32; }
volume0=$(volume)
band0=$(track_band)
knob_colour=$(pixel 132 92)
drag 132 92 260 92  # past the right end: 100
at_right() { [ "$(pixel 226 92)" = "$knob_colour" ] && [ "$(pixel 132 92)" != "$knob_colour" ]; }
wait_until "dragging the knob to the right did not put it at the end" at_right
[ "$(volume)" != "$volume0" ] || fail "dragging the knob did not change the volume label"
volume_max=$(volume)

# Reset (32, 296, 120 x 24) acts on the release: not while held, not when released elsewhere.
reset_button() { region 32 296 120 24; }
to 92 308
still
reset_over=$(reset_button)
xdotool mousedown 1
still
[ "$(reset_button)" != "$reset_over" ] || fail "Reset does not stay pressed while held"
[ "$(volume)" = "$volume_max" ] || fail "Reset acted on the press"
to 92 250
pause
xdotool mouseup 1
still
[ "$(volume)" = "$volume_max" ] || fail "Reset acted on a release away from it"
to 92 308
pause
xdotool mousedown 1
pause
xdotool mouseup 1
reset_done() { [ "$(volume)" = "$volume0" ] && [ "$(track_band)" = "$band0" ]; }
wait_until "a press and release on Reset did not put the slider back to 50" reset_done

# A press on the track pages by a tenth towards the pointer; the wheel moves one step.
click 40 92
paged() { [ "$(volume)" != "$volume0" ] && [ "$(track_band)" != "$band0" ]; }
wait_until "a press on the track left of the knob did not page" paged
click 200 92
wait_until "a page back to the right did not give 50 again" reset_done
to 180 92
pause
xdotool click 4
stepped() { [ "$(volume)" != "$volume0" ]; }
wait_until "a wheel step up over the slider did not change it" stepped
xdotool click 5
wait_until "a wheel step down did not give 50 again" reset_done

# The vertical slider: track (272, 56, 8 x 200), knob 20 x 12 at y 150 for 5 of 0 to 10.
level() { region 32 128 120 16; }
level0=$(level)
level_knob=$(pixel 276 156)
drag 276 156 276 20  # above the top: 10
at_top() { [ "$(pixel 276 62)" = "$level_knob" ] && [ "$(pixel 276 156)" != "$level_knob" ]; }
wait_until "dragging the vertical knob up did not put it at the top" at_top
[ "$(level)" != "$level0" ] || fail "dragging the vertical knob did not change the level label"

# The text input (344, 200, 264 x 128) takes the keys once clicked.
field() { region 344 200 264 40; }
click 470 300
still
empty=$(field)
xdotool type --window "$program_window" "Hello, gadgets!"
typed() { [ "$(field)" != "$empty" ]; }
wait_until "typing did not reach the text input" typed

# Tooltips: the text input's below and right of the resting pointer, and gone once it leaves.
to 320 350
still
tip_shows() { [ "$(pixel "$1" "$2")" = "$tip_box" ]; }
! tip_shows 487 285 || fail "a tooltip shows with the pointer over no gadget"
to 470 260
wait_until "no tooltip after the pointer rested on the text input" tip_shows 487 285
to 320 350
tip_gone() { ! tip_shows 487 285; }
wait_until "the tooltip stayed after the pointer left the text input" tip_gone

# The README's picture: Large chosen, the volume dragged up, and the volume slider's tooltip, which
# opens over the right window.
click 350 102
drag 132 92 188 92
wait_until "no tooltip over the right window after resting on the volume slider" tip_shows 340 119
still  # the picture: nothing moves any more
if [ -n "$picture" ]; then
  convert "$program_work/shot.png" -strip -define png:exclude-chunks=date,time "PNG24:$picture"
  echo "showcase: picture written to $picture"
else
  differing=$(compare -metric AE "$program_work/shot.png" docs/showcase.png null: 2>&1) ||
    fail "the last shot differs from docs/showcase.png in $differing pixels: make it again" \
      "(README, Regenerating files)"
fi

quit_with_escape
echo "showcase: radio group, held and released buttons, both sliders (drag, page, wheel), typing," \
  "tooltips, the README's picture, Escape ends it with 0"
