#!/bin/bash
# A child's progress across two runs of the real game under its own virtual X server and home: the
# first run wins level 1 with real keys, takes the next level and ends through the menu; the second
# starts with the welcome card over level 1, and Enter goes on at level 2. Then F2 opens the map,
# an arrow and Enter play the level after it; a move there, and SIGTERM ends the game with that
# try recorded as left. The record is read back through --report.
# Usage: progress_e2e.sh PROGRAM_FOLDER LEVELCHECK
set -euo pipefail

source "$(dirname "$0")/../../support/own_xvfb.sh"
source "$(dirname "$0")/exit_through_menu.sh"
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
  [[ -f $work/screen.png ]] && cp "$work/screen.png" /tmp/plinkard_progress_failure.png &&
    echo "last screenshot: /tmp/plinkard_progress_failure.png" >&2
  exit 1
}

cp -r "$program_folder" "$work/game"
title="Zorvik Lumastel V$("$work/game/Plinkard" --version | cut -d" " -f2)"
report() { env -u DISPLAY "$work/game/Plinkard" --report; }

start_game() {
  SDL_AUDIODRIVER=dummy "$work/game/Plinkard" 2>>"$work/stderr.txt" &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name "$title" | head -1)
  [[ -n $win ]] || fail "the game showed no window"
  xdotool windowfocus --sync "$win"
  find_client
}
same() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }
# Whether a card's cream shows at both points, in client-area pixels.
cream_at() {
  local point hex
  shot "$work/screen.png"
  for point in "$@"; do
    hex=$(convert "$work/screen.png" -format "%[hex:p{$point}]" info:)
    (( 16#${hex:0:2} > 235 && 16#${hex:2:2} > 230 && 16#${hex:4:2} > 195 )) || return 1
  done
}
wait_cream() {
  local what=$1 tries
  shift
  for tries in $(seq 50); do cream_at "$@" && return 0; sleep 0.2; done
  fail "no $what"
}

# The first run: level 1 won with the arrow keys and checked from the menu, then the next level.
start_game
settle
caption "$work/caption1.png"
for move in $("$levelcheck" "$work/game/level1.bdt" | head -1 | sed 's/.*moves: //'); do
  xdotool key "${move^}"
  settle
done
xdotool key alt+g
sleep 0.3
xdotool key c
wait_cream "prompt after winning level 1" 245,200 395,200
xdotool key Return
settle
caption "$work/caption2.png"
same "$work/caption1.png" "$work/caption2.png" && fail "Enter on the prompt did not bring level 2"
exit_through_menu "$win" "$pid"
pid=
report | grep -q ",$work/game/level1.bdt,[A-Z]*,won," || fail "level 1 is not remembered: $(report)"

# The second run: level 1 under the welcome card; Enter goes on where the child left off.
start_game
wait_cream "welcome card" 145,240 495,240
caption "$work/caption.png"
same "$work/caption1.png" "$work/caption.png" || fail "the second run did not start at level 1"
xdotool key Return
settle
caption "$work/caption.png"
same "$work/caption2.png" "$work/caption.png" || fail "Enter on the welcome did not go on at level 2"
cream_at 145,240 495,240 && fail "the welcome card stayed"

# The map: F2, one step right from level 2, Enter.
xdotool key F2
sleep 0.5
xdotool key Right
sleep 0.3
xdotool key Return
settle
caption "$work/caption3.png"
same "$work/caption2.png" "$work/caption3.png" && fail "the map did not play the level after level 2"
same "$work/caption1.png" "$work/caption3.png" && fail "the map played level 1"
xdotool key Right
settle
kill -TERM "$pid"
wait "$pid" || fail "the game did not end well on SIGTERM"
pid=
[[ $(report | tail -1 | cut -d, -f6) == left ]] || fail "no try left at the end: $(report)"
if grep -v "XDG_RUNTIME_DIR" "$work/stderr.txt" | grep -q .; then
  fail "the game complained: $(cat "$work/stderr.txt")"
fi
echo "progress: level 1 won and remembered, the welcome went on at level 2, the map played level 3"
