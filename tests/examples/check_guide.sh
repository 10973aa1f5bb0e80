# Sourced by check_installed.sh.
# check_guide PREFIX WORK: every ```cpp block of docs/guide.md, each a file of its own named by
# the line it starts on, compiles against the installed package; a block with main is linked too.
# The guide shows the hello example in full: one block is that file as it is.
check_guide() {
  local prefix=$1 work=$2 root guide block
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  guide=$root/docs/guide.md
  mkdir -p "$work"
  awk -v out="$work" '
    /^```cpp$/ { file = sprintf("%s/guide_line_%04d.cpp", out, NR + 1); next }
    /^```/ && file { close(file); file = ""; next }
    file { print > file }
  ' "$guide"
  compgen -G "$work/guide_line_*.cpp" >/dev/null || fail "no cpp block in $guide"
  for block in "$work"/guide_line_*.cpp; do
    cmp -s "$block" "$root/examples/hello/main.cpp" && break
    block=
  done
  [ -n "$block" ] || fail "the guide does not show examples/hello/main.cpp as it is"
  compile_fragments "$prefix" "$work"
}
