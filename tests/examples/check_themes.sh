#!/usr/bin/env bash
# The themes example in a real window, on a copy of its theme file: the keyboard switches the dark
# theme to the light one (a lighter screen) and then to the file (the file's colour). Saving the
# file with another colour restyles the running program; saving it with a fault keeps the colour
# and names the file, line and column on stderr; Escape ends it.
# Usage: check_themes.sh PROGRAM, from the repository root, on an X display.
set -euo pipefail
source "$(dirname "$0")/x11_program.sh"
theme=$program_work/ember.toml
cp examples/themes/ember.toml "$theme"
start_program themes "$1" "$theme"
xdotool windowfocus --sync "$program_window"

screen() { pixel 3 3; }
brightness() { sed 's/[^0-9,]//g' <<<"$1" | awk -F, '{ print $1 + $2 + $3 }'; }
drawn() { [ "$(screen)" != "srgb(0,0,0)" ]; }
wait_until "no frame drawn" drawn
dark=$(screen)

xdotool key --delay 80 Tab Right
light_now() { [ "$(screen)" != "$dark" ]; }
wait_until "Right on the theme choice did not leave the dark theme" light_now
light=$(screen)
[ "$(brightness "$light")" -gt "$(brightness "$dark")" ] ||
  fail "the light theme ($light) is not lighter than the dark one ($dark)"

xdotool key --delay 80 Right
is() { [ "$(screen)" = "$1" ]; }
wait_until "the theme file's window colour did not show: $(screen)" is "srgb(43,29,24)"

# Saved with another colour: within a second or two the screen follows.
sed -i 's/fill = "#2b1d18"/fill = "#103060"/' "$theme"
wait_until "saving the theme file did not restyle the screen: $(screen)" is "srgb(16,48,96)"

# A fault: the colour stays, and stderr says where.
printf '[window]\nnormal = { fill = "#zz0000" }\n' >"$theme"
faulted() { grep -q "ember.toml:2:" "$program_work/stderr"; }
wait_until "a faulty theme file was not reported with its line: $(cat "$program_work/stderr")" faulted
shot
is "srgb(16,48,96)" || fail "a faulty theme file changed the screen: $(screen)"

xdotool key Escape
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "Escape did not end the program"
wait "$program_pid" || fail "the program ended with a failure: $(cat "$program_work/stderr")"
program_pid=
echo "themes: dark, then a lighter light theme, then the file's colour; a saved change restyles" \
  "the running program, a fault keeps the colour and is reported with its line"
