#!/bin/bash
# Drives the real Mossgrid under a virtual X server: paints with clicks and drags, erases, undoes,
# checks the level, saves and opens through Qt's file dialog, tries the level in a stand-in game,
# opens a level named on the command line, saves it in place with Ctrl+S, starts anew with Ctrl+N,
# and gets unsaved work back after a kill; and checks the bytes that reach the disk, the title and
# the pixels that reach the screen.
# Usage: e2e_mossgrid.sh PATH/TO/Mossgrid   (set E2E_SHOTS=DIR to keep screenshots of each step)
set -euo pipefail
source "$(dirname "$0")/../support/own_xvfb.sh"

work=$(mktemp -d)
pid=
cleanup() {
    if [[ -n $pid ]]; then
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# Settings, recovery copies and try-out copies of this run only.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# The editor runs from a program folder of its own, where a stand-in game notes what it was asked
# to play: the editor starts the game from its own folder.
mkdir "$work/bin"
cp "$1" "$work/bin/Mossgrid"
cat >"$work/bin/Plinkard" <<EOF
#!/bin/bash
printf '%s\n' "\$@" >"$work/played.tmp"
cp "\$1" "$work/played.bdt"
mv "$work/played.tmp" "$work/played"
EOF
chmod +x "$work/bin/Plinkard"
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls until the command succeeds; gives up after about 20 seconds.
wait_for() {
    for _ in $(seq 200); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    fail "gave up waiting for: $*"
}

source "$(dirname "$0")/e2e_helpers.sh"

product="Lumastel V$("$work/bin/Mossgrid" --version | cut -d" " -f2)"
title="关卡编辑 - $product"
window_named() { xdotool search --onlyvisible --name "^$1\$" | head -1 | grep .; }
menu_bar=0
# A message box over the editor carries the editor's title; it is the window that is not $form.
message_box() { xdotool search --onlyvisible --name "^$title\$" | grep -v "^$form\$" | head -1 | grep .; }

# Positions are given in the client area's pixels, as in its layout table.
click() {
    xdotool mousemove --window "$form" "$1" $(($2 + menu_bar)) click 1
    sleep 0.2
}
cell_x() { echo $((32 * (($1 - 1) % 20) + 16)); }
cell_y() { echo $((46 + 32 * (($1 - 1) / 20) + 16)); }
click_cell() { click "$(cell_x "$1")" "$(cell_y "$1")"; }
click_letter() { click $((10 + 24 * ($1 - 1) + 11)) 14; }
# Presses on the first cell and releases on the last, passing through the ones between in jumps.
drag_cells() {
    xdotool mousemove --window "$form" "$(cell_x "$1")" $(($(cell_y "$1") + menu_bar)) mousedown 1
    shift
    for c in "$@"; do
        sleep 0.1
        xdotool mousemove --window "$form" "$(cell_x "$c")" $(($(cell_y "$c") + menu_bar))
    done
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}

# The colour of a pixel of the client area, as RRGGBB.
pixel() {
    import -window "$form" "$work/window.png"
    convert "$work/window.png" -format "%[hex:p{$1,$(($2 + menu_bar))}]" info: | cut -c1-6
}

# Answers the file dialog titled $1 with the name $2, typed into its file-name field over the name
# it offers.
answer_dialog() {
    wait_for window_named "$1"
    local dialog
    dialog=$(window_named "$1")
    xdotool mousemove --window "$dialog" 5 5
    # The name field takes keys once the dialog has the focus.
    wait_until '[[ $(xdotool getwindowfocus) == "$dialog" ]]'
    shot "dialog-$1"
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
}

# Presses keys in the editor window, once it has the focus.
keys() {
    wait_until '[[ $(xdotool getwindowfocus) == "$form" ]]'
    xdotool key "$@"
    sleep 0.2
}

# Starts Mossgrid with the given arguments and waits for its window.
start_editor() {
    "$work/bin/Mossgrid" "$@" &
    pid=$!
    wait_for xdotool search --onlyvisible --pid "$pid"
    form=$(xdotool search --onlyvisible --pid "$pid" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$form")"
    # The client area, as laid out, lies below the menu bar.
    ((WIDTH == 639 && HEIGHT > 494 && HEIGHT < 494 + 40)) || fail "the window is ${WIDTH}x${HEIGHT}"
    menu_bar=$((HEIGHT - 494))
}

# btnSAVE. A build with the level solver first checks the level and, when it cannot show it
# winnable, asks 仍然保存？, which this answers yes.
save() {
    click 159 36
    wait_until 'window_named "另存为" || message_box'
    if message_box >/dev/null; then
        shot save-anyway
        xdotool mousemove --window "$(message_box)" 5 5
        xdotool key alt+s
    fi
}

# The bytes of a level from scratch: 240 codes, zeros to record 299, the length, record 301, word.
level_bytes() {
    local codes=$1 word=$2
    printf '%s' "$codes"
    head -c 59 /dev/zero
    printf "\\$(printf '%03o' ${#word})"
    [[ -n $word ]] && { head -c 1 /dev/zero; printf '%s' "$word"; }
    return 0
}

# 240 grass codes with the given cells changed: board_codes 5 x 7 M ...; "_" stands for a blank.
board_codes() {
    local -a cells
    for ((c = 1; c <= 240; c++)); do cells[c]=-; done
    while (($#)); do
        cells[$1]=$2
        [[ $2 == _ ]] && cells[$1]=' '
        shift 2
    done
    local IFS=
    printf '%s' "${cells[*]:1}"
}

start_editor
[[ $(xdotool getwindowname "$form") == "$title" ]] || fail "the title is $(xdotool getwindowname "$form")"
xdotool mousemove --window "$form" 400 450
shot start

click 252 36          # imgMan
click_cell 45
click_letter 3
click_cell 21
click_letter 1
click_cell 22
click_letter 20
click_cell 23
click 334 36          # imgDiamond
click_cell 100
click 279 36          # imgBoulder
drag_cells 101 105 165 # along row 6, then down two rows
shot dragged
click 361 36          # imgEraser
drag_cells 102 103
sky=$(pixel "$(cell_x 102)" "$(cell_y 102)")
grass=$(pixel "$(cell_x 1)" "$(cell_y 1)")
[[ $sky != "$grass" ]] || fail "an erased cell looks like grass"
# Undo brings the erased cells back in one step, redo erases them again.
xdotool key ctrl+z
wait_until '[[ $(pixel "$(cell_x 102)" "$(cell_y 102)") != "$sky" ]]'
xdotool key ctrl+y
wait_until '[[ $(pixel "$(cell_x 102)" "$(cell_y 102)") == "$sky" ]]'
click 256 448         # Text1
xdotool type --delay 20 "cat"
shot painted

# 检查关卡 answers in a message box over the window, without saving anything.
click 495 36          # btnCHECK
wait_for message_box
shot check-answer
xdotool mousemove --window "$(message_box)" 5 5
wait_until '[[ $(xdotool getwindowfocus) == "$(message_box)" ]]'
xdotool key Return
wait_until '! message_box'
[[ -z $(ls ./*.bdt 2>/dev/null) ]] || fail "the check wrote a file"

save
answer_dialog "另存为" "$work/first"
wait_for test -s first.bdt
expected=$(board_codes 21 c 22 a 23 t 45 M 100 D 101 B 102 _ 103 _ 104 B 105 B 125 B 145 B 165 B)
level_bytes "$expected" CAT >expected-cat
wait_for cmp first.bdt expected-cat
[[ ! -e first ]] || fail "a name without an extension was saved as typed"

# A shorter word over the same file: Qt asks before replacing it, and the whole file is new.
click 256 448
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 20 "at"
save
answer_dialog "另存为" "$work/first.bdt"
# The question comes up as a second window of the same title.
wait_until '(($(xdotool search --onlyvisible --name "^另存为\$" | wc -l) >= 2))'
shot confirm-overwrite
for w in $(xdotool search --onlyvisible --name '^另存为$'); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if ((WIDTH < 400)); then question=$w; fi
done
xdotool mousemove --window "$question" 5 5
wait_until '[[ $(xdotool getwindowfocus) == "$question" ]]'
xdotool key alt+y
level_bytes "$expected" AT >expected-at
wait_for cmp first.bdt expected-at

# Open a level with empty cells: they show open sky, and the level saves back as it was.
level_bytes "$(board_codes 5 x 6 P 7 _ 8 _ 9 M)" FOX >demo.bdt
click 54 36           # btnOPEN
answer_dialog "打开" "$work/demo.bdt"
wait_until '[[ $(pixel "$(cell_x 7)" "$(cell_y 7)") == "$sky" ]]'
shot opened
save
answer_dialog "另存为" "$work/copy"
wait_for cmp copy.bdt demo.bdt

# Try it: an unchanged level plays from its own file, a changed one from a copy of the screen.
click 590 36          # btnPLAY
wait_for test -e played
[[ $(cat played) == "$work/copy.bdt" ]] || fail "the game was asked to play: $(cat played)"
rm played
click 279 36
click_cell 7
click 590 36
wait_for test -e played
tryout=$(cat played)
[[ $tryout == "$XDG_RUNTIME_DIR/mossgrid/"* ]] || fail "a changed level played from $tryout"
level_bytes "$(board_codes 5 x 6 P 7 B 8 _ 9 M)" FOX | cmp - played.bdt ||
    fail "the game was given another level than the one on screen"
cmp copy.bdt demo.bdt || fail "trying a level changed its file"
# The game has ended: its copy goes.
wait_until '[[ ! -e $tryout ]]'
shot tried

# Ctrl+Q asks about the unsaved change; not saving ends the editor.
keys ctrl+q
wait_for message_box
shot quit-question
xdotool mousemove --window "$(message_box)" 5 5
wait_until '[[ $(xdotool getwindowfocus) == "$(message_box)" ]]'
xdotool key alt+n
wait_until '! kill -0 $pid'
cmp copy.bdt demo.bdt || fail "quitting without saving changed the file"

# A level named on the command line: painted, saved in place with Ctrl+S, then a new level.
level_bytes "$(board_codes 1 M 3 g 4 o)" GO >x.bdt
start_editor "$work/x.bdt"
wait_until '[[ $(xdotool getwindowname "$form") == "关卡编辑 - x.bdt - $product" ]]'
click 279 36          # imgBoulder
click_cell 230
wait_until '[[ $(xdotool getwindowname "$form") == "关卡编辑 - x.bdt* - $product" ]]'
shot x-painted
keys ctrl+s
level_bytes "$(board_codes 1 M 3 g 4 o 230 B)" GO >expected-x
wait_for cmp x.bdt expected-x
wait_until '[[ $(xdotool getwindowname "$form") == "关卡编辑 - x.bdt - $product" ]]'
[[ -z $(find "$work" -maxdepth 1 -name '.x.bdt.*') ]] || fail "the save left a temporary file"
keys ctrl+n
wait_until '[[ $(xdotool getwindowname "$form") == "$title" ]]'
wait_until '[[ $(pixel "$(cell_x 230)" "$(cell_y 230)") == "$grass" ]]'
shot x-new
cmp x.bdt expected-x || fail "Ctrl+N changed the saved level"

# Unsaved work survives a kill: the next start offers it.
click 279 36
click_cell 150
wait_until '[[ -n $(find "$XDG_DATA_HOME/plinkard/recovery" -name "*.json" -size +0) ]]'
boulder=$(pixel "$(cell_x 150)" "$(cell_y 150)")
{ kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true
start_editor
wait_for message_box
shot recover-question
xdotool mousemove --window "$(message_box)" 5 5
wait_until '[[ $(xdotool getwindowfocus) == "$(message_box)" ]]'
xdotool key alt+r
wait_until '[[ $(pixel "$(cell_x 150)" "$(cell_y 150)") == "$boulder" ]]'
wait_until '[[ $(xdotool getwindowname "$form") == "关卡编辑* - $product" ]]'
shot recovered

kill -0 "$pid" || fail "Mossgrid is gone"
echo "PASS: Mossgrid painted, erased, undid, saved, opened, tried, saved in place, started anew" \
    "and recovered levels"
