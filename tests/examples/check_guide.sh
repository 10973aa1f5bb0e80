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

# check_guide_pkg_config PREFIX WORK: the guide's pkg-config lines, run as they are written with
# PREFIX standing for ~/.local, build the hello example's main.cpp into WORK/hello. Nothing from
# the caller's environment helps them: PKG_CONFIG_PATH and LD_LIBRARY_PATH are unset, so the lines
# must export the one and give the program the run path that a shared install needs.
check_guide_pkg_config() {
  local prefix=$1 work=$2 root lines
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  lines=$(awk '
    /^```sh$/ { inside = 1; block = ""; next }
    /^```/ && inside { inside = 0; if (block ~ /pkg-config --cflags/) printf "%s", block; next }
    inside { block = block $0 "\n" }
  ' "$root/docs/guide.md")
  [ -n "$lines" ] || fail "no sh block with pkg-config lines in docs/guide.md"
  rm -rf "$work"
  mkdir -p "$work/home"
  ln -s "$prefix" "$work/home/.local"
  cp "$root/examples/hello/main.cpp" "$work/main.cpp"
  (cd "$work" && env -u PKG_CONFIG_PATH -u LD_LIBRARY_PATH HOME="$work/home" \
    bash -euo pipefail -c "$lines") || fail "the guide's pkg-config lines failed:"$'\n'"$lines"
  [ -x "$work/hello" ] || fail "the guide's pkg-config lines made no program $work/hello"
}
