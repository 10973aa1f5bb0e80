#!/usr/bin/env bash
# The inventory example in a real window, driven by pointer and keyboard as a person would. The
# program reports where its gadgets are and what the user did, one line each; the check holds the
# report and the pixels to each other. In order: a row of the 10,000-item list is chosen; the wheel
# and a drag of the list's thumb scroll it; typing filters it; the category dropdown at the bottom
# edge opens upwards inside the window, closes on a press outside and on Escape, and a choice from
# it refills the list; Discard asks in a modal dialog, behind which no press, wheel or typing
# reaches the list or the filter; Cancel keeps the item and OK throws it away; the second tab's
# long form scrolls by wheel and thumb. The first shot is the README's picture: it must match
# docs/inventory.png pixel for pixel, or, given PICTURE, is written there instead.
# Usage: check_inventory.sh PROGRAM [PICTURE], from the repository root, on an X display.
set -euo pipefail
source "$(dirname "$0")/x11_program.sh"
picture=${2:-}
report=$program_work/report
start_program inventory "$1" --print-layout >"$report"
xdotool windowmove --sync "$program_window" 0 0

screen="srgb(24,30,40)"
pause() { sleep 0.3; }
to() { xdotool mousemove --window "$program_window" "$1" "$2"; }
# reported LINE: the program has printed that exact line.
reported() { grep -qxF "$1" "$report"; }
# expect LINE DESCRIPTION: waits for the line, up to 10 s.
expect() {
  local _
  for _ in $(seq 50); do reported "$1" && return 0; sleep 0.2; done
  fail "$2: no \"$1\" in the report: $(tail -n 5 "$report")"
}
# lines: how many lines the program has printed, to look only at what comes after.
lines() { wc -l <"$report"; }
since() { tail -n "+$(($1 + 1))" "$report"; }
# expect_since MARK PATTERN DESCRIPTION: a line matching the pattern after the mark.
expect_since() {
  local _
  for _ in $(seq 50); do since "$1" | grep -qE "$2" && return 0; sleep 0.2; done
  fail "$3: nothing like \"$2\" in the report: $(since "$1" | tail -n 5)"
}
rect() { awk -v name="$1" '$1 == name { r = $2 " " $3 " " $4 " " $5 } END { if (r == "") exit 1; print r }' "$report"; }
centre() { rect "$1" | awk '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'; }

for _ in $(seq 50); do grep -qx end "$report" && break || sleep 0.2; done
grep -qx "layout 800 600" "$report" || fail "no layout reported for 800 x 600"
expect "items 10000" "the list was not filled"
row=$(awk '$1 == "row" { v = $2 } END { print v }' "$report")
read -r lx ly lw lh < <(rect list)
read -r bx by bw bh < <(rect list-bar)

# The first frame, with nothing under the pointer.
to 790 2
pause
drawn() { [ "$(pixel 3 3)" = "$screen" ]; }
wait_until "the window was not drawn" drawn
sleep 0.5
shot
if [ -n "$picture" ]; then
  convert "$program_work/shot.png" -strip -define png:exclude-chunks=date,time "PNG24:$picture"
  echo "inventory: picture written to $picture"
else
  differing=$(compare -metric AE "$program_work/shot.png" docs/inventory.png null: 2>&1) ||
    fail "the first shot differs from docs/inventory.png in $differing pixels: make it again" \
      "(README, Regenerating files)"
fi

# A row by pointer: the third.
click "$((lx + 40))" "$((ly + row * 2 + row / 2))"
expect_since 0 '^select 2 ' "a click on the third row did not select it"

# The wheel over the list scrolls it by steps; a drag of the thumb to the middle takes it there.
mark=$(lines)
to "$((lx + 40))" "$((ly + lh / 2))"
pause
for _ in 1 2 3; do xdotool click 5; done
expect_since "$mark" '^list-scroll [1-9]' "the wheel did not scroll the list"
mark=$(lines)
xdotool mousemove --window "$program_window" "$((bx + bw / 2))" "$((by + 2))" mousedown 1
pause
for step in 1 2 3 4; do to "$((bx + bw / 2))" "$((by + 2 + bh * step / 8))"; sleep 0.1; done
pause
xdotool mouseup 1
expect_since "$mark" '^list-scroll [0-9]{5,}' "dragging the thumb half way did not scroll far"
offset=$(since "$mark" | awk '$1 == "list-scroll" { v = $2 } END { print v }')
max=$((10000 * row - lh))
[ "$offset" -gt $((max * 3 / 10)) ] && [ "$offset" -lt $((max * 7 / 10)) ] ||
  fail "the thumb dragged to the middle scrolled to $offset of $max"

# Typing filters the list.
read -r x y < <(centre filter)
click "$x" "$y"
pause
mark=$(lines)
xdotool type --window "$program_window" --delay 50 "cursed ring"
expect_since "$mark" '^items [1-9][0-9]{0,3}$' "typing in the filter did not filter the list"
filtered=$(since "$mark" | awk '$1 == "items" { v = $2 } END { print v }')
[ "$filtered" -lt 10000 ] || fail "the filter left all $filtered items"

# The dropdown at the bottom edge opens upwards, inside the window.
read -r dx dy dw dh < <(rect category)
open_dropdown() {
  local mark
  mark=$(lines)
  click "$((dx + dw / 2))" "$((dy + dh / 2))"
  expect_since "$mark" '^dropdown open' "a click on the dropdown did not open it"
  read -r _ _ px py pw ph < <(since "$mark" | grep '^dropdown open' | tail -n 1)
}
open_dropdown
[ "$((py + ph))" -le "$dy" ] || fail "the list ($py + $ph) does not open above the dropdown at $dy"
[ "$py" -ge 0 ] && [ "$px" -ge 0 ] && [ "$((px + pw))" -le 800 ] || fail "the list leaves the window"
pause
to "$((dx + dw + 40))" "$((dy - 10))"  # beside the list: pixels under it must not be the page
pause
shot
[ "$(pixel "$((px + pw / 2))" "$((py + ph / 2))")" != "srgb(44,56,76)" ] ||
  fail "nothing drawn where the open list should be"
# A press outside, on the empty row beside it, closes it.
mark=$(lines)
click "$((dx + dw + 40))" "$((dy + dh / 2))"
expect_since "$mark" '^dropdown closed' "a press outside did not close the dropdown"
# Escape closes it too, and does not end the program.
open_dropdown
xdotool key --window "$program_window" Escape
expect_since "$mark" '^dropdown closed' "Escape did not close the dropdown"
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "Escape on the open dropdown ended the program"
# A choice: the last of the six rows, "Trinkets", refills the list with the rings filtered for.
open_dropdown
mark=$(lines)
click "$((px + pw / 2))" "$((py + ph * 11 / 12))"
expect_since "$mark" '^category Trinkets$' "choosing the last row did not choose Trinkets"
expect_since "$mark" "^items $filtered\$" "Trinkets did not keep every ring the filter let through"
expect_since "$mark" '^dropdown closed' "a choice did not close the dropdown"

# Discard asks first. Behind the dialog nothing reacts.
mark=$(lines)
click "$((lx + 40))" "$((ly + row / 2))"
expect_since "$mark" '^select 0 ' "a click on the first row did not select it"
chosen=$(since "$mark" | grep '^select 0 ' | tail -n 1 | cut -d ' ' -f 3-)
read -r x y < <(centre discard)
click "$x" "$y"
expect_since "$mark" '^dialog open' "Discard did not open the dialog"
expect_since "$mark" '^dialog-button 1 ' "the dialog's buttons were not laid out"
pause
shot
[ "$(pixel 400 300)" != "srgb(44,56,76)" ] || fail "no dialog drawn in the middle of the window"
mark=$(lines)
click "$((lx + 40))" "$((ly + row * 3 + row / 2))"
to "$((lx + 40))" "$((ly + lh - 20))"
for _ in 1 2 3; do xdotool click 5; done
xdotool type --window "$program_window" --delay 50 "zz"
sleep 1
[ -z "$(since "$mark")" ] ||
  fail "something behind the dialog reacted: $(since "$mark" | head -n 3)"
# dialog_close BUTTON: clicks the dialog's button by its number, where the program last said it is.
dialog_close() {
  local mark
  mark=$(lines)
  click "$(awk -v b="$1" '$1 == "dialog-button" && $2 == b { print $3 }' "$report" | tail -n 1)" \
    "$(awk -v b="$1" '$1 == "dialog-button" && $2 == b { print $4 }' "$report" | tail -n 1)"
  expect_since "$mark" "^dialog closed $1\$" "button $1 did not close the dialog"
}
dialog_close 1
expect "kept $chosen" "Cancel did not keep the item"
mark=$(lines)
click "$x" "$y"
expect_since "$mark" '^dialog open' "Discard did not open the dialog again"
expect_since "$mark" '^dialog-button 1 ' "the dialog's buttons were not laid out again"
before=$(awk '$1 == "items" { v = $2 } END { print v }' "$report")
dialog_close 0
expect "discarded $chosen" "OK did not throw the item away"
expect "items $((before - 1))" "the list did not lose the item"

# The second tab: the long form scrolls by wheel and by thumb.
read -r tx ty tw th < <(rect tabs)
mark=$(lines)
click "$((tx + 120))" "$((ty + 10))"
expect_since "$mark" '^tab 1$' "a click on the second tab did not show it"
for _ in $(seq 50); do grep -q '^form-bar' <(since "$mark") && break; sleep 0.2; done
read -r fx fy fw fh < <(rect form)
read -r gx gy gw gh < <(rect form-bar)
mark=$(lines)
xdotool mousemove --window "$program_window" "$((gx + gw / 2))" "$((gy + 3))" mousedown 1
for step in 1 2 3 4 5 6; do to "$((gx + gw / 2))" "$((gy + 3 + gh * step / 12))"; sleep 0.1; done
pause
xdotool mouseup 1
expect_since "$mark" '^form-scroll [1-9][0-9]{2,}' "dragging the form's thumb down did not scroll it"
dragged=$(since "$mark" | awk '$1 == "form-scroll" { v = $2 } END { print v }')
# Over the rows' names: a slider under the pointer would take the wheel itself.
to "$((fx + 40))" "$((fy + fh / 2))"
pause
mark=$(lines)
for _ in 1 2; do xdotool click 4; done
expect_since "$mark" "^form-scroll $((dragged - 80))\$" "two wheel steps up did not scroll the form back 80 pixels"

quit_with_escape
echo "inventory: list chosen, wheeled, dragged and filtered; dropdown opened upwards, closed by a" \
  "press outside and Escape, and chosen from; nothing behind the dialog reacted; Cancel kept and" \
  "OK discarded; the form scrolled by wheel and thumb"
