#!/bin/bash
# Full screen in the real Plinkard on a 1920 × 1080 screen under a small window manager: F11 fills
# the screen with the picture drawn anew at its size, a click on 审核结果 checks the spelling there,
# the next start is full screen again, Escape brings the window back, and --fullscreen asks for
# full screen whatever the last run did.
# Usage: fullscreen_e2e.sh PLINKARD_BINARY GAME_ART_FOLDER
set -euo pipefail

PLINKARD_XVFB_SCREEN=1920x1080x24
source "$(dirname "$0")/../../support/own_xvfb.sh"
source "$(dirname "$0")/exit_through_menu.sh"

plinkard=$1
art=$2
work=$(mktemp -d)
pid=0
wm=0
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/screen.png ]] && cp "$work/screen.png" /tmp/plinkard_fullscreen_failure.png &&
    echo "last screenshot: /tmp/plinkard_fullscreen_failure.png" >&2
  exit 1
}

source "$(dirname "$0")/../../support/start_openbox.sh"

# A program folder of its own: grass, the man in cell 65, and CAT already spelled in cells 106 to
# 108, so that a check says it is right. Its settings in a folder of their own.
cp "$plinkard" "$work/Plinkard"
{
  printf -- '-%.0s' {1..64}
  printf 'M'
  printf -- '-%.0s' {66..105}
  printf 'cat'
  printf -- '-%.0s' {109..240}
  head -c 59 /dev/zero
  printf '\003\000CAT'
} >"$work/level1.bdt"
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy

start() {
  "$work/Plinkard" "$@" 2>>"$work/stderr.txt" &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name 'Zorvik Lumastel' | head -1)
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
}
# Polls until the window has this size; fails after ten seconds.
wait_for_size() {
  local tries
  for tries in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [[ ${WIDTH}x$HEIGHT == "$1" ]] && return 0
    sleep 0.2
  done
  fail "the window is ${WIDTH}x$HEIGHT, not $1"
}
# How many pixels of exactly this colour lie in an area of a fresh screenshot.
count_colour() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$1" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

start
eval "$(xdotool getwindowgeometry --shell "$win")"
windowed=${WIDTH}x$HEIGHT
# The first start: the picture twice its size below the menu bar, the largest whole scale that
# fits in four fifths of the screen. The bar grows with the picture: twice its default height.
[[ $WIDTH == 1280 ]] || fail "the window is $windowed, not 1280 pixels wide"
((HEIGHT > 862 && (HEIGHT - 862) % 2 == 0)) || fail "the window is $windowed: no picture at 2x"
bar=$(((HEIGHT - 862) / 2))

xdotool key F11
wait_for_size 1920x1080
# The largest whole-pixel cell at which the picture and the bar over it fit the screen; the bar
# takes its rows, the picture hangs right under it, centred across.
cell=$((1080 * 32 / (431 + bar)))
((1920 * 32 / 640 < cell)) && cell=$((1920 * 32 / 640))
scaled() { echo $((($1 * cell + 16) / 32)); }
left=$(((1920 - $(scaled 640)) / 2))
top=$(($(scaled $((431 + bar))) - $(scaled 431)))
echo "full screen: cells of $cell pixels, picture at $left,$top"

# Cell 106 shows the letter C of the next larger drawing, smoothly (linearly) reduced to the cell.
times=$(((cell + 31) / 32))
((times <= 4)) || times=4
convert "$art/letter_c@${times}x.png" -filter Triangle -resize "${cell}x$cell!" "$work/expected.png"
sleep 1
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "${cell}x$cell+$((left + 5 * cell))+$((top + $(scaled 46) + 5 * cell))" \
  +repage "$work/actual.png"
error=$(compare -metric RMSE "$work/actual.png" "$work/expected.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
echo "cell 106 against the letter C drawn $times times its size: $error"
awk -v e="$error" 'BEGIN {exit !(e < 0.05)}' || fail "cell 106 is no letter C of $cell pixels ($error)"

# 审核结果 at its place in the scaled top bar: the green result shows where the labels are.
labels="$(scaled 330)x$(scaled 36)+$((left + $(scaled 150)))+$((top + $(scaled 2)))"
[[ $(count_colour "$labels" '#00FF00') == 0 ]] || fail "a result shows before any check"
xdotool mousemove $((left + $(scaled 579))) $((top + $(scaled 26))) click 1
for tries in $(seq 25); do
  [[ $(count_colour "$labels" '#00FF00') -gt 50 ]] && break
  ((tries < 25)) || fail "the click on 审核结果 in full screen showed no right spelling"
  sleep 0.2
done
exit_through_menu "$win" "$pid"

# The next start fills the screen again, with the welcome back for the level won; Escape puts the
# card aside, then gives the window back, and that is kept too.
start
wait_for_size 1920x1080
xdotool key Escape
sleep 0.5
xdotool key Escape
wait_for_size "$windowed"
exit_through_menu "$win" "$pid"
start
wait_for_size "$windowed"
exit_through_menu "$win" "$pid"

start --fullscreen
wait_for_size 1920x1080
exit_through_menu "$win" "$pid"
echo "full screen: F11 filled the screen, a click there checked, and each start came back as left"
