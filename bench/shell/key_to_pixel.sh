#!/bin/bash
# Key to pixel: how long a press of an arrow key takes to show on screen, in Plinkard and in a
# minimal Qt window that repaints at every key press, at the default size and full screen.
# Usage: bench/shell/key_to_pixel.sh PATH/TO/Plinkard [PRESSES] [ROUNDS]
# The four programs run in turn, round after round, each round PRESSES / ROUNDS presses, so a
# machine that grows busier part way weighs on all of them alike.
# Runs under Xvfb at 1920 × 1080 with the openbox window manager, which full screen needs. The
# game plays a level of its own, the man beside an open cell, in its own program folder, with its
# settings in a folder of their own.
set -euo pipefail

if [[ -z "${KEY_BENCH_INSIDE_X:-}" ]]; then
  export KEY_BENCH_INSIDE_X=1
  exec xvfb-run -a -s "-noreset -screen 0 1920x1080x24" "$0" "$@"
fi

plinkard=$(realpath "$1")
presses=${2:-40}
rounds=${3:-4}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
wm=0
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT

c++ -O2 -fPIC -o "$work/key_window" "$here/key_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)
cc -O2 -o "$work/key_to_pixel" "$here/key_to_pixel.c" -lX11 -lXtst

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

# The man in cell 65 on a field of grass, an open cell (66) on his right.
mkdir "$work/game"
cp "$plinkard" "$work/game/Plinkard"
{
  printf -- '-%.0s' {1..64}
  printf 'M.'
  printf -- '-%.0s' {67..240}
  head -c 59 /dev/zero
  printf '\003\000CAT'
} >"$work/game/level1.bdt"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
p90() { sort -n | awk '{a[NR]=$1} END {i = int(NR * 0.9 + 0.5); if (i < 1) i = 1; print a[i]}'; }

# Appends the milliseconds of one round of one program to the file named first; its window is
# found by title.
measure() {
  local into=$1 title=$2 out=$work/times pid
  shift 2
  "$work/key_to_pixel" "$title" "$(((presses + rounds - 1) / rounds))" "$@" >"$out" \
    2>"$work/stderr" || true
  # Which pixel of how large a window, or why none was measured.
  grep 'key_to_pixel' "$work/stderr" | sed "s|^key_to_pixel|$(basename "$1")|" >&2 || true
  pid=$(awk '/^pid/ {print $2}' "$out")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sleep 0.5
  grep -v '^pid' "$out" >>"$into" || true
}

# Prints "median p90" of one program's presses over every round.
summary() {
  [[ -s "$1" ]] || { echo "no presses measured for $1" >&2; echo "- -"; return; }
  echo "$(median <"$1") $(p90 <"$1")"
}

title="Zorvik Lumastel V2.7"
: >"$work/ref1" ; : >"$work/game1" ; : >"$work/reffs" ; : >"$work/gamefs"
for _ in $(seq "$rounds"); do
  measure "$work/ref1" "key window" "$work/key_window"
  measure "$work/game1" "$title" "$work/game/Plinkard"
  measure "$work/reffs" "key window" "$work/key_window" --fullscreen
  measure "$work/gamefs" "$title" "$work/game/Plinkard" --fullscreen
done
read -r ref1_med ref1_p90 < <(summary "$work/ref1")
read -r game1_med game1_p90 < <(summary "$work/game1")
read -r reffs_med reffs_p90 < <(summary "$work/reffs")
read -r gamefs_med gamefs_p90 < <(summary "$work/gamefs")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
printf '%-32s %14s %14s\n' "key to pixel, ms (median / p90)" "minimal Qt" "Plinkard"
printf '%-32s %6s / %-6s %6s / %-6s\n' "default size" "$ref1_med" "$ref1_p90" "$game1_med" "$game1_p90"
printf '%-32s %6s / %-6s %6s / %-6s\n' "full screen 1920x1080" "$reffs_med" "$reffs_p90" "$gamefs_med" \
  "$gamefs_p90"
printf 'Plinkard full screen against its default size: %s (target <= 1.5)\n' \
  "$(ratio "$gamefs_med" "$game1_med")"
echo "$presses presses each in $rounds interleaved rounds, Right and Left in turn"
