#!/bin/bash
# A child's first minutes with the real game under its own virtual X server: win the first levels
# of the shipped pack at a child's pace, take the big "next level" button with Enter each time,
# restart with the menu, and end the game from outside with SIGTERM.
# Usage: journey_e2e.sh PROGRAM_FOLDER LEVELCHECK
set -euo pipefail

source "$(dirname "$0")/../../support/own_xvfb.sh"
source "$(dirname "$0")/board_screen.sh"

program_folder=$1
levelcheck=$2
work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/screen.png ]] && cp "$work/screen.png" /tmp/plinkard_journey_failure.png &&
    echo "last screenshot: /tmp/plinkard_journey_failure.png" >&2
  exit 1
}

cp -r "$program_folder" "$work/game"
SDL_AUDIODRIVER=dummy "$work/game/Plinkard" 2>"$work/stderr.txt" &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name "Zorvik Lumastel V$("$work/game/Plinkard" --version | cut -d" " -f2)" | head -1)
xdotool windowfocus --sync "$win"
find_client
# Whether the prompt's cream panel shows beside its button, near the middle of the board.
prompt_shows() {
  local point hex
  shot "$work/screen.png"
  for point in 245,200 395,200; do
    hex=$(convert "$work/screen.png" -format "%[hex:p{$point}]" info:)
    (( 16#${hex:0:2} > 235 && 16#${hex:2:2} > 230 && 16#${hex:4:2} > 195 )) || return 1
  done
}
wait_prompt() {
  local tries
  for tries in $(seq 50); do prompt_shows && return 0; sleep 0.2; done
  fail "no prompt after $1"
}
play_win() {
  local level=$1 move
  settle
  for move in $("$levelcheck" "$level" | head -1 | sed 's/.*moves: //'); do
    xdotool key "${move^}"
    settle
  done
  xdotool key alt+g
  sleep 0.3
  xdotool key c
  wait_prompt "winning $(basename "$level")"
}

caption "$work/caption1.png"
play_win "$work/game/level1.bdt"
xdotool key Return
settle
caption "$work/caption2.png"
[[ $(compare -metric AE "$work/caption1.png" "$work/caption2.png" null: 2>&1 || true) != 0 ]] ||
  fail "Enter on the prompt did not bring the next word"
play_win "$work/game/levels/02-dog.bdt"
xdotool key Return
play_win "$work/game/levels/03-sun.bdt"

# Restart from the menu: the level as it started, and it can be won again.
xdotool key alt+g
sleep 0.3
xdotool key r
settle
prompt_shows && fail "the prompt stayed after a restart"
play_win "$work/game/levels/03-sun.bdt"

kill -TERM "$pid"
for _ in $(seq 10); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "SIGTERM did not end the game within a second"
pid=
echo "journey: three levels won in order, next by Enter, restart, SIGTERM ends the game"
