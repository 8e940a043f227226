# Sourced by the game's journeys: looks at the client area of the game window $win through
# screenshots into $work, and plays levels there (with fail and $levelcheck from the script).
# Call find_client once the window is up, and again after it moves.
find_client() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  client_y=$((Y + HEIGHT - 431))
}
shot() { import -window root -crop "640x431+$X+$client_y" +repage "$1"; }
# The board has come to rest when two shots a moment apart agree.
settle() {
  local tries
  shot "$work/before.png"
  for tries in $(seq 60); do
    sleep 0.3
    shot "$work/screen.png"
    [[ $(compare -metric AE "$work/before.png" "$work/screen.png" null: 2>&1 || true) == 0 ]] && return 0
    mv "$work/screen.png" "$work/before.png"
  done
  fail "the board never came to rest"
}
# The caption strip of the top bar, where the level's word is written.
caption() { import -window root -crop "320x16+$((X + 208))+$((client_y + 24))" +repage "$1"; }
# Whether the prompt's cream panel shows beside its button, near the middle of the board.
prompt_shows() {
  local point hex
  shot "$work/screen.png"
  for point in 245,200 395,200; do
    hex=$(convert "$work/screen.png" -format "%[hex:p{$point}]" info:)
    (( 16#${hex:0:2} > 235 && 16#${hex:2:2} > 230 && 16#${hex:4:2} > 195 )) || return 1
  done
}
wait_prompt() {
  local tries
  for tries in $(seq 50); do prompt_shows && return 0; sleep 0.2; done
  fail "no prompt after $1"
}
# Wins a level by the shortest way $levelcheck finds, then checks from the menu.
play_win() {
  local level=$1 move
  settle
  for move in $("$levelcheck" "$level" | head -1 | sed 's/.*moves: //'); do
    xdotool key "${move^}"
    settle
  done
  xdotool key alt+g
  sleep 0.3
  xdotool key c
  wait_prompt "winning $(basename "$level")"
}
