#!/bin/bash
# A level won with the mouse alone in the real Plinkard: clicks beside the man walk and dig, and a
# click on 审核结果 checks, on a screen of the size given, at the first size and full screen.
# Usage: mouse_e2e.sh PLINKARD_BINARY SCREEN (such as 1920x1080) [--fullscreen]
set -euo pipefail

PLINKARD_XVFB_SCREEN=$2x24
source "$(dirname "$0")/../../support/own_xvfb.sh"
source "$(dirname "$0")/exit_through_menu.sh"

plinkard=$1
screen=$2
shift 2
mode=${1:+_full}
work=$(mktemp -d)
pid=0
wm=0
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/screen.png ]] && cp "$work/screen.png" /tmp/plinkard_mouse_failure.png &&
    echo "last screenshot: /tmp/plinkard_mouse_failure.png" >&2
  exit 1
}

source "$(dirname "$0")/../../support/start_openbox.sh"

# "at" to spell: the man in cell 88, the t above cell 89 on grass, the a in cell 104. Dug out from
# under, the t comes down behind the a.
cp "$plinkard" "$work/Plinkard"
{
  printf -- '-%.0s' {1..68}
  printf 't'
  printf -- '-%.0s' {70..87}
  printf 'M'
  printf -- '-%.0s' {89..103}
  printf 'a'
  printf -- '-%.0s' {105..240}
  head -c 59 /dev/zero
  printf '\002\000AT'
} >"$work/level1.bdt"
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy

"$work/Plinkard" "$@" 2>>"$work/stderr.txt" &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name 'Zorvik Lumastel' | head -1)
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep 1.5

# The picture's place and scale, from a screenshot: the top bar's frame starts with a grey line and
# ends with a light grey line over a white one.
import -window root "$work/screen.png"
eval "$(xdotool getwindowgeometry --shell "$win")"
column=$((X + WIDTH / 2))
convert "$work/screen.png" -crop "1x$(identify -format %h "$work/screen.png")+$column+0" +repage \
  -depth 8 txt:- | awk -F'[,: ]+' 'NR > 1 {print $2, $0 ~ /#808080/ ? "g" : $0 ~ /#C0C0C0/ ? "l" : $0 ~ /#FFFFFF/ ? "w" : "."}' >"$work/column.txt"
top=$(awk '$2 == "g" {print $1; exit}' "$work/column.txt")
[[ -n $top ]] || fail "no top bar found"
bottom=$(awk -v top="$top" '$1 > top && prev == "l" && $2 == "w" {print $1; exit} {prev = $2}' "$work/column.txt")
[[ -n $bottom ]] || fail "no bottom of the top bar found"
bar=$((bottom + 1 - top))
cell=0
for c in $(seq 32 200); do
  # The white line is as thick as one design pixel at the scale.
  if (((49 * c + 16) / 32 - (c + 16) / 32 + 1 == bar)); then
    cell=$c
    break
  fi
done
((cell > 0)) || fail "a top bar $bar pixels tall fits no scale"
left=$((X + (WIDTH - 20 * cell) / 2))
board_top=$((top + (46 * cell + 16) / 32))
echo "screen $screen $*: window ${WIDTH}x$HEIGHT, cells of $cell pixels at $left,$board_top"

click_cell() {
  local c=$1
  xdotool mousemove $((left + ((c - 1) % 20) * cell + cell / 2)) \
    $((board_top + ((c - 1) / 20) * cell + cell / 2)) click 1
  sleep 0.4
}
click_cell 89
click_cell 109
click_cell 110
sleep 1.5
# 审核结果, at its place in the scaled top bar.
xdotool mousemove $((left + (579 * cell + 16) / 32)) $((top + (26 * cell + 16) / 32)) click 1
labels="$(((330 * cell + 16) / 32))x$(((36 * cell + 16) / 32))+$((left + (150 * cell + 16) / 32))+$((top + (2 * cell + 16) / 32))"
for tries in $(seq 25); do
  import -window root "$work/screen.png"
  green=$(convert "$work/screen.png" -crop "$labels" +repage -fill black +opaque '#00FF00' \
    -fill white -opaque '#00FF00' -format '%[fx:round(mean*w*h)]' info:)
  ((green > 50)) && break
  ((tries < 25)) || fail "the mouse did not win the level"
  sleep 0.2
done
cp "$work/screen.png" "/tmp/plinkard_mouse_$screen$mode.png"
echo "won with the mouse alone: /tmp/plinkard_mouse_$screen$mode.png"
exit_through_menu "$win" "$pid"
