# Sourced by the examples' check scripts: runs one program in a real X window on the display that
# the caller started (Xvfb in CI), reads its pixels back and drives it with xdotool as a person
# would. Coordinates are the window's own.
[ -n "${DISPLAY:-}" ] || { echo "no X display: run the check under xvfb-run"; exit 1; }
unset SDL_VIDEODRIVER
program_work=$(mktemp -d)
program_pid=
program_window=
# On the way out (a failed check) the program is asked to end while its display is still there: one
# that outlived it has been seen to spin on. It is killed if it does not end within 5 s.
stop_program() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || return 0
  timeout 5 tail --pid="$program_pid" -f /dev/null || kill -KILL "$program_pid" 2>/dev/null
}
trap 'stop_program; rm -rf "$program_work"' EXIT

fail() {
  echo "$*"
  exit 1
}

# start_program TITLE COMMAND...: starts it, its stderr kept, and waits for its window.
start_program() {
  local title=$1
  shift
  "$@" 2>"$program_work/stderr" &
  program_pid=$!
  find_program_window "$title"
}

# find_program_window TITLE: waits for the program's window, as after it opens a new one.
find_program_window() {
  program_window=$(timeout 20 xdotool search --sync --name "^$1\$" | head -n 1) ||
    fail "no window titled \"$1\" within 20 s"
}

# shot [NAME]: takes a picture of the window, which pixel and region then read; a named one is
# kept beside the last for region to compare with.
shot() {
  xwd -id "$program_window" -silent | convert xwd:- "$program_work/${1:-shot}.png"
}

# pixel X Y: "srgb(R,G,B)" of the last shot.
pixel() {
  convert "$program_work/shot.png" -format "%[pixel:p{$1,$2}]" info:
}

# region X Y WIDTH HEIGHT [NAME]: a digest of that rectangle's pixels in the last shot, or in the
# shot of that name.
region() {
  convert "$program_work/${5:-shot}.png" -crop "$3x$4+$1+$2" +repage rgb:- | md5sum |
    cut -d ' ' -f 1
}

# wait_until DESCRIPTION COMMAND...: takes shots until the command succeeds, for up to 10 s, so
# that a check never depends on how fast frames come.
wait_until() {
  local description=$1 _
  shift
  for _ in $(seq 50); do
    shot
    "$@" && return 0
    sleep 0.2
  done
  fail "$description"
}

click() {
  xdotool mousemove --window "$program_window" "$1" "$2" click 1
}

# Holds Escape as a person does (the program polls it once a frame) and expects the program to
# end with exit code 0 and nothing on stderr.
quit_with_escape() {
  local status=0
  xdotool windowfocus --sync "$program_window" keydown Escape
  sleep 0.3
  xdotool keyup Escape
  timeout 10 tail --pid="$program_pid" -f /dev/null || fail "Escape did not end the program"
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "exit code $status, not 0: $(cat "$program_work/stderr")"
  [ ! -s "$program_work/stderr" ] || fail "unexpected output on stderr: $(cat "$program_work/stderr")"
}
