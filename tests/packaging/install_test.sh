#!/usr/bin/env bash
# Installs into a temporary DESTDIR and starts the installed programs through their links in bin:
# the game must load its default level and start the installed editor from its Edit command.
set -euo pipefail
build=$1
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
export LC_ALL=C.UTF-8
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr > "$work/install.log"
folder=$root/usr/lib/plinkard
for file in Plinkard Mossgrid level1.bdt readme.txt stepfor1.wav BOULDER.wav DIAMOND.wav AH.wav \
            LETTER.wav; do
  [ -f "$folder/$file" ] || fail "$file is not in the program folder"
done
ls "$folder"/levels/*.bdt > /dev/null || fail "no levels folder"
for program in Plinkard Mossgrid; do
  [ "$(readlink "$root/usr/bin/$program")" = "../lib/plinkard/$program" ] || fail "bin/$program link"
done
for size in 32 64 128; do
  for id in org.plinkard.Plinkard org.plinkard.Mossgrid; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon"
  done
done

# Waits for a window whose title matches, prints its id.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  return 1
}
# The menu bar and the top bar with the target caption: they do not move with the game's timers.
# A start-up under load may take a while to paint, so wait until two shots agree.
top_strip() {
  import -window "$1" -crop 640x90+0+0 +repage "$2"
  for _ in $(seq 30); do
    sleep 0.3
    import -window "$1" -crop 640x90+0+0 +repage "${2%.png}-next.png"
    if [ "$(compare -metric AE "$2" "${2%.png}-next.png" null: 2>&1 || true)" = "0" ]; then return; fi
    mv "${2%.png}-next.png" "$2"
  done
}
game_title="Zorvik Lumastel V2.7"
editor_title="关卡编辑 - Lumastel V2.7"

# Reference: the built game in its own program folder, where level1.bdt surely is.
"$build/bin/Plinkard" & pids+=($!)
reference=$(wait_window "$game_title") || fail "the built game shows no window"
top_strip "$reference" "$work/reference.png"
kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true
sleep 0.5

# The installed editor, started through its link.
(cd "$work" && "$root/usr/bin/Mossgrid") & pids+=($!)
wait_window "$editor_title" > /dev/null || fail "the installed editor shows no window"
kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true
sleep 0.5

# The installed game, started through its link from an unrelated folder.
(cd "$work" && "$root/usr/bin/Plinkard") & pids+=($!)
game=$(wait_window "$game_title") || fail "the installed game shows no window"
top_strip "$game" "$work/installed.png"
[ "$(xdotool search --name "$game_title" | wc -l)" -eq 1 ] || fail "a second game window"
difference=$(compare -metric AE "$work/reference.png" "$work/installed.png" null: 2>&1 || true)
[ "$difference" = "0" ] || fail "the installed game's caption differs from the built game's ($difference pixels)"

# Edit in the Game menu starts the editor of the installed program folder.
xdotool windowactivate --sync "$game" 2>/dev/null || xdotool windowfocus --sync "$game"
xdotool key --window "$game" alt+g
sleep 0.5
xdotool key e
editor=$(wait_window "$editor_title") || fail "Edit started no editor"
editor_pid=$(xdotool getwindowpid "$editor")
pids+=("$editor_pid")
[ "$(readlink -f "/proc/$editor_pid/exe")" = "$(readlink -f "$folder/Mossgrid")" ] ||
  fail "Edit started $(readlink -f "/proc/$editor_pid/exe"), not the installed editor"
echo "install: program folder, links, icons, default level and editor launch all good"
