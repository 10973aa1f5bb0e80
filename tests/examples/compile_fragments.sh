# Sourced by the installed-package checks.
# compile_fragments PREFIX FOLDER: builds every .cpp file in FOLDER against the package installed
# in PREFIX alone (never this source tree), with tests/examples/fragments; a file that defines
# main is linked into a program too.
compile_fragments() {
  local prefix=$1 folder=$2 file fragments=() programs=()
  for file in "$folder"/*.cpp; do
    if grep -q '^int main(' "$file"; then programs+=("$file"); else fragments+=("$file"); fi
  done
  local IFS=';'
  cmake -S "$(dirname "${BASH_SOURCE[0]}")/fragments" -B "$folder/build" -G Ninja \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
    -DFRAGMENTS="${fragments[*]}" -DPROGRAMS="${programs[*]}" >/dev/null
  cmake --build "$folder/build" -j "$(nproc)" >"$folder/build.log" 2>&1 || {
    grep -v '^\[' "$folder/build.log" | head -n 60
    return 1
  }
}
