# Sourced by the game's journeys: looks at the client area of the game window $win through
# screenshots into $work. Call find_client once the window is up, and again after it moves.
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
