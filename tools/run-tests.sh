#!/usr/bin/env bash
# Builds and runs every test twice (a plain Release build with g++, then one with AddressSanitizer
# and UndefinedBehaviorSanitizer), in each build through ctest and then each test binary by itself
# with its tests shuffled; builds the library and the demo once more in Release with clang++;
# installs the library, static and then shared, and builds and runs the examples and the guide's
# code against each install alone; runs each fuzzer for a bounded time and checks the code's style.
# Every build here treats warnings as errors, which a plain build leaves off.
# Tests that need an X server run under the Xvfb that this script starts; the test binaries that
# reach SDL pick the offscreen driver themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/packages.sh"
ensure_packages "${brindlecove_build_packages[@]}" "${brindlecove_test_packages[@]}"

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-50}  # five fuzzers and their build within about six minutes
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
# (the demo's tests read data/gfx). The shuffled run names the offscreen driver; in the plain
# build one more run names none, with the X server there, as a developer's desktop has it: a
# binary that does not choose its own driver then gets the real pointer's and windows' events.
# That run finds faults of set-up, not of memory, so the sanitized build skips it for time.
test_build() {
  local dir=$1 jobs=$2 driverless=$3 binary seed
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  echo "== each test binary by itself, shuffled"
  for binary in "$dir"/tests/*/*_tests; do
    seed=$((RANDOM % 100000 + 1))
    echo "-- $binary --gtest_shuffle --gtest_random_seed=$seed"
    SDL_VIDEODRIVER=offscreen "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
  done
  [ "$driverless" = yes ] || return 0
  echo "== each test binary by itself, no video driver named"
  for binary in "$dir"/tests/*/*_tests; do
    echo "-- env -u SDL_VIDEODRIVER $binary"
    env -u SDL_VIDEODRIVER "$binary" --gtest_brief=1
  done
}

# run_suite NAME yes|no CMAKE_ARGS...: yes adds the run with no video driver named.
run_suite() {
  local name=$1 driverless=$2
  shift 2
  echo "== build and test: $name"
  cmake -S "$root" -B "$root/build/$name" -G Ninja "$@" >/dev/null
  cmake --build "$root/build/$name" -j "$jobs"
  xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c "set -euo pipefail; $(declare -f test_build); test_build \"\$@\"" \
    test_build "build/$name" "$jobs" "$driverless"
}

# What a program compiles in, the library and the demo in Release, compiles without a warning with
# clang++ as well as g++: each finds warnings the other does not. It only builds: its tests are
# those of the plain suite. The tests and benchmarks themselves are g++'s to compile and
# clang-tidy's to read, which keeps the whole run well within CI's time.
build_with_clang() {
  echo "== build: clang++ Release, the library and the demo"
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/clang" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBRINDLECOVE_WERROR=ON -DBRINDLECOVE_TESTS=OFF -DBRINDLECOVE_BENCH=OFF >/dev/null
  cmake --build "$root/build/clang" -j "$jobs"
}

# The examples are built against the installed library, outside build/plain: each is checked
# with the compile commands of its build by check_installed.
check_tidy() {
  echo "== clang-tidy"
  sources | grep '\.cpp$' | grep -v '^tests/.*/fuzz_' | grep -v '^examples/' |
    xargs -P "$jobs" -n 8 clang-tidy -p "$root/build/plain" --quiet --extra-arg=-Wno-unknown-warning-option 2>/dev/null
  local example
  for example in examples/*/; do
    clang-tidy -p "$root/build/plain/installed-checks/$(basename "$example")" --quiet \
      --extra-arg=-Wno-unknown-warning-option "$example"*.cpp 2>/dev/null
  done
}

# check_installed BUILD_DIR [CMAKE_ARGS...]: the library as a program elsewhere uses it, installed
# from BUILD_DIR (configured first when arguments are given) into a scratch prefix.
check_installed() {
  local dir=$1
  shift
  echo "== installed package: $dir"
  [ $# -eq 0 ] || cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
  xvfb-run -a -s "-screen 0 1024x768x24" tests/examples/check_installed.sh "$root/$dir"
}

# Each fuzzer runs from its corpus (corpus_NAME beside fuzz_NAME.cpp), with fuzz_NAME.dict as its
# dictionary when there is one. The targets' own stderr (a line per refused input) is closed:
# writing it costs more than the input, and sanitizer reports still come through.
run_fuzzers() {
  echo "== fuzz (${fuzz_seconds}s each)"
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRINDLECOVE_FUZZ=ON -DBRINDLECOVE_BENCH=OFF -DBRINDLECOVE_WERROR=ON >/dev/null
  local source name corpus dict work options
  for source in tests/*/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    corpus="$(dirname "$source")/corpus_${name#fuzz_}"
    dict="${source%.cpp}.dict"
    options=(-max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
      -close_fd_mask=2 -artifact_prefix="$root/build/fuzz/$name-")
    if [ -f "$dict" ]; then options+=(-dict="$dict"); fi
    cmake --build "$root/build/fuzz" --target "$name" -j "$jobs"
    work=$(mktemp -d)
    echo "-- $name"
    "$(find "$root/build/fuzz" -name "$name" -type f -perm -u+x | head -n 1)" "${options[@]}" \
      "$work" "$corpus" 2>&1 | tail -n 12
    rm -rf "$work"
  done
}

# Only third-party allocations are suppressed; the file names each one and why.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

check_format
run_suite plain yes -DCMAKE_BUILD_TYPE=Release -DBRINDLECOVE_WERROR=ON
build_with_clang
check_installed build/plain
check_tidy
run_suite sanitize no -DCMAKE_BUILD_TYPE=Debug -DBRINDLECOVE_SANITIZE=ON -DBRINDLECOVE_BENCH=OFF \
  -DBRINDLECOVE_WERROR=ON
check_installed build/shared -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON \
  -DBRINDLECOVE_WERROR=ON
run_fuzzers
echo "All checks passed."
