# What the start-up and memory benchmarks share, sourced by them: the floors built here, a copy
# of the program folder, a child who comes back, stopping a program, and the figures.

# Builds the minimal Qt window and the first-frame timer into folder.
build_floors() {
  c++ -O2 -fPIC -o "$1/minimal_window" "$here/minimal_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)
  cc -O2 -o "$1/first_frame" "$here/first_frame.c" -lX11
}

# Copies the program folder the build made (the programs, the levels and the cues) to a new one.
copy_program_folder() { cp -r "$1" "$2"; }

# Makes state a child who won the first level of its program folder's pack and comes back:
# state/program, a copy of the program folder whose first level is spelled already, and
# state/config and state/data, where a first run has checked that level's word.
win_first_level() {
  local state=$2 title=$3 pid ms window
  copy_program_folder "$1" "$state/program"
  # The man on grass, and the letters of CAT side by side below him.
  {
    printf -- '-%.0s' {1..45}
    printf 'M'
    printf -- '-%.0s' {47..105}
    printf 'cat'
    printf -- '-%.0s' {109..240}
    head -c 59 /dev/zero
    printf '\003\000CAT'
  } >"$state/program/level1.bdt"
  read -r pid ms < <(XDG_CONFIG_HOME=$state/config XDG_DATA_HOME=$state/data \
    "$work/first_frame" "$title" "$state/program/Plinkard" 2>/dev/null)
  window=$(xdotool search --name "^$title\$" | head -1)
  xdotool windowfocus --sync "$window"
  sleep 2
  xdotool key Return
  # The win is in the record once the card that praises it is up.
  sleep 2
  finish "$pid"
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
# "min / median / max" of the numbers on standard input.
spread() {
  sort -n | awk '{a[NR]=$1} END {m = (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2
    printf "%.2f / %.2f / %.2f", a[1], m, a[NR]}'
}
verdict() { if awk "BEGIN {exit !($1)}"; then echo ok; else echo OVER; fi; }

# Total CPU time of every thread of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s+=$1} END {print s}'; }
rss_kb() { awk '/^VmRSS/ {print $2}' /proc/"$1"/status; }
