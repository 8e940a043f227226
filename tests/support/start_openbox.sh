# Sourced by the scripts that need a window manager (full screen, window placement): starts openbox
# on the script's own X server and waits until it runs, as a window mapped while the window
# manager is still starting may never be shown. Sets wm to its process; uses the script's fail.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for tries in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  ((tries < 50)) || fail "openbox did not start"
  sleep 0.2
done
