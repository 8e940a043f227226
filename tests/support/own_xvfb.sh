# Sourced first by the scripts that drive real windows: reruns the script under a virtual X server
# of its own, never the caller's display, so a test neither needs a screen nor disturbs one. The
# server must not reset when its last client leaves: a program started in that moment could not
# connect, and a script that starts one program after another would fail now and then. A script
# may set PLINKARD_XVFB_SCREEN before sourcing this for a screen of another size.
if [[ -z "${PLINKARD_OWN_XVFB:-}" ]]; then
  export PLINKARD_OWN_XVFB=1
  exec xvfb-run -a -s "-noreset -screen 0 ${PLINKARD_XVFB_SCREEN:-1024x768x24}" bash "$0" "$@"
fi
