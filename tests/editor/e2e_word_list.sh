#!/bin/bash
# Drives the real Mossgrid under a virtual X server: Ctrl+L opens 单词表生成关卡…, a refused word
# writes nothing, a corrected list becomes a hard pack in the user's level folder, and Escape
# closes the dialog.
# Usage: e2e_word_list.sh PATH/TO/Mossgrid   (set E2E_SHOTS=DIR to keep screenshots of each step)
set -euo pipefail
source "$(dirname "$0")/../support/own_xvfb.sh"

work=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The user's level folder lives under the data folder Qt finds through XDG_DATA_HOME.
export XDG_DATA_HOME=$work/data
levels=$XDG_DATA_HOME/plinkard/levels

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

shot_prefix=words-
source "$(dirname "$0")/e2e_helpers.sh"

window_named() { xdotool search --onlyvisible --name "^$1\$" | head -1 | grep .; }
# Everything in the level folder, hidden names too.
level_folder() { ls -A "$levels" 2>/dev/null; }

"$1" &
pid=$!
title="关卡编辑 - Lumastel V$("$1" --version | cut -d' ' -f2)"
wait_until 'window_named "$title"'
form=$(window_named "$title")
xdotool mousemove --window "$form" 256 448 click 1   # Text1, so the window has the keyboard
wait_until '[[ $(xdotool getwindowfocus) == "$form" ]]'

xdotool key ctrl+l
wait_until 'window_named 单词表生成关卡'
dialog=$(window_named 单词表生成关卡)
wait_until '[[ $(xdotool getwindowfocus) == "$dialog" ]]'

# The words box has the keyboard. A word with a digit is named and nothing is written.
xdotool type --delay 20 "Cat d0g"
xdotool key alt+g
sleep 1
shot refused
[[ -z $(level_folder) ]] || fail "a refused list wrote: $(level_folder)"

# The refused word is marked in the list: typing replaces it.
xdotool type --delay 20 "dog, fish"
xdotool key Return
xdotool type --delay 20 "ZOO"
xdotool key alt+h alt+n ctrl+a
xdotool type --delay 20 "week-1"
shot ready
xdotool key alt+g
wait_until '[[ $(level_folder) == week-1 ]]'
shot written
files=$(ls "$levels/week-1" | tr '\n' ' ')
# The levels, and the teacher's list kept beside them.
[[ $files =~ ^01-[a-z]+\.bdt\ 02-[a-z]+\.bdt\ 03-[a-z]+\.bdt\ 04-[a-z]+\.bdt\ words\.txt\ $ ]] ||
    fail "the pack holds: $files"
for word in cat dog fish zoo; do
    file=$(ls "$levels/week-1" | grep -- "-$word.bdt") || fail "no level for $word: $files"
    [[ $(stat -c %s "$levels/week-1/$file") -eq $((301 + ${#word})) ]] || fail "$file is no level"
done

xdotool key Escape
wait_until '! window_named 单词表生成关卡'
kill -0 "$pid" || fail "Mossgrid is gone"
echo "PASS: Ctrl+L made a pack from a word list, after naming the word it refused"
