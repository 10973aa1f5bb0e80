#!/usr/bin/env bash
# The languages example in a real window: the keyboard switches the screen from English to
# Japanese and then to Arabic while it runs, each drawing other text in the same places' stead;
# the Arabic screen's greeting line is drawn from its right end. The name typed before the switch
# stays, and Enter presses OK, which prints the language's code and the name.
# Usage: check_languages.sh PROGRAM, from the repository root, on an X display.
set -euo pipefail
source "$(dirname "$0")/x11_program.sh"
out=$program_work/out
start_program languages "$1" >"$out"
xdotool windowfocus --sync "$program_window"

drawn() { [ "$(pixel 3 3)" != "srgb(0,0,0)" ]; }
wait_until "no frame drawn" drawn
screen() { region 0 0 640 480; }
english=$(screen)

xdotool key --delay 80 Tab Right Right Right
changed_from() { [ "$(screen)" != "$1" ]; }
wait_until "Right on the language choice did not change the screen" changed_from "$english"
sleep 0.5
shot japanese
japanese=$(screen)
[ "$japanese" != "$english" ] || fail "the Japanese screen looks like the English one"

xdotool key --delay 80 Right
wait_until "the Arabic screen did not show" changed_from "$japanese"
sleep 0.5
shot arabic
# Something is drawn in the right half of the window that the English screen left to the fill.
[ "$(region 320 0 320 480 arabic)" != "$(region 320 0 320 480 japanese)" ] ||
  fail "the Arabic screen's right half is the Japanese one's"

xdotool key --delay 80 Tab Tab Return  # from the name field, Enter is the window's: OK
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "Enter did not press OK"
wait "$program_pid" || fail "the program ended with a failure: $(cat "$program_work/stderr")"
program_pid=
grep -qx "language ar" "$out" || fail "OK did not print the Arabic choice: $(cat "$out")"
grep -qx "name Jürgen" "$out" || fail "the name did not survive the switches: $(cat "$out")"
[ ! -s "$program_work/stderr" ] || fail "unexpected output on stderr: $(cat "$program_work/stderr")"
echo "languages: English, then Japanese and Arabic at run time through one font chain; the" \
  "name kept; OK prints the language"
