#!/bin/bash
# Start-up of both programs against the Chinese-text floor: a minimal Qt window showing one line
# of Chinese. Timed are the game's first frame (its board), the welcome card a child who comes back
# sees (a frame of its own, drawn after the board), and the editor's first frame; and the game's
# idle CPU. The game and the editor run from a copy of their program folder, with settings and
# records of their own.
# Usage: bench/shell/startup.sh PATH/TO/Plinkard [ROUNDS]   (Mossgrid beside it)
# Every round starts each program once, in an order turned by one each round, so that a machine
# that grows busier part way, or a program that warms the caches for the next, weighs on all of
# them alike; each figure is the ratio to the floor of its own round, given as min / median / max.
set -euo pipefail

if [[ -z "${STARTUP_BENCH_INSIDE_X:-}" ]]; then
  export STARTUP_BENCH_INSIDE_X=1
  exec xvfb-run -a -s "-br -noreset -screen 0 1024x768x24" "$0" "$@"
fi

plinkard=$(realpath "$1")
rounds=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/bench_common.sh"
version=$("$plinkard" --version | cut -d" " -f2)
game_title="Zorvik Lumastel V$version"
editor_title="关卡编辑 - Lumastel V$version"
# A pixel of the welcome card's own colour, beside its buttons, where the board is never that.
card_pixel=(200 290 f0f8cf)

build_floors "$work"
copy_program_folder "$(dirname "$plinkard")" "$work/game"
export XDG_CONFIG_HOME=$work/fresh/config XDG_DATA_HOME=$work/fresh/data SDL_AUDIODRIVER=dummy

# A child who comes back: the first level of the pack won in a run before.
mkdir "$work/back"
win_first_level "$work/game" "$work/back" "$game_title"

# Prints "pid milliseconds" for one start, leaving the program running.
start() { "$work/first_frame" "$@"; }

# Runs one of the measured starts by name, and appends its milliseconds to its file.
run() {
  local pid ms
  case $1 in
    floor) read -r pid ms < <(start "minimal window" "$work/minimal_window" "本次目标单词：CAT") ;;
    board) read -r pid ms < <(start "$game_title" "$work/game/Plinkard" 2>/dev/null) ;;
    welcome)
      read -r pid ms < <(XDG_CONFIG_HOME=$work/back/config XDG_DATA_HOME=$work/back/data \
        start --pixel "${card_pixel[@]}" "$game_title" "$work/back/program/Plinkard" 2>/dev/null) ;;
    editor) read -r pid ms < <(start "$editor_title" "$work/game/Mossgrid" 2>/dev/null) ;;
  esac
  finish "$pid"
  echo "$ms" >>"$work/$1.ms"
}

starts=(floor board welcome editor)
for name in "${starts[@]}"; do : >"$work/$name.ms"; done
for round in $(seq 0 $((rounds - 1))); do
  for i in "${!starts[@]}"; do
    run "${starts[(i + round) % ${#starts[@]}]}"
  done
done

# Memory and CPU over 10 idle seconds, after 2 seconds to settle.
idle() {
  local pid ms before after
  read -r pid ms < <(start "$@" 2>/dev/null)
  sleep 2
  before=$(cpu_ns "$pid")
  sleep 10
  after=$(cpu_ns "$pid")
  awk -v d=$((after - before)) 'BEGIN {printf "%.3f\n", d / 1e10 * 100}'
  finish "$pid"
}
minimal_cpu=$(idle "minimal window" "$work/minimal_window")
game_cpu=$(idle "$game_title" "$work/game/Plinkard")

printf '%-34s %10s   %-24s %s\n' "first frame against the floor" "median ms" "ratio min / median / max" \
  "target"
printf '%-34s %10s\n' "floor: one line of Chinese" "$(median <"$work/floor.ms")"
report() {
  local ratios
  ratios=$(paste "$work/$2.ms" "$work/floor.ms" | awk '$1 != "timeout" {printf "%.3f\n", $1 / $2}')
  if [[ -z "$ratios" ]]; then
    printf '%-34s %10s\n' "$1" "no frame seen"
    return
  fi
  printf '%-34s %10s   %-24s <= %-4s %s%s\n' "$1" "$(grep -v timeout "$work/$2.ms" | median)" \
    "$(spread <<<"$ratios")" "$3" "$(verdict "$(median <<<"$ratios") <= $3")" \
    "$(grep -c timeout "$work/$2.ms" | awk '$1 > 0 {printf " (%d runs saw no frame)", $1}')"
}
report "Plinkard: the board" board 1.15
report "Plinkard: the welcome card" welcome 1.15
report "Mossgrid: its window" editor 1.2
printf 'floor from round to round: %s of its median (min / max); %s rounds\n' \
  "$(awk -v m="$(median <"$work/floor.ms")" 'NR == 1 {lo = hi = $1} {if ($1 < lo) lo = $1; if ($1 > hi) hi = $1}
    END {printf "%.2f / %.2f", lo / m, hi / m}' "$work/floor.ms")" "$rounds"
printf 'idle CPU over 10 s, %% of a core: minimal window %s, Plinkard %s (target <= 0.02) %s\n' \
  "$minimal_cpu" "$game_cpu" "$(verdict "$game_cpu <= 0.02")"
