#!/bin/bash
# Drives the real Mossgrid under a virtual X server: picks templates, paints cells, types a word,
# saves and opens through Qt's file dialog, and checks the bytes that reach the disk.
# Usage: e2e_mossgrid.sh PATH/TO/Mossgrid   (set E2E_SHOTS=DIR to keep screenshots of each step)
set -euo pipefail

if [[ ${E2E_UNDER_XVFB:-} != 1 ]]; then
    exec env E2E_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

mossgrid=$(realpath "$1")
work=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Qt's dialog starts in the working folder, so names typed there land in $work.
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

shot() {
    if [[ -n ${E2E_SHOTS:-} ]]; then
        mkdir -p "$E2E_SHOTS"
        import -window root "$E2E_SHOTS/$1.png"
    fi
}

window_named() { xdotool search --onlyvisible --name "^$1\$" | head -1 | grep .; }

# Clicks at a point given in Form1's client pixels, as in its layout table.
click() {
    xdotool mousemove --window "$form" "$1" "$2" click 1
    sleep 0.2
}
# The centre of board cell c.
click_cell() {
    local c=$1
    click $((32 * ((c - 1) % 20) + 16)) $((46 + 32 * ((c - 1) / 20) + 16))
}
click_letter() { click $((10 + 24 * ($1 - 1) + 11)) 14; }

# Answers the file dialog titled $1 with the name $2, typed into its file-name field.
answer_dialog() {
    wait_for window_named "$1"
    local dialog
    dialog=$(window_named "$1")
    sleep 0.5
    xdotool mousemove --window "$dialog" 5 5
    shot "dialog-$1"
    xdotool type --delay 20 "$2"
    xdotool key Return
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

# 240 grass codes with the given cells changed: board_codes 5 x 7 M ...
board_codes() {
    local -a cells
    for ((c = 1; c <= 240; c++)); do cells[c]=-; done
    while (($#)); do
        cells[$1]=$2
        shift 2
    done
    local IFS=
    printf '%s' "${cells[*]:1}"
}

"$mossgrid" &
pid=$!
wait_for window_named '关卡编辑 - Lumastel V2.7'
form=$(window_named '关卡编辑 - Lumastel V2.7')
eval "$(xdotool getwindowgeometry --shell "$form")"
[[ $WIDTH == 639 && $HEIGHT == 468 ]] || fail "Form1 is ${WIDTH}x${HEIGHT}"
xdotool mousemove --window "$form" 400 450
sleep 0.5
shot start

click 252 36          # imgMan
click_cell 45
click 279 36          # imgBoulder
click_cell 1
click_cell 240
click_letter 3
click_cell 21
click_letter 1
click_cell 22
click_letter 20
click_cell 23
click 334 36          # imgDiamond
click_cell 100
click 256 448         # Text1
xdotool type --delay 20 "cat"
shot painted

click 159 36          # btnSAVE
answer_dialog "Save As" "$work/first.bdt"
wait_for test -s first.bdt
sleep 0.5
expected=$(board_codes 1 B 21 c 22 a 23 t 45 M 100 D 240 B)
level_bytes "$expected" CAT >expected-cat
cmp first.bdt expected-cat || fail "first.bdt holds the wrong bytes"

# A shorter word over the same file: Qt asks before replacing it, and the old tail stays.
click 256 448
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 20 "at"
click 159 36
answer_dialog "Save As" "$work/first.bdt"
# The question comes up as a second window of the same title.
wait_for test "$(xdotool search --onlyvisible --name '^Save As$' | wc -l)" -ge 2
sleep 0.5
shot confirm-overwrite
for w in $(xdotool search --onlyvisible --name '^Save As$'); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if ((WIDTH < 400)); then question=$w; fi
done
xdotool mousemove --window "$question" 5 5
xdotool key alt+y
# Length 2 and "AT", with the T of CAT still behind them.
{
    level_bytes "$expected" AT
    printf T
} >expected-att
wait_for cmp first.bdt expected-att

# Open a level whose name is in lower case, then save it under a name without an extension.
level_bytes "$(board_codes 5 x 6 P)" FOX >demo.bdt
click 54 36           # btnOPEN
answer_dialog "Open" "demo.bdt"
sleep 0.5
shot opened
click 159 36
answer_dialog "Save As" "plain"
wait_for test -s plain
sleep 0.5
cmp plain demo.bdt || fail "plain holds the wrong bytes"
[[ ! -e plain.bdt ]] || fail "a name without an extension gained one"
shot end

kill -0 "$pid" || fail "Mossgrid is gone"
echo "PASS: Mossgrid painted, saved and opened levels through its dialogs"
