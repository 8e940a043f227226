#!/usr/bin/env bash
# Runs levelcheck as a process: its messages and exit codes, and its wins replayed in levelsim.
set -euo pipefail
levelcheck=$1
levelsim=$2
teacher_levels=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# expect NAME STATUS PATTERN ARGS...: levelcheck exits with STATUS and prints PATTERN (a grep
# pattern) on stdout for status 0 and 1, on stderr for status 2.
expect() {
  local name=$1 want=$2 pattern=$3
  shift 3
  local status=0
  "$levelcheck" "$@" >"$work/out" 2>"$work/err" || status=$?
  local shown="$work/out"
  [ "$want" -eq 2 ] && shown="$work/err"
  if [ $status -ne "$want" ] || ! grep -q -- "$pattern" "$shown"; then
    fail "$name: status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
  fi
}

# level FILE CELLS WORD: a level file whose first cells are CELLS, the rest blank.
level() {
  local cells=$2
  cells=$cells$(printf '%*s' $((240 - ${#cells})) '')
  { printf '%s' "$cells"; head -c 59 /dev/zero; printf "\\$(printf '%03o' ${#3})\\000%s" "$3"; } >"$1"
}

# The man pushes the t off its grass, and it falls in after the a.
level "$work/cat.bdt" "$(printf '%200s  Mt%16sca--' '' '')" CAT
expect "a win" 0 "cat.bdt: won in 1 moves: right$" "$work/cat.bdt"
expect "a win, shortest" 0 "won in 1 moves: right$" --shortest "$work/cat.bdt"
expect "the bound" 1 "no win found within" --max-positions 1 "$work/cat.bdt"
level "$work/noman.bdt" "-c.at" CAT
expect "no man" 1 "cannot be won; the board has no man" "$work/noman.bdt"
level "$work/digit.bdt" "Mc.at" C4T
expect "impossible word" 1 "cannot be won; the word holds '4', which no letter tile makes" "$work/digit.bdt"
level "$work/wrong.bdt" "Mc.ats" CAT
expect "wrong letters" 1 "the board's letters (acst) are not the word's letters (act)" "$work/wrong.bdt"

printf 'short' >"$work/short.bdt"
expect "too short" 2 "not a level file" "$work/short.bdt"
expect "a folder" 2 "not a level file" "$work"
expect "missing" 2 "cannot open" "$work/absent.bdt"
expect "no file named" 2 "usage" --shortest
expect "unknown flag" 2 "usage" --fast "$work/cat.bdt"
expect "bad bound" 2 "usage" --max-positions 0 "$work/cat.bdt"

# Each win, typed into levelsim: the key, its release, then ticks enough for the board to settle
# (extra ticks change nothing once it has).
settle=$(printf 'letters gravity letters %.0s' $(seq 100))
for name in teacher-01 teacher-06 teacher-13; do
  file="$teacher_levels/$name.bdt"
  line=$("$levelcheck" "$file" | head -n 1)
  case "$line" in
    *": won in "*) ;;
    *) fail "$name: $line"; continue ;;
  esac
  events=()
  for move in ${line#*moves:}; do
    events+=("$move" release $settle)
  done
  if ! "$levelsim" "$file" $settle "${events[@]}" check | grep -q '^banner: right$'; then
    fail "$name: levelsim does not show the right banner after: ${line#*moves:}"
  fi
done

[ $failures -eq 0 ] || exit 1
echo "levelcheck: all cases passed"
