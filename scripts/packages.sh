# The Debian packages that building and running need, and installing them when any is missing.
# Sourced by the play and test scripts, which may be started as root, through sudo, or as a user
# who can use sudo.

# Building the programs and playing: the compiler, Qt, SDL's headers, SQLite, libzip and the fonts.
plinkard_play_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev libsdl2-mixer-dev
  libespeak-ng-dev flite1-dev libsndfile1-dev libsqlite3-dev libzip-dev
  fonts-noto-cjk fonts-noto-color-emoji fonts-liberation fonts-dejavu-core
)
# Everything else the tests use: test libraries, the fuzzing compiler, a virtual X server, a small
# window manager and their tools, the desktop and package checkers, a clock to move for days.
plinkard_test_packages=(
  "${plinkard_play_packages[@]}"
  clang clang-format libclang-rt-14-dev
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick openbox libxtst-dev
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
  lintian dpkg-dev file man-db bsdextrautils poppler-utils sqlite3 faketime
)

# plinkard_install_packages NAME...: installs those that are missing, asking sudo when not root.
plinkard_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo > /dev/null || { echo "Needs root or sudo to install: ${missing[*]}" >&2; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# Started through sudo: after the packages are in, the rest runs as the user who asked, so the
# build belongs to them and no window is ever opened as root. Call from the repository folder,
# with the script's arguments.
plinkard_leave_root() {
  if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    exec sudo -u "$SUDO_USER" -H -- bash "scripts/$(basename "$0")" "$@"
  fi
}

# A build folder made by root earlier cannot be written by a user.
plinkard_check_writable() {
  local folder
  for folder in "$@"; do
    if [ -e "$folder" ] && [ ! -w "$folder" ]; then
      echo "$folder belongs to $(stat -c %U "$folder"); remove it or give it to $(id -un)." >&2
      return 1
    fi
  done
}
