#!/bin/bash
# The programs' own files made hostile, one at a time, each in a home of its own: the game's record
# and the progress file it takes over, both settings files (the editor's holds its recent list), a
# recovery copy and the try-out folder, each a full disk, a link to someone else's file, a pipe, a
# folder, a huge file or a file the program may not read. For each: the real program shows its
# window (a pipe or a huge file once hung them for good), ends on SIGTERM, never writes the file a
# link points to, keeps what was there (moved aside when it could not be used, or left as it was),
# and says so on screen wherever something is lost: the game in a message box, the editor in red
# in its note area, 试玩 in a message box.
#
# A full disk is a 64 KB tmpfs mounted on the file's folder, so that case needs root; the others
# run the programs as root without capabilities (as any user), so that a file with no permissions
# is as unreadable to them as to a user.
# Usage: state_files_e2e.sh PATH/TO/Plinkard PATH/TO/Mossgrid
set -euo pipefail
source "$(dirname "$0")/../support/own_xvfb.sh"

plinkard=$1
work=$(mktemp -d)
pid=
mounted=
cleanup() {
  if [[ -n $pid ]]; then kill -9 "$pid" 2>/dev/null || true; fi
  if [[ -n $mounted ]]; then umount -l "$mounted" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL $case: $*" >&2
  failures=$((failures + 1))
}

# The editor runs from a folder of its own, beside a stand-in game that notes what it was given.
mkdir "$work/bin"
cp "$2" "$work/bin/Mossgrid"
printf '#!/bin/bash\ntouch "%s/played"\n' "$work" >"$work/bin/Plinkard"
chmod +x "$work/bin/Plinkard"
mossgrid=$work/bin/Mossgrid
cp "$(dirname "$plinkard")/level1.bdt" "$work/level.bdt"

as_user=()
if ((EUID == 0)); then as_user=(setpriv --bounding-set=-all --inh-caps=-all); fi
can_mount=
if ((EUID == 0)) && mkdir "$work/probe" && mount -t tmpfs -o size=64k tmpfs "$work/probe" 2>/dev/null; then
  umount "$work/probe"
  can_mount=1
fi

# Where each file lives, in the home $home.
path_of() {
  case $1 in
    record) echo "$home/data/plinkard/record.db" ;;
    progress) echo "$home/data/plinkard/progress.json" ;;
    game-settings) echo "$home/config/plinkard/Plinkard.conf" ;;
    editor-settings) echo "$home/config/plinkard/Mossgrid.conf" ;;
    recovery) echo "$home/data/plinkard/recovery/editor-1-1-0.json" ;;
    tryout) echo "$home/runtime/mossgrid" ;;
  esac
}
# What a sound file of each kind holds; the record's bytes need only be some.
good_text() {
  case $1 in
    progress) printf '{"won":[]}\n' ;;
    game-settings) printf '[General]\nsound=false\n' ;;
    editor-settings) printf '[General]\nlastFolder=/tmp\n' ;;
    *) printf 'what was there before\n' ;;
  esac
}

# Makes $path the hostile kind; sets kept_sum to the bytes that must survive it.
spoil() {
  local kind=$1 file=$2
  mkdir -p "$(dirname "$path")"
  kept_sum=
  case $kind in
    full)
      [[ $file == tryout ]] && mounted=$path || mounted=$(dirname "$path")
      mkdir -p "$mounted"
      mount -t tmpfs -o size=64k,mode=700 tmpfs "$mounted"
      # The record is to be made on the full disk; the others are there from an earlier run.
      if [[ $file != record && $file != recovery && $file != tryout ]]; then
        good_text "$file" >"$path"
        kept_sum=$(md5sum <"$path")
      fi
      dd if=/dev/zero of="$mounted/.filler" bs=4k 2>/dev/null || true
      ;;
    link)
      printf "someone's notes\n" >"$work/other.txt"
      mkdir -p "$work/other"
      printf "someone's notes\n" >"$work/other/notes.txt"
      [[ $file == tryout ]] && ln -s "$work/other" "$path" || ln -s "$work/other.txt" "$path"
      ;;
    fifo) mkfifo "$path" ;;
    folder)
      mkdir "$path"
      printf "someone's notes\n" >"$path/notes.txt"
      # The try-out folder is a folder: hostile when it is another user's.
      if [[ $file == tryout ]]; then chown -R nobody "$path"; fi
      ;;
    huge)
      # Sparse, so the test itself costs nothing; a program that read it whole would take long.
      truncate -s 100M "$path"
      kept_sum=$(head -c 4096 "$path" | md5sum)
      ;;
    unreadable)
      if [[ $file == tryout ]]; then mkdir -m 000 "$path"; else
        good_text "$file" >"$path"
        chmod 000 "$path"
        kept_sum=$(md5sum <"$path")
      fi
      ;;
  esac
}

windows_of() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
# Waits, up to about 20 s, for the command; false if it never succeeds.
within() {
  local _
  for _ in $(seq 100); do
    if eval "$1" >/dev/null 2>&1; then return 0; fi
    sleep 0.2
  done
  return 1
}
message_box() { [[ $(windows_of | wc -l) -ge 2 ]]; }
# Red letters in the editor's note area, below the menu bar.
red_note() {
  import -window "$form" "$work/shot.png"
  local red
  red=$(convert "$work/shot.png" -crop "305x32+336+$((menu_bar + 434))" \
    -fx 'r > 0.7 && g < 0.3 && b < 0.3' -format '%[fx:mean]' info:)
  [[ $red != 0 ]]
}
close_message_box() {
  local box
  box=$(windows_of | grep -v "^$form\$" | head -1 || true)
  [[ -n $box ]] || return 0
  xdotool mousemove --window "$box" 5 5
  within '[[ $(xdotool getwindowfocus) == "$box" ]]' || true
  xdotool key Return
  within '! message_box' || fail "the message box stayed"
}

# Starts the program of the file in $home and waits for its window: a hang fails here.
start() {
  local file=$1
  cd "$home"
  case $file in
    record | progress | game-settings)
      program=game
      SDL_AUDIODRIVER=dummy "${as_user[@]}" "$plinkard" >"$home/stderr" 2>&1 &
      ;;
    *)
      program=editor
      "${as_user[@]}" "$mossgrid" "$work/level.bdt" >"$home/stderr" 2>&1 &
      ;;
  esac
  pid=$!
  if ! within 'windows_of | grep -q .'; then
    fail "the $program showed no window"
    kill -9 "$pid"
    pid=
    return 1
  fi
  form=$(windows_of | head -1)
  eval "$(xdotool getwindowgeometry --shell "$form")"
  menu_bar=$((HEIGHT - 494))
}

# Changes the level on screen, so that a recovery copy is written, and asks for 试玩 with F7.
edit_level() {
  within '[[ $(xdotool getwindowfocus) == "$form" ]]' || xdotool windowfocus "$form" || true
  xdotool mousemove --window "$form" 279 $((menu_bar + 36)) click 1
  sleep 0.2
  xdotool mousemove --window "$form" 304 $((menu_bar + 286)) click 1
  sleep 0.2
}

stop() {
  kill -TERM "$pid" 2>/dev/null || true
  if ! within '! kill -0 "$pid"'; then
    fail "the $program did not end on SIGTERM"
    kill -9 "$pid"
  fi
  wait "$pid" 2>/dev/null || true
  pid=
}

# What was there is kept: at its name or moved aside beside it, the same kind and bytes.
check_kept() {
  local kind=$1 file=$2 folder entry found=
  folder=$(dirname "$path")
  [[ $file == tryout && $kind == full ]] && return 0
  case $kind in
    link)
      [[ $(cat "$work/other.txt") == "someone's notes" && ! -L $work/other.txt ]] ||
        fail "the file the link points to was written"
      [[ $(ls -A "$work/other") == notes.txt && $(cat "$work/other/notes.txt") == "someone's notes" ]] ||
        fail "the folder the link points to was written: $(ls -A "$work/other")"
      ;;
    fifo) [[ -n $(find "$folder" -maxdepth 1 -type p) ]] || fail "the pipe is gone" ;;
    folder)
      for entry in "$folder"/*/; do [[ -f $entry/notes.txt ]] && found=1; done
      [[ -n $found ]] || fail "the folder is gone"
      ;;
  esac
  if [[ -n $kept_sum ]]; then
    chmod -R u+r "$folder"
    for entry in "$folder"/*; do
      [[ -f $entry && ! -L $entry ]] || continue
      if [[ $kind == huge ]]; then
        [[ $(head -c 4096 "$entry" | md5sum) == "$kept_sum" && $(stat -c %s "$entry") == 104857600 ]] && found=1
      else
        [[ $(md5sum <"$entry") == "$kept_sum" ]] && found=1
      fi
    done
    [[ -n $found ]] || fail "what was there is lost: $(ls -la "$folder")"
  fi
}

# Each row: the file, then for each kind whether the user must be told (y) or nothing is lost (-).
# The progress file is only read, and one that cannot be read is tried again on the next start; a
# full disk loses the settings only of this run's window, which is no loss worth a message.
kinds=(none full link fifo folder huge unreadable)
table=(
  "record          - y y y y y y"
  "progress        - y - - - - -"
  "game-settings   - - y y y y y"
  "editor-settings - - y y y y y"
  "recovery        - y y y y y y"
  "tryout          - y y y y y y"
)
cases=0
for row in "${table[@]}"; do
  read -r file flags <<<"$row"
  read -r -a told <<<"$flags"
  for k in "${!kinds[@]}"; do
    kind=${kinds[k]}
    case="$file × $kind"
    if [[ $kind == full && -z $can_mount ]] || [[ $kind == folder && $file == tryout && $EUID != 0 ]]; then
      echo "skip $case: needs root"
      continue
    fi
    home=$work/home-$file-$kind
    mkdir -p "$home/config" "$home/data"
    mkdir -m 700 "$home/runtime"
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
      XDG_RUNTIME_DIR=$home/runtime
    path=$(path_of "$file")
    kept_sum=
    [[ $kind == none ]] || spoil "$kind" "$file"
    rm -f "$work/played"
    cases=$((cases + 1))
    if start "$file"; then
      if [[ $program == editor ]]; then edit_level; fi
      if [[ $file == tryout ]]; then xdotool key F7; fi
      if [[ ${told[k]} == y ]]; then
        if [[ $program == game || $file == tryout ]]; then
          within message_box || fail "no message box told of it"
        else
          within red_note || fail "the note area told nothing"
        fi
      fi
      # With nothing wrong, nothing is said and 试玩 plays: what the other rows see is theirs.
      if [[ $kind == none ]]; then
        [[ $file != tryout ]] || within '[[ -e $work/played ]]' || fail "试玩 did not play"
        sleep 2
        if message_box || { [[ $program == editor ]] && red_note; }; then
          fail "told of a problem with nothing wrong"
        fi
      elif [[ $file == tryout && -e $work/played ]]; then
        fail "a game was started from it"
      fi
      if [[ $program == game ]]; then close_message_box; fi
      stop
      check_kept "$kind" "$file"
    fi
    cd "$work"
    if [[ -n $mounted ]]; then
      umount -l "$mounted"
      mounted=
    fi
    chmod -R u+rwx "$home" 2>/dev/null || true
    rm -rf "$home"
  done
done

((failures == 0)) || exit 1
echo "PASS: $cases cases: every program started, ended, kept what was there and told what was lost"
