#!/usr/bin/env bash
# A program's manual page names every option and argument its --help lists, says of each what
# --help says, and shows the same summary line. --help must answer without any display.
# Usage: manual_matches_help.sh PROGRAM MANUAL_PAGE
set -euo pipefail
program=$1
page=$2
fail() { echo "FAIL: $*"; exit 1; }
squeeze() { tr -s ' \n\t' '   ' | sed 's/^ //; s/ $//'; }

help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --help) ||
  fail "$program --help needs a display or failed"
manual=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" 2>/dev/null | col -bx | squeeze)

# Entries of the Options and Arguments sections: "NAMES<TAB>WHAT THEY DO", wrapped lines joined.
entries=$(awk '
  /^(Options|Arguments):$/ { section = 1; next }
  /^$/ { if (entry != "") print entry; entry = ""; next }
  section && /^  [^ ]/ {
    if (entry != "") print entry
    line = substr($0, 3)
    split_at = match(line, /   */)
    entry = substr(line, 1, split_at - 1) "\t" substr(line, split_at + RLENGTH)
    next
  }
  section && /^   / { sub(/^ +/, ""); entry = entry " " $0 }
  END { if (entry != "") print entry }' <<<"$help")
[ -n "$entries" ] || fail "no options found in the help: $help"

while IFS=$'\t' read -r names what; do
  for name in ${names//,/ }; do
    # An option's value shows as <FILE> in the help and as FILE in the manual.
    name=${name#<}
    name=${name%>}
    [[ $manual == *"$name"* ]] || fail "the manual does not name $name"
  done
  what=$(squeeze <<<"$what")
  [[ $manual == *"$what"* ]] || fail "the manual does not say of $names: $what"
done <<<"$entries"

# The summary under the usage line: the program's Chinese and English names and what it is.
summary=$(sed -n 2p <<<"$help")
name_zh=${summary%% *}
[[ $manual == *"$name_zh"* ]] || fail "the manual lacks the name $name_zh"
[[ $manual == *"${summary#* }"* ]] || fail "the manual lacks the summary: $summary"
echo "manual: $(wc -l <<<"$entries") entries of the help, and its summary, all in $(basename "$page")"
