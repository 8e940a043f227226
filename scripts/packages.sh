# Installs the Debian packages that building, running and testing need, when any is missing.
# Sourced by the play and test scripts.

plinkard_packages=(
  cmake g++ clang libclang-rt-14-dev make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libsdl2-mixer-dev libespeak-ng-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-noto-cjk fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick
  desktop-file-utils appstream lintian dpkg-dev file
)

plinkard_install_packages() {
  local missing=()
  local package
  for package in "${plinkard_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}
