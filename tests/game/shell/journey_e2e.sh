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
