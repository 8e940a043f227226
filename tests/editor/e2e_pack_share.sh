#!/bin/bash
# A week's pack travels as one file, with the real programs under a virtual X server: the teacher
# makes it from a word list, 导出关卡包… writes it through the editor's file dialogs, a family's
# computer opens the file with the game and wins its first level, and another editor takes it in
# with 导入关卡包…, refusing it a second time rather than writing over the pack it now has.
# Usage: e2e_pack_share.sh PROGRAM_FOLDER LEVELCHECK   (E2E_SHOTS=DIR keeps screenshots)
set -euo pipefail
source "$(dirname "$0")/../support/own_xvfb.sh"

program_folder=$1
levelcheck=$2
work=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    keep_shot failure
    exit 1
}
source "$(dirname "$0")/e2e_helpers.sh"
source "$(dirname "$0")/../game/shell/board_screen.sh"
# The whole screen into $E2E_SHOTS when that is set (shot itself looks at the game's board).
keep_shot() {
    [[ -z ${E2E_SHOTS:-} ]] && return
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/share-$1.png"
}

mossgrid=$program_folder/Mossgrid
version=$("$mossgrid" --version | cut -d' ' -f2)
title="关卡编辑 - Lumastel V$version"
window_named() { xdotool search --onlyvisible --name "^$1\$" | head -1 | grep .; }
# A message box comes after its file dialog and carries the same title: waited for once the
# dialog has done its work, and answered with Enter.
answer_box() {
    sleep 0.5
    wait_until "window_named $1"
    keep_shot "$2"
    xdotool key Return
}
# Each computer is a home of its own; the user's levels live under its data folder.
levels_of() { echo "$work/$1/data/plinkard/levels"; }
as_computer() {
    export HOME=$work/$1 XDG_DATA_HOME=$work/$1/data XDG_CONFIG_HOME=$work/$1/config
    mkdir -p "$HOME"
}

start_editor() {
    "$mossgrid" &
    pid=$!
    wait_until 'window_named "$title"'
    form=$(window_named "$title")
    xdotool mousemove --window "$form" 256 448 click 1
    wait_until '[[ $(xdotool getwindowfocus) == "$form" ]]'
}
stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}
# Opens the editor's file menu and takes its Nth command.
file_command() {
    xdotool windowfocus --sync "$form"
    xdotool key alt+f
    sleep 0.4
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}
# Types a path into the file dialog that has the keyboard, over what it suggests, and takes it.
answer_dialog() {
    wait_until '[[ $(xdotool getwindowfocus) != "$form" ]]'
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
}

# The teacher's computer: a list made into a pack in the user's level folder, then exported.
as_computer teacher
printf 'cat 猫\ndog 狗\nsun 太阳\n' >"$work/week.txt"
week=$(levels_of teacher)/week-3
"$mossgrid" --words "$work/week.txt" --pack "$week" --difficulty easy >/dev/null
start_editor
file_command 1 # 导出关卡包…
answer_dialog "$week"
answer_dialog "$work/week-3.plinkpack"
wait_until '[[ -s $work/week-3.plinkpack ]]'
answer_box 导出关卡包 exported
stop

# A family's computer: the file opened with the game brings the pack's first level, and it wins.
as_computer family
"$program_folder/Plinkard" "$work/week-3.plinkpack" 2>"$work/game.err" &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name "Zorvik Lumastel V$version" | head -1)
xdotool windowfocus --sync "$win"
find_client
imported=$(levels_of family)/week-3
diff -r "$week" "$imported" >/dev/null || fail "the game's pack differs from the teacher's"
play_win "$imported/01-cat.bdt"
keep_shot family-won
stop

# Another teacher takes it in through the editor: the pack's first level opens; a second import
# is refused, and the pack already there is left as it was.
as_computer colleague
start_editor
file_command 2 # 导入关卡包…
answer_dialog "$work/week-3.plinkpack"
theirs=$(levels_of colleague)/week-3
wait_until '[[ -f $theirs/01-cat.bdt ]]'
wait_until 'window_named "关卡编辑 - 01-cat.bdt - Lumastel V$version"'
diff -r "$week" "$theirs" >/dev/null || fail "the editor's import differs from the teacher's pack"
echo changed >"$theirs/words.txt"
file_command 2
answer_dialog "$work/week-3.plinkpack"
answer_box 导入关卡包 refused
[[ $(cat "$theirs/words.txt") == changed ]] || fail "a second import wrote over the pack"
[[ $(ls -A "$(levels_of colleague)") == week-3 ]] || fail "a second import left: $(ls -A "$(levels_of colleague)")"
stop
echo "PASS: exported through the menu, opened and won in the game, imported once in the editor"
