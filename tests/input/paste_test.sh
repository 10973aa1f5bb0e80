#!/usr/bin/env bash
# A real paste of a large clipboard: xclip owns 5,000,000 bytes of UTF-8, which it sends in pieces
# (the X protocol's INCR), and Ctrl+V from xdotool into the program's focused text field puts all
# of it there, byte for byte. Then an owner that refuses to give its text: the paste changes
# nothing, the program can tell the read failed, and one line on stderr says why. Needs an X
# display (the test run starts Xvfb), xclip and xdotool; skipped (77) without.
set -euo pipefail
program=$1
refusing_owner=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
for tool in xclip xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
unset SDL_VIDEODRIVER

work=$(mktemp -d)
pid=
owner_pid=
trap 'kill $pid $owner_pid 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}
# wait_for DESCRIPTION COMMAND...: up to 20 s.
wait_for() {
  local description=$1 _
  shift
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$description"
}

# Numbered words mixing characters of one to four bytes, padded to exactly 5,000,000 bytes; no
# line breaks, which a one-line field leaves out.
LC_ALL=C awk 'BEGIN {
  for (i = 0; ; i++) {
    word = i " grüße → 漢字 😀 "
    if (n + length(word) > 5000000) break
    printf "%s", word
    n += length(word)
  }
  while (n++ < 5000000) printf "x"
}' >"$work/text"

# Xvfb refuses connections for a moment while it resets after its last client left: xclip starts
# again when it could not connect.
start_xclip() {
  xclip -quiet -selection clipboard -i "$work/text" >/dev/null 2>&1 &
  owner_pid=$!
}
xclip_owns() {
  kill -0 "$owner_pid" 2>/dev/null || start_xclip
  xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx UTF8_STRING
}
start_xclip
wait_for "xclip did not take the clipboard" xclip_owns

"$program" "$work/pasted" >"$work/stdout" 2>"$work/stderr" &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^paste$' | head -n 1) || fail "no window within 20 s"
start=$(date +%s%N)
xdotool windowfocus --sync "$window" key ctrl+v
wait_for "nothing pasted within 20 s: $(cat "$work/stderr")" test -e "$work/pasted"
echo "5,000,000 bytes pasted in $((($(date +%s%N) - start) / 1000000)) ms (key to file)"
cmp -s "$work/text" "$work/pasted" ||
  fail "the field holds $(wc -c <"$work/pasted") bytes that differ from the clipboard's $(wc -c <"$work/text")"
[ ! -s "$work/stdout" ] || fail "a read reported as failed: $(cat "$work/stdout")"

kill "$owner_pid"
wait "$owner_pid" 2>/dev/null || true
"$refusing_owner" refuse >"$work/owner" &
owner_pid=$!
wait_for "the refusing owner did not take the clipboard" grep -qx owning "$work/owner"
cp "$work/pasted" "$work/before"
xdotool windowfocus --sync "$window" key ctrl+v
wait_for "the failed read was not reported to the program" grep -qx "clipboard read failed" "$work/stdout"
cmp -s "$work/before" "$work/pasted" || fail "a refused paste changed the field"

xdotool windowfocus --sync "$window" keydown Escape
sleep 0.3
xdotool keyup Escape
timeout 10 tail --pid="$pid" -f /dev/null || fail "Escape did not end the program"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit code $status, not 0"
expected="Cannot read the clipboard: its owner refused to give it as text"
[ "$(cat "$work/stderr")" = "$expected" ] || fail "stderr is not the one line expected: $(cat "$work/stderr")"
echo "paste: 5,000,000 bytes from xclip whole in the field; a refused paste reported, field unchanged"
