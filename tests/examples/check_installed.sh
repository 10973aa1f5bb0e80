#!/usr/bin/env bash
# Installs the library built in BUILD_DIR into a scratch prefix and uses it from outside, as
# someone else's program would, never reaching into this source tree: each installed header
# compiles on its own, docs/api.md names each public function they declare, the guide's code
# compiles, the guide's pkg-config lines build the hello example into a program that passes the
# example's check, and each example (examples/NAME/, its own CMake project making the program
# NAME) builds against that prefix alone and passes its check, tests/examples/check_NAME.sh
# PROGRAM, run from the repository root. The checks open real windows: run this under X
# (xvfb-run).
# Usage: tests/examples/check_installed.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: check_installed.sh BUILD_DIR}" && pwd)
prefix=$build/installed
work=$build/installed-checks

fail() {
  echo "$*"
  exit 1
}
# Runs a command whose output matters only when it fails.
quiet() {
  local log
  log=$(mktemp)
  "$@" >"$log" 2>&1 || {
    cat "$log"
    rm -f "$log"
    fail "failed: $*"
  }
  rm -f "$log"
}
source "$here/compile_fragments.sh"
source "$here/check_headers.sh"
source "$here/check_guide.sh"
source "$here/check_api_list.sh"

rm -rf "$prefix" "$work"
quiet cmake --build "$build" -j "$(nproc)"
quiet cmake --install "$build" --prefix "$prefix"

echo "-- each installed header by itself"
check_headers "$prefix" "$work/headers"
echo "-- the API list"
check_api_list "$prefix"
echo "-- the guide's code"
check_guide "$prefix" "$work/guide"

echo "-- the guide's pkg-config lines"
check_guide_pkg_config "$prefix" "$work/pkg-config"

cd "$root"
"$here/check_hello.sh" "$work/pkg-config/hello"
for example in examples/*/; do
  name=$(basename "$example")
  echo "-- example $name"
  # Its compile commands let clang-tidy check it.
  quiet cmake -S "$example" -B "$work/$name" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
  found=$(sed -n 's/^brindlecove_DIR:PATH=//p' "$work/$name/CMakeCache.txt")
  [ "$found" = "$prefix/lib/cmake/brindlecove" ] || fail "$name found brindlecove at $found"
  quiet cmake --build "$work/$name"
  [ -x "$here/check_$name.sh" ] || fail "examples/$name has no check script $here/check_$name.sh"
  "$here/check_$name.sh" "$work/$name/$name"
done
echo "installed package: headers, guide, pkg-config and examples all pass"
