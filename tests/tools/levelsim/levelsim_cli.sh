#!/usr/bin/env bash
# Runs the levelsim program as a process and compares its whole output.
set -euo pipefail
levelsim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {
  local name=$1 expected=$2 actual=$3
  if [ "$actual" != "$expected" ]; then
    echo "FAIL $name"
    diff <(echo "$expected") <(echo "$actual") || true
    failures=$((failures + 1))
  fi
}
empty_rows() { printf '....................\n%.0s' $(seq "$1"); }

# First row "M-B" with the rest Empty; word "MOB".
level="$work/mob.bdt"
{
  printf 'M-B.................'
  printf '....................%.0s' $(seq 11)
  head -c 59 /dev/zero
  printf '\003\000MOB'
} > "$level"

check "dig, push, fall, release and check" "...N................
$(empty_rows 10)
....B...............
man: 4
dead: 0
manpic: N
caption: 本次目标单词：MOB
banner: wrong
cue: step async
$(printf 'cue: boulder async\n%.0s' $(seq 11))" \
  "$("$levelsim" "$level" right right right gravity release check)"

# An unknown event: a message naming it, exit 2, nothing on stdout.
set +e
out=$("$levelsim" "$level" right jump 2>"$work/err")
status=$?
set -e
if [ $status -ne 2 ] || [ -n "$out" ] || ! grep -q "jump" "$work/err"; then
  echo "FAIL unknown event: status $status, stdout '$out'"
  failures=$((failures + 1))
fi

# A file that gives no level stops levelsim with status 2 and the reason, before any event: a
# "check" on no level must never say right. A pipe must not hang it.
mkfifo "$work/pipe.bdt"
mkdir "$work/folder.bdt"
head -c 100 /dev/zero > "$work/short.bdt"
for unreadable in missing.bdt pipe.bdt folder.bdt short.bdt; do
  status=0
  out=$(timeout 5 "$levelsim" "$work/$unreadable" right check 2> "$work/err") || status=$?
  if [ "$status" != 2 ] || [ -n "$out" ] || ! grep -q "$unreadable" "$work/err"; then
    echo "FAIL $unreadable: status $status, stdout '$out', stderr '$(cat "$work/err")'"
    failures=$((failures + 1))
  fi
done

[ $failures -eq 0 ] || exit 1
echo "levelsim: all cases passed"
