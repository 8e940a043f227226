#!/usr/bin/env bash
# Installs under a temporary prefix and starts the installed programs through their commands in
# games, under an X server of its own: each must open the level it is given, the game must find
# its default level, and its Edit command must start the installed editor. A level opened from the
# desktop starts the game through its entry with no games folder on the PATH, and each window's
# class is its entry's.
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/../support/own_xvfb.sh"
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

root=$work/root
cmake --install "$build" --prefix "$root/usr" > "$work/install.log"
folder=$root/usr/lib/plinkard
for file in Plinkard Mossgrid level1.bdt readme.txt stepfor1.wav BOULDER.wav DIAMOND.wav AH.wav \
            LETTER.wav HOORAY.wav HINT.wav TRYAGAIN.wav; do
  [ -f "$folder/$file" ] || fail "$file is not in the program folder"
done
ls "$folder"/levels/*.bdt > /dev/null || fail "no levels folder"
for pair in plinkard:Plinkard mossgrid:Mossgrid; do
  [ "$(readlink "$root/usr/games/${pair%:*}")" = "../lib/plinkard/${pair#*:}" ] ||
    fail "games/${pair%:*} link"
done
[ ! -e "$root/usr/bin" ] || fail "something was installed into bin: $(ls "$root/usr/bin")"
# The game's manual page names the program folder where this install put it.
zcat "$root/usr/share/man/man6/plinkard.6.gz" | grep -qxF ".I $folder/" ||
  fail "plinkard(6) does not name the program folder $folder"

# A level that is not the default one, under a name with a space and in upper case.
level="$work/My Level.BDT"
cp "$folder/levels/03-sun.bdt" "$level"

# Polls until a window whose title matches shows; prints its id.
wait_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] &&
      { echo "$id"; return; }
    sleep 0.1
  done
  return 1
}
# Shoots an area of a window until two shots in a row agree: a start-up under load may take a
# while to paint. $1 window, $2 geometry, $3 file.
steady_shot() {
  import -window "$1" -crop "$2" +repage "$3"
  for _ in $(seq 50); do
    sleep 0.2
    import -window "$1" -crop "$2" +repage "${3%.png}-next.png"
    if [ "$(compare -metric AE "$3" "${3%.png}-next.png" null: 2>&1 || true)" = "0" ]; then
      return
    fi
    mv "${3%.png}-next.png" "$3"
  done
  fail "$3 would not settle"
}
# Asks a program to end as the desktop would, and polls until it has.
stop() {
  local state
  kill "$1"
  for _ in $(seq 100); do
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null || echo gone)
    if [ "$state" = Z ] || [ "$state" = gone ]; then
      wait "$1" 2>/dev/null || true
      return
    fi
    sleep 0.1
  done
  fail "process $1 ($(cat "/proc/$1/comm")) did not end on SIGTERM"
}
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

version=$("$build/bin/Plinkard" --version | cut -d' ' -f2)
game_title="Zorvik Lumastel V$version"
editor_title="关卡编辑 - Lumastel V$version"
# The editor names the level it has open.
editor_level_title="关卡编辑 - My Level.BDT - Lumastel V$version"
# The game's menu bar and its top bar with the target caption: they do not move with its timers.
game_strip=640x90+0+0
# The editor's board and word box: the bottom 422 pixels of its client area, below its menu bar.
editor_area=board

# Starts a program, shoots its area once it has settled, and ends it. $1 title, $2 area,
# $3 file, then the command.
shoot_program() {
  local title=$1 area=$2 file=$3 window
  shift 3
  (cd "$work" && exec "$@") & pids+=($!)
  window=$(wait_window "$title") || fail "$* shows no window"
  [ "$(xdotool search --onlyvisible --name "$title" | wc -l)" -eq 1 ] || fail "$* shows two windows"
  if [ "$area" = board ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    area=639x422+0+$((HEIGHT - 422))
  fi
  steady_shot "$window" "$area" "$file"
  stop "${pids[-1]}"
}

# References: the built programs in their own program folder.
shoot_program "$game_title" $game_strip "$work/game-default.png" "$build/bin/Plinkard"
shoot_program "$game_title" $game_strip "$work/game-level.png" "$build/bin/Plinkard" "$level"
[ "$(differing_pixels "$work/game-default.png" "$work/game-level.png")" != 0 ] ||
  fail "the built game shows the same caption for both levels"
shoot_program "$editor_title" $editor_area "$work/editor-empty.png" "$build/bin/Mossgrid"
shoot_program "$editor_level_title" $editor_area "$work/editor-level.png" "$build/bin/Mossgrid" \
  "$level"

# The installed programs through their commands, started from an unrelated folder.
shoot_program "$game_title" $game_strip "$work/installed-game-level.png" "$root/usr/games/plinkard" \
  "$level"
difference=$(differing_pixels "$work/game-level.png" "$work/installed-game-level.png")
[ "$difference" = 0 ] || fail "the installed game shows another caption ($difference pixels)"
shoot_program "$editor_level_title" $editor_area "$work/installed-editor-level.png" \
  "$root/usr/games/mossgrid" "$level"
# The text cursor in the word box may blink between shots: a few pixels of difference at most,
# where a board or word of another level differs in thousands.
difference=$(differing_pixels "$work/editor-level.png" "$work/installed-editor-level.png")
[ "$difference" -lt 50 ] || fail "the installed editor shows another level ($difference pixels)"
difference=$(differing_pixels "$work/editor-empty.png" "$work/installed-editor-level.png")
[ "$difference" -ge 500 ] || fail "the installed editor shows no level ($difference pixels)"
cmp -s "$level" "$folder/levels/03-sun.bdt" || fail "opening the level changed it"

# A level opened from the desktop: found by its name in the MIME database built from the installed
# tree, and handed to the game through its desktop entry, in a home and data folders of our own.
# No default is chosen: a bare xdg-open must pick the game by itself. The PATH is root's, with no
# games folder: the entry names the command by its full path.
desktop=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION
         -u GNOME_DESKTOP_SESSION_ID HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
         XDG_DATA_HOME="$work/home/.local/share" XDG_DATA_DIRS="$root/usr/share:/usr/share"
         PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
# The class of a window, and the class its program's desktop entry names.
window_class() { xprop -id "$1" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/'; }
entry_class() { sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$1.desktop"; }
mkdir -p "$work/home/.config" "$work/home/.local/share"
update-mime-database "$root/usr/share/mime" > "$work/mime.log" 2>&1
update-desktop-database "$root/usr/share/applications"
type=$("${desktop[@]}" xdg-mime query filetype "$level")
[ "$type" = application/x-plinkard-level ] || fail "$level is taken for $type"
"${desktop[@]}" xdg-open "$level" > "$work/xdg-open.log" 2>&1 &
opener=$!
game=$(wait_window "$game_title") || fail "xdg-open started no game: $(cat "$work/xdg-open.log")"
pids+=("$(xdotool getwindowpid "$game")")
[ "$(window_class "$game")" = "$(entry_class org.plinkard.Plinkard)" ] ||
  fail "the game's window class $(window_class "$game") is not its entry's"
steady_shot "$game" $game_strip "$work/xdg-open-game.png"
stop "${pids[-1]}"
wait "$opener" || true
difference=$(differing_pixels "$work/game-level.png" "$work/xdg-open-game.png")
[ "$difference" = 0 ] || fail "the game opened by xdg-open shows another caption ($difference pixels)"

# The installed game on its own level, then Edit in its Game menu.
(cd "$work" && exec "$root/usr/games/plinkard") & pids+=($!)
game=$(wait_window "$game_title") || fail "the installed game shows no window"
steady_shot "$game" $game_strip "$work/installed-game-default.png"
difference=$(differing_pixels "$work/game-default.png" "$work/installed-game-default.png")
[ "$difference" = 0 ] || fail "the installed game shows another default level ($difference pixels)"
xdotool windowactivate --sync "$game" 2>/dev/null || xdotool windowfocus --sync "$game"
windows_before=$(xdotool search --onlyvisible --pid "${pids[-1]}" | wc -l)
xdotool key --window "$game" alt+g
# The Game menu is a window of its own: press E once it is open.
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --pid "${pids[-1]}" | wc -l)" -gt "$windows_before" ] && break
  sleep 0.1
done
xdotool key e
editor=$(wait_window "$editor_title") || fail "Edit started no editor"
editor_pid=$(xdotool getwindowpid "$editor")
pids+=("$editor_pid")
[ "$(readlink -f "/proc/$editor_pid/exe")" = "$(readlink -f "$folder/Mossgrid")" ] ||
  fail "Edit started $(readlink -f "/proc/$editor_pid/exe"), not the installed editor"
[ "$(window_class "$editor")" = "$(entry_class org.plinkard.PlinkardEditor)" ] ||
  fail "the editor's window class $(window_class "$editor") is not its entry's"
echo "install: program folder, commands, given and default levels, desktop entries and editor launch all good"
