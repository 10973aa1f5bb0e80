#!/usr/bin/env bash
# Started where no display can be opened, the demo says so in one line and ends with exit code 1:
# with no display named at all, and with DISPLAY naming one where no X server runs (SDL would
# otherwise fall back to an invisible window that nothing but a signal could end).
set -uo pipefail
demo=$1

# A display number that no X server here holds: no lock file and no listening socket.
display_without_server() {
  local n=200
  while [ -e "/tmp/.X$n-lock" ] || grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix; do n=$((n + 1)); done
  echo ":$n"
}

# expect_one_line CASE VAR=VALUE...: runs the demo with only the given display variables.
expect_one_line() {
  local case=$1
  shift
  local err status
  # Without XDG_RUNTIME_DIR, a probe of Wayland would write a line of its own.
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$@" \
    timeout 20 "$demo" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || { echo "$case: exit code $status, not 1: $err"; return 1; }
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "$case: not one line: $err"; return 1; }
  printf '%s\n' "$err" | grep -qi "display" || { echo "$case: does not say why: $err"; return 1; }
  echo "$case: \"$err\", exit code 1"
}

failed=0
expect_one_line "no display" || failed=1
expect_one_line "no X server" DISPLAY="$(display_without_server)" || failed=1
exit "$failed"
