#!/bin/bash
# A family on one computer with the real game: a sister and her brother (a child of his own,
# started with --child) play in two windows at once, and the sister in a third; every win is kept,
# each in its own child's record.
# Usage: two_windows_e2e.sh PROGRAM_FOLDER LEVELCHECK
set -euo pipefail

source "$(dirname "$0")/../../support/own_xvfb.sh"
source "$(dirname "$0")/board_screen.sh"

program_folder=$1
levelcheck=$2
work=$(mktemp -d)
pids=()
wm=
cleanup() {
  local pid
  for pid in "${pids[@]}" $wm; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/screen.png ]] && cp "$work/screen.png" /tmp/plinkard_two_windows_failure.png &&
    echo "last screenshot: /tmp/plinkard_two_windows_failure.png" >&2
  exit 1
}

# A window manager, so that the keyboard goes to the window brought forward.
source "$(dirname "$0")/../../support/start_openbox.sh"

cp -r "$program_folder" "$work/game"
title="Zorvik Lumastel V$("$work/game/Plinkard" --version | cut -d" " -f2)"
report() { env -u DISPLAY "$work/game/Plinkard" --report "$@"; }

# Starts the game with these arguments; its window becomes $win, its process the last of $pids.
start_game() {
  SDL_AUDIODRIVER=dummy "$work/game/Plinkard" "$@" 2>>"$work/stderr.txt" &
  pids+=($!)
  win=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$!" --name "$title" | head -1)
  [[ -n $win ]] || fail "the game showed no window for: $*"
  windows+=("$win")
}
# Plays one move or the check in window $1: the keys go to the window that has the focus.
in_window() {
  win=$1
  shift
  xdotool windowactivate --sync "$win"
  find_client
  xdotool key "$@"
}
moves_of() { "$levelcheck" "$1" | head -1 | sed 's/.*moves: //'; }

windows=()
# The first start makes the record with its one child, 宝宝; the brother is added by --child,
# and from then on each window is started as its child, as a shortcut per child would.
start_game "$work/game/level1.bdt"
for _ in $(seq 50); do [[ -s $HOME/.local/share/plinkard/record.db ]] && break; sleep 0.2; done
start_game --child 小明 "$work/game/levels/02-dog.bdt"
start_game --child 宝宝 "$work/game/levels/03-sun.bdt"
# The moves go to the three windows in turn, as children at one keyboard would take turns.
first=($(moves_of "$work/game/level1.bdt"))
second=($(moves_of "$work/game/levels/02-dog.bdt"))
third=($(moves_of "$work/game/levels/03-sun.bdt"))
longest=$(( ${#first[@]} > ${#second[@]} ? ${#first[@]} : ${#second[@]} ))
longest=$(( longest > ${#third[@]} ? longest : ${#third[@]} ))
for (( step = 0; step < longest; ++step )); do
  [[ $step -lt ${#first[@]} ]] && { in_window "${windows[0]}" "${first[step]^}"; settle; }
  [[ $step -lt ${#second[@]} ]] && { in_window "${windows[1]}" "${second[step]^}"; settle; }
  [[ $step -lt ${#third[@]} ]] && { in_window "${windows[2]}" "${third[step]^}"; settle; }
done
# All three check at once, as near as the keyboard allows.
for win in "${windows[@]}"; do in_window "$win" alt+g; sleep 0.3; xdotool key c; done
sleep 2
for pid in "${pids[@]}"; do
  kill -TERM "$pid"
  wait "$pid" || fail "a game did not end well on SIGTERM"
done
pids=()

sister=$(report --child 宝宝)
brother=$(report --child 小明)
[[ $(grep -c ',won,' <<< "$sister") == 2 ]] || fail "the sister's two wins are not both kept: $sister"
grep -q ',CAT,won,' <<< "$sister" && grep -q ',SUN,won,' <<< "$sister" ||
  fail "the sister's wins are not CAT and SUN: $sister"
[[ $(grep -c ',won,' <<< "$brother") == 1 ]] && grep -q '^小明,.*,DOG,won,' <<< "$brother" ||
  fail "the brother's win is not his alone: $brother"
if grep -v "XDG_RUNTIME_DIR" "$work/stderr.txt" | grep -q .; then
  fail "the game complained: $(cat "$work/stderr.txt")"
fi
echo "two windows: three windows of two children won at once, every win kept with its child"
