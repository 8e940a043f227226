#!/usr/bin/env bash
# Mossgrid given a command line it cannot use, with no display to reach: the usage and a failure
# status, never an abort while looking for a display.
# Usage: command_line.sh PATH/TO/Mossgrid
set -uo pipefail
mossgrid=$1
failures=0

# refused ARGS... EXPECTED: the message expected on standard error with the usage.
refused() {
  local expected=${*: -1}
  local err status
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$mossgrid" "${@:1:$#-1}" 2>&1 >/dev/null)
  status=$?
  if [[ $status -ne 1 || $err != *"$expected"* || $err != *"Usage:"*"Mossgrid"* ]]; then
    echo "FAIL ${*:1:$#-1}: status $status, said: $err"
    failures=$((failures + 1))
  fi
}

refused --foo "Unknown option 'foo'"
refused -x "Unknown option 'x'"
refused --style=fusion --foo "Unknown option 'foo'"
refused one.bdt two.bdt "one level file at most"

[[ $failures -eq 0 ]]
