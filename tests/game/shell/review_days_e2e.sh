#!/bin/bash
# A child over several days with the real game, its clock moved by faketime: on day 1 CAT is
# missed (a wrong check before the win) and DOG is spelled cleanly; on day 2 CAT alone is due, and
# comes back as a new puzzle in 今日复习, picked on the map and won; DOG waits its turn to day 4;
# the record a grown-up reads holds every try with its day.
# Usage: review_days_e2e.sh PROGRAM_FOLDER LEVELCHECK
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
  [[ -f $work/screen.png ]] && cp "$work/screen.png" /tmp/plinkard_days_failure.png &&
    echo "last screenshot: /tmp/plinkard_days_failure.png" >&2
  exit 1
}

cp -r "$program_folder" "$work/game"
title="Zorvik Lumastel V$("$work/game/Plinkard" --version | cut -d" " -f2)"
# Mid-morning of the day given, with the clock running on from there. Only the wall clock moves:
# the timers run on the real monotonic clock. The library is preloaded straight into the game,
# with no wrapper process between it and the signals the script sends.
libfaketime=$(compgen -G "/usr/lib/*/faketime/libfaketime.so.1" | head -1) ||
  { echo "faketime is not installed" >&2; exit 1; }
on_day() {
  local day=$1
  shift
  LD_PRELOAD=$libfaketime FAKETIME="@2026-03-0$day 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    FAKETIME_NO_CACHE=1 "$@"
}
due_on() { on_day "$1" env -u DISPLAY "$work/game/Plinkard" --due; }

start_game() {
  LD_PRELOAD=$libfaketime FAKETIME="@2026-03-0$1 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    SDL_AUDIODRIVER=dummy "$work/game/Plinkard" 2>>"$work/stderr.txt" &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name "$title" | head -1)
  [[ -n $win ]] || fail "the game showed no window on day $1"
  xdotool windowfocus --sync "$win"
  find_client
}
end_game() {
  kill -TERM "$pid"
  wait "$pid" || fail "the game did not end well on SIGTERM"
  pid=
}
check() {
  xdotool key alt+g
  sleep 0.3
  xdotool key c
}
# Day 1: a wrong check first, then CAT won; DOG won with no help.
start_game 1
settle
check
settle
play_win "$work/game/level1.bdt"
xdotool key Return
play_win "$work/game/levels/02-dog.bdt"
end_game
[[ -z $(due_on 1) ]] || fail "words due on the day they were played: $(due_on 1)"

# Day 2: CAT is due. Its review is made in the background and listed last on the map.
[[ $(due_on 2) == CAT ]] || fail "day 2 should have CAT alone due, not: $(due_on 2)"
start_game 2
review_home="$HOME/.local/share/plinkard/children/1/review"
for _ in $(seq 100); do
  compgen -G "$review_home/今日复习 2026-03-02/*.bdt" > /dev/null && break
  sleep 0.3
done
review=$(compgen -G "$review_home/今日复习 2026-03-02/*.bdt" | head -1) ||
  fail "no review made on day 2"
shot "$work/screen.png"
xdotool key F2
sleep 0.5
for _ in $(seq 30); do xdotool key Down; done
xdotool key Return
play_win "$review"
end_game
cmp -s "$review" "$work/game/level1.bdt" && fail "the review is the board the child already knew"

# CAT, clean on day 2, and DOG, clean on day 1, wait three days each.
[[ -z $(due_on 3) ]] || fail "words due on day 3: $(due_on 3)"
[[ $(due_on 4) == DOG ]] || fail "day 4 should have DOG alone due, not: $(due_on 4)"
[[ $(due_on 5) == $'CAT\nDOG' || $(due_on 5) == $'DOG\nCAT' ]] ||
  fail "day 5 should have both words due, not: $(due_on 5)"

# The record a grown-up reads: three tries, each on its day, the review among them.
record=$(on_day 5 env -u DISPLAY "$work/game/Plinkard" --report)
[[ $(grep -c ',won,' <<< "$record") == 3 ]] || fail "three wins expected: $record"
grep -q '^宝宝,2026-03-01T10:0[0-9]:[0-9][0-9],游戏自带的关卡,[^,]*,CAT,won,[0-9]*,[0-9]*,0,0,1$' \
  <<< "$record" || fail "day 1's CAT with its wrong check is not in the record: $record"
grep -q '^宝宝,2026-03-02T[^,]*,今日复习 2026-03-02,[^,]*,CAT,won,[0-9]*,[0-9]*,0,0,0$' \
  <<< "$record" || fail "day 2's review of CAT is not in the record: $record"
if grep -v "XDG_RUNTIME_DIR" "$work/stderr.txt" | grep -q .; then
  fail "the game complained: $(cat "$work/stderr.txt")"
fi
echo "days: CAT missed on day 1 came back as a new puzzle on day 2; DOG waited to day 4"
