# Sourced by the run scripts: makes sure the Debian packages the project needs are installed.
# As root it installs what is missing; otherwise it names the apt-get line to run and stops.

brindlecove_packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format clang-tidy pkg-config
  libsdl2-dev libepoxy-dev libpng-dev zlib1g-dev libfreetype-dev libgtest-dev libbenchmark-dev
  console-setup-linux fonts-dejavu-core
  xvfb xauth xdotool x11-apps imagemagick
)

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${brindlecove_packages[@]}"; do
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
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
