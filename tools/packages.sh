# Sourced by the run scripts: makes sure the Debian packages that a task needs are installed.
# As root it installs what is missing; otherwise it names the apt-get line to run and stops.

# Building the library and the demo. make too: a plain cmake configure picks Makefiles, and the
# packages come without their recommendations, so cmake brings no make with it.
brindlecove_build_packages=(
  cmake ninja-build make g++ pkg-config libsdl2-dev libepoxy-dev libpng-dev zlib1g-dev
  libfreetype-dev libtomlplusplus-dev libharfbuzz-dev libicu-dev
)
# Testing, fuzzing, checking the code and benchmarking, on top of the build packages.
brindlecove_test_packages=(
  clang libclang-rt-14-dev clang-format clang-tidy libgtest-dev libgmock-dev libbenchmark-dev
  console-setup-linux fonts-dejavu-core xvfb xauth xdotool x11-apps imagemagick libimgui-dev
  unicode-data fonts-noto-cjk fonts-noto-color-emoji fonts-lohit-deva xclip
)

# ensure_packages PACKAGE...
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${#missing[@]} packages: ${missing[*]}"
  # dpkg talks at length even with -qq: keep it in a log, shown only when the install fails.
  local log
  log=$(mktemp)
  export DEBIAN_FRONTEND=noninteractive
  if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Installing the packages failed." >&2
    exit 1
  fi
  rm -f "$log"
}
