#!/bin/bash
# Start-up time, memory and idle CPU of Plinkard, each beside a minimal Qt window built here.
# Usage: bench/shell/startup.sh PATH/TO/Plinkard [RUNS]
# Plinkard runs in its own program folder (its level and cues beside it), under Xvfb.
set -euo pipefail

if [[ -z "${STARTUP_BENCH_INSIDE_X:-}" ]]; then
  export STARTUP_BENCH_INSIDE_X=1
  exec xvfb-run -a -s "-br -noreset -screen 0 1024x768x24" "$0" "$@"
fi

plinkard=$(realpath "$1")
runs=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Settings of its own: a window left full screen by the last game would measure something else.
export XDG_CONFIG_HOME=$work/config

c++ -O2 -fPIC -o "$work/minimal_window" "$here/minimal_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)
cc -O2 -o "$work/first_frame" "$here/first_frame.c" -lX11

# Prints "pid milliseconds" for one start, leaving the program running.
start() {
  local title=$1
  shift
  "$work/first_frame" "$title" "$@"
}

# Stops a measured program and waits until it is gone, so its window cannot be mistaken for the
# next run's; then lets the machine settle, so no run pays for the previous one's exit.
finish() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 500); do
    [[ "$(awk '{print $3}' /proc/"$1"/stat 2>/dev/null)" =~ ^(Z|)$ ]] && break
    sleep 0.01
  done
  sleep 0.2
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# Total CPU time of every thread of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s+=$1} END {print s}'; }
rss_kb() { awk '/^VmRSS/ {print $2}' /proc/"$1"/status; }

: >"$work/minimal.ms"
: >"$work/label.ms"
: >"$work/plinkard.ms"
for _ in $(seq "$runs"); do
  read -r pid ms < <(start "minimal window" "$work/minimal_window")
  finish "$pid"
  echo "$ms" >>"$work/minimal.ms"
  read -r pid ms < <(start "minimal window" "$work/minimal_window" "本次目标单词：CAT")
  finish "$pid"
  echo "$ms" >>"$work/label.ms"
  read -r pid ms < <(start "Zorvik Lumastel V$("$plinkard" --version | cut -d" " -f2)" "$plinkard" 2>/dev/null)
  finish "$pid"
  echo "$ms" >>"$work/plinkard.ms"
done
minimal_ms=$(median <"$work/minimal.ms")
label_ms=$(median <"$work/label.ms")
plinkard_ms=$(median <"$work/plinkard.ms")

# Memory and CPU over 10 idle seconds, after 2 seconds to settle.
idle() {
  local title=$1 program=$2 pid ms before after
  read -r pid ms < <(start "$title" "$program" 2>/dev/null)
  sleep 2
  before=$(cpu_ns "$pid")
  sleep 10
  after=$(cpu_ns "$pid")
  echo "$(rss_kb "$pid") $(awk -v d=$((after - before)) 'BEGIN {printf "%.3f", d / 1e10 * 100}')"
  finish "$pid"
}
read -r minimal_rss minimal_cpu < <(idle "minimal window" "$work/minimal_window")
read -r plinkard_rss plinkard_cpu < <(idle "Zorvik Lumastel V$("$plinkard" --version | cut -d" " -f2)" "$plinkard")

# The floor is the minimal window showing one line of Chinese: the game cannot draw its caption
# faster than Qt finds a Chinese face.
ratio=$(awk -v a="$plinkard_ms" -v b="$label_ms" 'BEGIN {printf "%.2f", a / b}')
extra_mb=$(awk -v a="$plinkard_rss" -v b="$minimal_rss" 'BEGIN {printf "%.1f", (a - b) / 1024}')
verdict() { if awk "BEGIN {exit !($1)}"; then echo ok; else echo OVER; fi; }

printf '%-28s %12s %12s   %s\n' "" "reference" "Plinkard" "target"
printf '%-28s %12s %12s   %s (ratio %s) %s\n' "start to first frame, ms" "$label_ms" "$plinkard_ms" \
  "<= 1.15x" "$ratio" "$(verdict "$ratio <= 1.15")"
printf '%-28s %12s %12s   %s (extra %s MB) %s\n' "resident memory, kB" "$minimal_rss" "$plinkard_rss" \
  "<= +16 MB" "$extra_mb" "$(verdict "$extra_mb <= 16")"
printf '%-28s %12s %12s   %s %s\n' "idle CPU over 10 s, % core" "$minimal_cpu" "$plinkard_cpu" \
  "<= 0.02" "$(verdict "$plinkard_cpu <= 0.02")"
printf 'reference: the bare minimal window, %s ms (the Chinese-text floor at %s of it)\n' \
  "$minimal_ms" "$(awk -v a="$label_ms" -v b="$minimal_ms" 'BEGIN {printf "%.2f", a / b}')"
echo "start-up medians of $runs runs each, taken in turn"
