# Sourced first by the scripts that drive real windows: reruns the script under a virtual X server
# of its own, never the caller's display, so a test neither needs a screen nor disturbs one. The
# server must not reset when its last client leaves: a program started in that moment could not
# connect, and a script that starts one program after another would fail now and then.
# A script may set PLINKARD_XVFB_SCREEN before sourcing this for a screen of another size.
# The script also gets a home of its own, emptied at the end: what the programs remember there
# (settings, the levels won, the user's levels) is never the real user's, nor another run's.
if [[ -z "${PLINKARD_OWN_XVFB:-}" ]]; then
  export PLINKARD_OWN_XVFB=1
  own_home=$(mktemp -d)
  trap 'rm -rf "$own_home"' EXIT
  status=0
  HOME=$own_home XDG_CONFIG_HOME=$own_home/.config XDG_DATA_HOME=$own_home/.local/share \
    XDG_CACHE_HOME=$own_home/.cache \
    xvfb-run -a -s "-noreset -screen 0 ${PLINKARD_XVFB_SCREEN:-1024x768x24}" bash "$0" "$@" || status=$?
  exit "$status"
fi
