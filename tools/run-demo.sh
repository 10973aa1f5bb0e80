#!/usr/bin/env bash
# Builds the demo and runs it from the repository root, where it finds data/gfx.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/packages.sh"
ensure_packages "${brindlecove_build_packages[@]}"

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBRINDLECOVE_TESTS=OFF -DBRINDLECOVE_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target demo
cd "$root"
exec "$root/build/release/demo/demo"
