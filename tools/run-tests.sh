#!/usr/bin/env bash
# Builds and runs every test twice (a plain build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer), in each build through ctest and then each test binary by itself
# with its tests shuffled, runs each fuzzer for a bounded time and checks the code's style.
# Tests that need an X server run under the Xvfb that this script starts; rendering tests pick the
# offscreen driver themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/packages.sh"
ensure_packages "${brindlecove_build_packages[@]}" "${brindlecove_test_packages[@]}"

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
cd "$root"

sources() {
  git ls-files -- '*.cpp' '*.h' 2>/dev/null || find vector2 platform gadgets demo tests bench tools \
    -name '*.cpp' -o -name '*.h'
}

check_format() {
  echo "== clang-format"
  sources | xargs clang-format --dry-run -Werror
}

# ctest runs each test in a process of its own; then each test binary runs once more by itself,
# its tests in a shuffled order, as a developer runs it by hand, so that no test leans on what
# another left behind. The command printed replays the order. Runs inside Xvfb, from the root
# (the demo's tests read data/gfx), with the offscreen driver that ctest gives the GL tests.
test_build() {
  local dir=$1 jobs=$2 binary seed
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  echo "== each test binary by itself, shuffled"
  for binary in "$dir"/tests/*/*_tests; do
    seed=$((RANDOM % 100000 + 1))
    echo "-- $binary --gtest_shuffle --gtest_random_seed=$seed"
    SDL_VIDEODRIVER=offscreen "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
  done
}

run_suite() {
  local name=$1
  shift
  echo "== build and test: $name"
  cmake -S "$root" -B "$root/build/$name" -G Ninja "$@" >/dev/null
  cmake --build "$root/build/$name" -j "$jobs"
  xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c "set -euo pipefail; $(declare -f test_build); test_build \"\$@\"" \
    test_build "build/$name" "$jobs"
}

# The examples build against an installed library, outside build/plain's compile commands.
check_tidy() {
  echo "== clang-tidy"
  sources | grep '\.cpp$' | grep -v '^tests/.*/fuzz_' | grep -v '^examples/' |
    xargs -P "$jobs" -n 8 clang-tidy -p "$root/build/plain" --quiet --extra-arg=-Wno-unknown-warning-option 2>/dev/null
}

run_fuzzers() {
  echo "== fuzz (${fuzz_seconds}s each)"
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRINDLECOVE_FUZZ=ON -DBRINDLECOVE_BENCH=OFF >/dev/null
  local source name corpus work
  for source in tests/*/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    corpus="$(dirname "$source")/corpus_${name#fuzz_}"
    cmake --build "$root/build/fuzz" --target "$name" -j "$jobs"
    work=$(mktemp -d)
    echo "-- $name"
    "$(find "$root/build/fuzz" -name "$name" -type f -perm -u+x | head -n 1)" \
      -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$root/build/fuzz/$name-" "$work" "$corpus" 2>&1 | tail -n 12
    rm -rf "$work"
  done
}

# Only third-party allocations are suppressed; the file names each one and why.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

check_format
run_suite plain -DCMAKE_BUILD_TYPE=RelWithDebInfo
check_tidy
run_suite sanitize -DCMAKE_BUILD_TYPE=Debug -DBRINDLECOVE_SANITIZE=ON -DBRINDLECOVE_BENCH=OFF
run_fuzzers
echo "All checks passed."
