#!/bin/bash
# The real Plinkard under a virtual X server with SDL's disk audio driver: the level's word is
# heard once the window is up, after another level is chosen through the file dialog, and when
# the caption is clicked.
# Usage: speech_end_to_end.sh PLINKARD_BINARY
set -euo pipefail

source "$(dirname "$0")/../../support/own_xvfb.sh"
source "$(dirname "$0")/exit_through_menu.sh"

plinkard=$1
work=$(mktemp -d)
pid=0
trap '((pid == 0)) || kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# A level: the man on a field of grass, nothing that falls, and the word.
write_level() {
  {
    printf 'M'
    printf -- '-%.0s' {2..240}
    head -c 59 /dev/zero
    printf '\003\000%s' "$2"
  } >"$1"
}
cp "$plinkard" "$work/Plinkard"
write_level "$work/level1.bdt" CAT
write_level "$work/other.bdt" DOG

played="$work/played.raw"
# Settings of its own, so that reading on load is on as a first start has it.
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$played" \
  "$work/Plinkard" 2>"$work/stderr.txt" &
pid=$!

# 16-bit samples from byte offset $1 on whose size is over 1000: speech, not rounding noise.
loud_samples_after() {
  tail -c +"$(($1 + 1))" "$played" 2>/dev/null | od -An -v -td2 -w2 |
    awk '$1 > 1000 || $1 < -1000 { n++ } END { print n + 0 }'
}
size() { stat -c %s "$played" 2>/dev/null || echo 0; }

# Waits until speech is heard after byte offset $1.
wait_for_speech_after() {
  local tries
  for tries in $(seq 100); do
    if (($(loud_samples_after "$1") > 2000)); then return 0; fi
    sleep 0.2
  done
  echo "FAIL: no speech after byte $1 ($2); stderr of the game:" >&2
  cat "$work/stderr.txt" >&2
  exit 1
}

# Waits until the last second written holds no speech: the reading is over.
wait_for_quiet() {
  local tries second=$((44100 * 4))
  for tries in $(seq 100); do
    local now
    now=$(size)
    if ((now > second)) && (($(loud_samples_after $((now - second))) == 0)); then return 0; fi
    sleep 0.2
  done
  echo "FAIL: the reading never ended" >&2
  exit 1
}

exit_game() {
  exit_through_menu "$win" "$pid"
  pid=0
}

win=$(timeout 20 xdotool search --sync --onlyvisible --name "Zorvik Lumastel V$("$plinkard" --version | cut -d" " -f2)" | head -1)
wait_for_speech_after 0 "the first level"
wait_for_quiet

# Another level through the game menu and Qt's own file dialog.
xdotool windowfocus --sync "$win"
offset=$(size)
xdotool key alt+g
sleep 0.5
xdotool key o
timeout 20 xdotool search --sync --onlyvisible --name 'Choose a Level.' >/dev/null
sleep 0.5
xdotool type --delay 20 "$work/other.bdt"
xdotool key Return
wait_for_speech_after "$offset" "the chosen level"
wait_for_quiet

# A click on the caption reads the word again. The client area is the bottom 640 x 431 of the
# window, and the caption's middle lies 360 pixels across and 32 down in it.
xdotool windowfocus --sync "$win"
eval "$(xdotool getwindowgeometry --shell "$win")"
offset=$(size)
xdotool mousemove $((X + 360)) $((Y + HEIGHT - 431 + 32)) click 1
wait_for_speech_after "$offset" "a click on the caption"

exit_game
echo "speech end-to-end: the word was heard at start, after choosing a level and on a click"

# Without the voice libraries (here broken files found first) the game runs on in silence and
# says so once, however often the word is asked for.
mkdir "$work/novoice"
: >"$work/novoice/libespeak-ng.so.1"
: >"$work/novoice/libflite_cmu_us_slt.so.1"
played="$work/silent.raw"
LD_LIBRARY_PATH="$work/novoice" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk \
  SDL_DISKAUDIOFILE="$played" "$work/Plinkard" 2>"$work/stderr.txt" &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name "Zorvik Lumastel V$("$plinkard" --version | cut -d" " -f2)" | head -1)
for tries in $(seq 50); do
  grep -q "no voice" "$work/stderr.txt" && break
  sleep 0.2
done
xdotool windowfocus --sync "$win"
xdotool key F5
sleep 0.5
exit_game
if [[ $(grep -c "Plinkard: no voice" "$work/stderr.txt") != 1 ]] || (($(loud_samples_after 0) != 0)); then
  echo "FAIL: without a voice the game was not silent with one line; its stderr:" >&2
  cat "$work/stderr.txt" >&2
  exit 1
fi
echo "speech end-to-end: without a voice library the game stayed silent and said so once"
