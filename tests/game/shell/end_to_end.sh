#!/bin/bash
# Plays the real Plinkard under a virtual X server: arrow keys move the man, a boulder falls into
# the cell he left, and the Exit menu item ends the program. The screen is checked cell by cell
# against the game's own pictures laid over its background.
# Usage: end_to_end.sh PLINKARD_BINARY GAME_ART_FOLDER
set -euo pipefail

source "$(dirname "$0")/../../support/own_xvfb.sh"
source "$(dirname "$0")/exit_through_menu.sh"

plinkard=$1
art=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=0

# A program folder of its own, with a field of grass, a boulder in cell 46 above the man's
# right-hand neighbour (cell 66), the man in cell 65, and the word CAT.
cp "$plinkard" "$work/Plinkard"
{
  printf -- '-%.0s' {1..45}
  printf 'B'
  printf -- '-%.0s' {47..64}
  printf 'M'
  printf -- '-%.0s' {66..240}
  head -c 59 /dev/zero
  printf '\003\000CAT'
} >"$work/level1.bdt"

SDL_AUDIODRIVER=dummy "$work/Plinkard" 2>"$work/stderr.txt" &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name "Zorvik Lumastel V$("$plinkard" --version | cut -d" " -f2)" | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
# The client area is the bottom 640 x 431 of the window; the menu bar sits above it.
origin_x=$X
origin_y=$((Y + HEIGHT - 431))
xdotool windowfocus --sync "$win"

# The picture a cell must show: a tile picture over the background beneath the cell.
expected() {
  local cell=$1 picture=$2
  local col=$(((cell - 1) % 20)) row=$(((cell - 1) / 20))
  local x=$((col * 32)) y=$((46 + row * 32))
  if [[ $picture == empty ]]; then
    convert "$art/background.jpg" -crop "32x32+$x+$y" +repage "$work/expected.png"
  else
    convert "$art/background.jpg" -crop "32x32+$x+$y" +repage "$art/$picture.png" \
      -composite "$work/expected.png"
  fi
}

# Whether every "cell=picture" pair holds on a fresh screenshot.
cells_show() {
  import -window root "$work/screen.png"
  local pair cell picture col row differing
  for pair in "$@"; do
    cell=${pair%%=*}
    picture=${pair#*=}
    col=$(((cell - 1) % 20))
    row=$(((cell - 1) / 20))
    expected "$cell" "$picture"
    convert "$work/screen.png" -crop "32x32+$((origin_x + col * 32))+$((origin_y + 46 + row * 32))" \
      +repage "$work/actual.png"
    # A little fuzz absorbs JPEG decoders that round differently.
    differing=$(compare -metric AE -fuzz 3% "$work/actual.png" "$work/expected.png" null: 2>&1 || true)
    [[ $differing == 0 ]] || return 1
  done
}

wait_for_cells() {
  local tries
  for tries in $(seq 50); do
    if cells_show "$@"; then return 0; fi
    sleep 0.2
  done
  echo "FAIL: the screen never showed $*" >&2
  cp "$work/screen.png" /tmp/plinkard_end_to_end_failure.png
  echo "last screenshot: /tmp/plinkard_end_to_end_failure.png" >&2
  exit 1
}

wait_for_cells 46=boulder 65=man_start 66=grass 67=grass

# One step right digs the grass; the boulder rests on the man's head and does not fall.
xdotool key Right
wait_for_cells 46=boulder 65=empty 66=man_normal

# The next step leaves cell 66 empty and the boulder drops into it.
xdotool key Right
wait_for_cells 46=empty 65=empty 66=boulder 67=man_normal 86=grass

exit_through_menu "$win" "$pid"
echo "end-to-end: man moved, boulder fell, Exit ended the program"
