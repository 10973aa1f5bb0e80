#!/usr/bin/env bash
# The settings example in a real window, resized by the display's own tools to three sizes. At
# each size the program reports where its layouts put the gadgets, and the check holds them to it:
# every gadget inside its panel and the window, rows aligned, nothing overlapping. The pixels must
# agree: panels, buttons and values are drawn where the report says, and presses there reach them
# (a difficulty, the checkbox, a slider's track). Then the keyboard alone works every gadget,
# edits the name, shows the focus ring and presses OK, which prints what was chosen. The shot at the first size is the README's picture: it must match
# docs/settings.png pixel for pixel, or, given PICTURE, is written there instead.
# Usage: check_settings.sh PROGRAM [PICTURE], from the repository root, on an X display.
set -euo pipefail
source "$(dirname "$0")/x11_program.sh"
picture=${2:-}
report=$program_work/report
start_program settings "$1" --print-layout >"$report"
xdotool windowmove --sync "$program_window" 0 0  # the largest size stays on the screen

# The dark theme's window fill (the screen and the panels) and title bar.
screen="srgb(30,33,41)"
panel="$screen"
title_bar="srgb(42,47,58)"
pause() { sleep 0.3; }
to() { xdotool mousemove --window "$program_window" "$1" "$2"; }

# The last layout that the program reported, for a canvas of WIDTH x HEIGHT: "name x y w h" lines.
layout_for() {
  awk -v size="layout $1 $2" '$0 == size { keep = 1; n = 0; delete lines; next }
    keep && $0 == "end" { keep = 0; done = 1; out = ""; for (i = 1; i <= n; i++) out = out lines[i] "\n"; last = out; next }
    keep { lines[++n] = $0 }
    END { if (done) printf "%s", last; else exit 1 }' "$report"
}
rect() { awk -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 } END { exit !found }' \
  <<<"$layout"; }
# centre NAME: the middle of the gadget, in whole pixels.
centre() { rect "$1" | awk '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'; }

# inside INNER OUTER [TOP]: the inner gadget lies within the outer one, TOP pixels below its top.
inside() {
  local top=${3:-0}
  read -r ix iy iw ih < <(rect "$1")
  read -r ox oy ow oh < <(rect "$2")
  awk -v ix="$ix" -v iy="$iy" -v iw="$iw" -v ih="$ih" -v ox="$ox" -v oy="$oy" -v ow="$ow" \
    -v oh="$oh" -v top="$top" \
    'BEGIN { exit !(ix >= ox && iy >= oy + top && ix + iw <= ox + ow && iy + ih <= oy + oh) }' ||
    fail "$size_name: $1 ($ix $iy $iw $ih) is not inside $2 ($ox $oy $ow $oh)"
}
apart() {
  read -r ax ay aw ah < <(rect "$1")
  read -r bx by bw bh < <(rect "$2")
  awk -v ax="$ax" -v ay="$ay" -v aw="$aw" -v ah="$ah" -v bx="$bx" -v by="$by" -v bw="$bw" \
    -v bh="$bh" 'BEGIN { exit !(ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay) }' ||
    fail "$size_name: $1 and $2 overlap"
}
# level A B: the two gadgets share their middle line across (a row's items are centred).
level() {
  local a b
  a=$(centre "$1" | cut -d ' ' -f 2)
  b=$(centre "$2" | cut -d ' ' -f 2)
  [ "$a" -eq "$b" ] || fail "$size_name: $1 (middle at y $a) and $2 (at y $b) are not aligned"
}
# left_of A B: A ends before B begins, on the same row.
left_of() {
  read -r ax _ aw _ < <(rect "$1")
  read -r bx _ _ _ < <(rect "$2")
  awk -v a="$((ax + aw))" -v b="$bx" 'BEGIN { exit !(a <= b) }' ||
    fail "$size_name: $1 does not end before $2 begins"
  level "$1" "$2"
}

check_geometry() {
  local window="window 0 0 $1 $2"
  layout=$(printf '%s\n%s\n' "$window" "$layout")
  for gadget in audio game cancel ok; do inside "$gadget" window; done
  for gadget in volume volume-value music music-value output; do inside "$gadget" audio 22; done
  for gadget in easy normal hard fullscreen player-name; do inside "$gadget" game 22; done
  apart audio game
  left_of volume volume-value
  left_of music music-value
  left_of easy normal
  left_of normal hard
  left_of cancel ok
  apart volume music
  apart music output
  apart easy fullscreen
  apart fullscreen player-name
}

# The pixels where the report puts things: the clear colour of the screen, each panel's title bar
# and fill, and a button where a button is said to be.
check_pixels() {
  read -r x y w h < <(rect audio)
  [ "$(pixel $((x + 4)) $((y + 10)))" = "$title_bar" ] || fail "$size_name: no title bar at audio"
  [ "$(pixel $((x + w - 4)) $((y + h - 4)))" = "$panel" ] || fail "$size_name: audio's corner"
  read -r x y w h < <(rect game)
  [ "$(pixel $((x + 4)) $((y + h - 4)))" = "$panel" ] || fail "$size_name: game's corner"
  [ "$(pixel $(($1 - 3)) 3)" = "$screen" ] || fail "$size_name: no screen at the top right"
  read -r x y < <(centre ok)
  [ "$(pixel "$x" "$y")" != "$screen" ] || fail "$size_name: nothing drawn where OK should be"
}

# press_changes NAME WHAT [DX]: a click on the gadget, DX from its left (its middle by default),
# changes what its rectangle shows once the pointer has left it again.
press_changes() {
  read -r x y w h < <(rect "$1")
  local before dx=${3:-$((w / 2))}
  shot
  before=$(region "$x" "$y" "$w" "$h")
  to "$((x + dx))" "$((y + h / 2))"
  pause
  xdotool click 1
  pause
  to 2 2
  changed() { [ "$(region "$x" "$y" "$w" "$h")" != "$before" ]; }
  wait_until "$size_name: a click on $1 did not change it ($2)" changed
}

# At each size another difficulty, so that each click turns one on.
sizes=("640 480 easy" "900 560 hard" "480 420 easy")
for size in "${sizes[@]}"; do
  read -r width height difficulty <<<"$size"
  size_name="${width}x$height"
  xdotool windowsize "$program_window" "$width" "$height"
  laid_out() { layout_for "$width" "$height" >/dev/null; }
  for _ in $(seq 50); do laid_out && break || sleep 0.2; done
  laid_out || fail "no layout reported for $size_name"
  layout=$(layout_for "$width" "$height")
  check_geometry "$width" "$height"
  to 2 2  # over no gadget: no hover, no tooltip
  drawn() { read -r w h < <(convert "$program_work/shot.png" -format '%w %h\n' info:) &&
    [ "$w" = "$width" ] && [ "$h" = "$height" ] && [ "$(pixel 3 3)" = "$screen" ]; }
  wait_until "$size_name: the window was not drawn at its new size" drawn
  pause
  shot
  check_pixels "$width"
  if [ "$size_name" = 640x480 ] && [ -n "$picture" ]; then
    convert "$program_work/shot.png" -strip -define png:exclude-chunks=date,time "PNG24:$picture"
    echo "settings: picture written to $picture"
  elif [ "$size_name" = 640x480 ]; then
    differing=$(compare -metric AE "$program_work/shot.png" docs/settings.png null: 2>&1) ||
      fail "the first shot differs from docs/settings.png in $differing pixels: make it again" \
        "(README, Regenerating files)"
  fi
  press_changes fullscreen "the checkbox" 6  # on the box: the row beyond the caption is not it
  press_changes "$difficulty" "a difficulty"
  read -r x y w h < <(rect volume-value)
  value_before=$(region "$x" "$y" "$w" "$h")
  read -r sx sy sw sh < <(rect volume)
  to "$((sx + 2))" "$((sy + sh / 2))"
  pause
  xdotool click 1
  value_moved() { [ "$(region "$x" "$y" "$w" "$h")" != "$value_before" ]; }
  wait_until "$size_name: a click on the volume track did not change its value" value_moved
done

# From here on the keyboard alone, through the display's own key events (XTEST), as a person
# types: Tab walks the gadgets in the order they were made, and the keys work each one. A press
# on no gadget first takes the focus from the slider pressed last.
click 2 2
xdotool windowfocus --sync "$program_window"
keys() { xdotool key --delay 80 "$@"; pause; }
keys Tab Home Right Right Right Right Right  # volume: 0, then five steps
keys Tab Prior                                # music: a page up, 60 -> 70
keys Tab Right                                # the difficulty after Easy
keys Tab space                                # fullscreen, checked three times, off again
keys Tab ctrl+a                               # the name, all of it selected
xdotool type --delay 60 "Ada King"
pause
# In the middle: after "Ada", a word typed, selected with Ctrl+Shift+Left and cut; a Backspace
# joins the rest again, the word is pasted at the end, and an undo takes back what was typed last.
keys Home ctrl+Right
xdotool type --delay 60 " Byron"
keys ctrl+shift+Left ctrl+x BackSpace End space ctrl+v
xdotool type --delay 60 "X"
keys ctrl+z
# Left held down: the display's auto-repeat walks the caret back to the start.
xdotool keydown Left
sleep 2
xdotool keyup Left
xdotool type --delay 60 "X"
pause
# The focus ring shows only now that the keyboard is in use: Tab to Cancel draws it around it.
keys Tab
read -r x y w h < <(rect cancel)
ring() { shot && [ "$(pixel "$((x - 2))" "$((y + h / 2))")" = "srgb(108,156,255)" ]; }
wait_until "no focus ring around Cancel after Tab reached it" ring
keys Tab shift+Tab shift+Tab  # OK, back to Cancel, back to the name
keys Return                    # not the field's: the window's default button, OK
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "Enter did not press OK"
wait "$program_pid" || fail "the program ended with a failure: $(cat "$program_work/stderr")"
program_pid=
expect() { grep -qx "$1" "$report" || fail "$2: $(tail -n 5 "$report")"; }
expect "volume 5" "Home and five steps right did not leave the volume at 5"
expect "music 70" "Page Up did not raise the music by a tenth"
expect "difficulty Normal" "Right did not choose the difficulty after Easy"
expect "fullscreen 0" "Space did not uncheck fullscreen"
expect "name XAda King Byron" \
  "the name was not edited in the middle, cut, pasted, undone and typed into at its start"

# Once more with a pad alone: a virtual pad that the program plugs in as SDL's own, driven by
# lines written to a FIFO, pulled out and plugged in again on the way. The first press focuses
# the first gadget; the D-pad walks the screen and works the sliders and the difficulty; A
# checks the box and opens the on-screen keyboard, where the D-pad and A type a new name; B
# closes it, and A presses OK.
pad_fifo=$program_work/pad
mkfifo "$pad_fifo"
start_program settings env BRINDLECOVE_VIRTUAL_PAD="$pad_fifo" \
  SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1 "$1" >"$report"
exec 3>"$pad_fifo"
pad() {
  local button
  for button in "$@"; do
    echo "press $button" >&3
    sleep 0.08
    echo "release $button" >&3
    sleep 0.12
  done
}
pad south left left left    # the volume, focused by the first press: 80 -> 77
pad down right right        # the music: 60 -> 62
echo detach >&3
sleep 0.3
echo attach >&3
sleep 0.5
pad down right              # the difficulty after Normal
pad down south              # fullscreen on
pad down south              # the name: the on-screen keyboard, its first key focused
pad right right right right right right right right right right  # to Backspace
pad south south south south south south                          # "Player" gone
pad down south              # "p"
pad down left left left left left left left left south          # "a"
pad right right south                                           # "d"
pad east                    # the keyboard closes; the focus is back on the name
pad down right              # Cancel, then OK
echo "press south" >&3      # the program ends on it: no release follows into a closed FIFO
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the pad did not press OK"
exec 3>&-
wait "$program_pid" || fail "the program ended with a failure: $(cat "$program_work/stderr")"
program_pid=
expect "volume 77" "three presses left did not lower the volume by 3"
expect "music 62" "two presses right did not raise the music by 2"
expect "difficulty Hard" "the pad did not choose the difficulty after Normal"
expect "fullscreen 1" "A did not check fullscreen"
expect "name pad" "the on-screen keyboard did not type the name"
echo "settings: three sizes laid out inside their panels, aligned, not overlapping; clicks reach" \
  "the checkbox, a difficulty and a slider at each; then the keyboard alone sets each gadget," \
  "edits the name in the middle with cut, paste, undo and a held key, shows the ring and" \
  "presses OK; then a pad alone, pulled out and plugged in again, does it all, the name typed" \
  "on the on-screen keyboard"
