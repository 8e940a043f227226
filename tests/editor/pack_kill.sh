#!/bin/bash
# Pack-making killed with SIGKILL at random moments leaves its half-made pack in a hidden folder
# among the teacher's levels; the next start of either program (the editor making another pack
# with no window, the editor's window, the game's window) removes every one whose maker is gone,
# keeps one still being made, and every pack that shows is whole.
# Usage: pack_kill.sh PATH/TO/Mossgrid PATH/TO/Plinkard [KILLS_BEFORE_EACH_START]
set -euo pipefail
source "$(dirname "$0")/../support/own_xvfb.sh"

mossgrid=$1
plinkard=$2
kills=${3:-10}
work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n $pid ]]; then kill -9 "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"
levels=$XDG_DATA_HOME/plinkard/levels
mkdir -p "$levels"
fail() {
  echo "FAIL: $*" >&2
  ls -la "$levels" >&2
  exit 1
}

printf 'cat\ndog\nsun\n' >"$work/words.txt"
# Runs as the maker's own process, so that $! is the process the kill reaches.
start_pack() {
  (exec env -u DISPLAY "$mossgrid" --words "$work/words.txt" --pack "$levels/$1" \
    --difficulty easy >/dev/null 2>&1) &
  maker=$!
}

# A hidden folder of a maker that still runs: this script's own process.
live=$levels/.week.$$.a1B2c3
mkdir "$live"
half_packs() { find "$levels" -mindepth 1 -maxdepth 1 -name '.*' ! -path "$live"; }

# Kills makings while they write: the pack is made in memory, then written into a hidden folder
# that is renamed when whole, and each kill falls at a random moment of up to 20 ms after that
# folder shows. Each making is itself a start and sweeps what the kill before it left, so the
# kills go on until the last one leaves a half-made pack for the start that follows.
caught=0
kill_makings() {
  local i
  for ((i = 0; i < kills * 5; i++)); do
    start_pack "$1$i"
    while kill -0 "$maker" 2>/dev/null && ! compgen -G "$levels/.$1$i.*" >/dev/null; do
      sleep 0.002
    done
    # Half the kills at once, the others after up to 20 ms.
    if ((RANDOM % 2)); then sleep "$(printf '0.%03d' $((RANDOM % 20)))"; fi
    kill -9 "$maker" 2>/dev/null || true
    wait "$maker" 2>/dev/null || true
    if [[ -n $(half_packs) ]]; then
      caught=$((caught + 1))
      ((i + 1 < kills)) || return 0
    fi
  done
  fail "no kill of $((kills * 5)) left a half-made pack"
}

# Every pack that shows holds its list and a level for each of its words.
whole_packs() {
  local pack
  for pack in "$levels"/*/; do
    [[ -f $pack/words.txt && $(find "$pack" -name '*.bdt' | wc -l) -eq 3 ]] ||
      fail "a pack that shows is not whole: $pack"
  done
}

swept() {
  [[ -z $(half_packs) ]] || fail "$1 left: $(half_packs | tr '\n' ' ')"
  [[ -d $live ]] || fail "$1 removed the folder of a pack still being made"
  whole_packs
}

# Starts a program's window and waits for it.
start_window() {
  SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>&1 &
  pid=$!
  timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null ||
    fail "$1 showed no window"
}
stop_window() {
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

kill_makings command
start_pack after
wait "$maker" || fail "the pack after the kills was not made"
swept "the next pack-making"

kill_makings editor
start_window "$mossgrid"
swept "the editor's start"
stop_window

kill_makings game
start_window "$plinkard"
swept "the game's start"
stop_window

echo "PASS: $caught kills left a half-made pack; each next start removed them all"
