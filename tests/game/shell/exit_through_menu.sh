# Sourced by the game's end-to-end scripts: ends the game as a player would, through its menu.

# exit_through_menu WINDOW PID: the Game menu by its access key, then Exit by its own; fails the
# script unless the program has ended within ten seconds.
exit_through_menu() {
  local window=$1 program=$2 tries
  # With no window manager, a closed dialog leaves the focus nowhere.
  xdotool windowfocus --sync "$window"
  xdotool key alt+g
  sleep 0.5
  xdotool key x
  for tries in $(seq 50); do
    kill -0 "$program" 2>/dev/null || return 0
    sleep 0.2
  done
  echo "FAIL: Exit did not end the program" >&2
  exit 1
}
