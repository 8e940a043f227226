#!/bin/bash
# The game's resident memory over a minimal Qt window of the same size, at 1× and full screen on
# 1920 × 1080, and whether it stays flat over minutes of play.
# Usage: bench/shell/memory.sh PATH/TO/Plinkard [ROUNDS] [MINUTES]
# Each round starts the four programs in turn and reads each one's memory once it has settled;
# the figures are the game's extra over the window of its own round, as min / median / max. Then
# the game plays full screen for MINUTES (default 1; 10 for the full check), a key every 50 ms,
# its memory read every ten seconds. Runs under Xvfb with the openbox window manager, which full
# screen needs, from a copy of the program folder with settings and records of its own.
set -euo pipefail

if [[ -z "${MEMORY_BENCH_INSIDE_X:-}" ]]; then
  export MEMORY_BENCH_INSIDE_X=1
  exec xvfb-run -a -s "-noreset -screen 0 1920x1080x24" "$0" "$@"
fi

plinkard=$(realpath "$1")
rounds=${2:-3}
minutes=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
wm=0
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$here/bench_common.sh"
game_title="Zorvik Lumastel V$("$plinkard" --version | cut -d" " -f2)"

build_floors "$work"
copy_program_folder "$(dirname "$plinkard")" "$work/game"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

# Starts a program and prints its pid once its window, found by title, is mapped. The window
# manager puts its own frame around the window, so the timer of first frames, which watches the
# screen's own windows, cannot find it here.
start() {
  local title=$1
  shift
  "$@" >/dev/null 2>&1 &
  timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
  echo $!
}

# Resident kB of one program, 3 seconds after its window is mapped; and its window's size.
settled() {
  local title=$1 pid kb
  pid=$(start "$@")
  sleep 3
  kb=$(rss_kb "$pid")
  echo "$kb $(xdotool search --onlyvisible --name "^$title\$" getwindowgeometry | awk '/Geometry/ {print $2}')"
  finish "$pid"
}
settled_kb() { settled "$@" | cut -d" " -f1; }
# The settings of a game window left at 1×; a first start would take the largest whole scale.
at_1x() {
  mkdir -p "$XDG_CONFIG_HOME/plinkard"
  printf '[window]\nfullScreen=false\nmaximized=false\nsize=@Size(640 463)\n' \
    >"$XDG_CONFIG_HOME/plinkard/Plinkard.conf"
}

: >"$work/default" ; : >"$work/full"
for _ in $(seq "$rounds"); do
  # The game at 1×, as a child left it, and the blank window as large.
  at_1x
  read -r game size < <(settled "$game_title" "$work/game/Plinkard")
  blank=$(settled_kb "minimal window" "$work/minimal_window" --size "$size")
  echo "$blank $game" >>"$work/default"
  blank=$(settled_kb "minimal window" "$work/minimal_window" --fullscreen)
  at_1x
  game=$(settled_kb "$game_title" "$work/game/Plinkard" --fullscreen)
  echo "$blank $game" >>"$work/full"
done

# Play full screen: the arrows round a small square, and now and then a check of the word.
at_1x
pid=$(start "$game_title" "$work/game/Plinkard" --fullscreen)
window=$(xdotool search --name "^$game_title\$" | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
keys=(Right Right Down Left Left Up Return Escape)
: >"$work/play"
end=$((SECONDS + minutes * 60))
next_sample=$SECONDS
press=0
while ((SECONDS < end)); do
  if ((SECONDS >= next_sample)); then
    rss_kb "$pid" >>"$work/play"
    next_sample=$((next_sample + 10))
  fi
  xdotool key "${keys[press % ${#keys[@]}]}"
  press=$((press + 1))
  sleep 0.05
done
rss_kb "$pid" >>"$work/play"
finish "$pid"

extra() { awk '{printf "%.1f\n", ($2 - $1) / 1024}' "$1" | spread; }
printf '%-30s %-24s %s\n' "extra over a blank window, MB" "min / median / max" "target"
printf '%-30s %-24s <= +16  %s\n' "1x" "$(extra "$work/default")" \
  "$(verdict "$(awk '{printf "%.1f\n", ($2 - $1) / 1024}' "$work/default" | median) <= 16")"
printf '%-30s %-24s <= +22  %s\n' "full screen 1920x1080" "$(extra "$work/full")" \
  "$(verdict "$(awk '{printf "%.1f\n", ($2 - $1) / 1024}' "$work/full" | median) <= 22")"
printf 'blank window, MB: %.1f at 1x (%s), %.1f full screen (medians); %s rounds\n' \
  "$(awk '{print $1 / 1024}' "$work/default" | median)" "$size" \
  "$(awk '{print $1 / 1024}' "$work/full" | median)" "$rounds"
awk -v m="$minutes" 'NR == 1 {first = $1; lo = hi = $1} {if ($1 < lo) lo = $1; if ($1 > hi) hi = $1; last = $1}
  END {printf "%d minutes of play full screen, MB: %.1f at the start, %.1f to %.1f, %.1f at the end (%+.1f)\n",
       m, first / 1024, lo / 1024, hi / 1024, last / 1024, (last - first) / 1024}' "$work/play"
