#!/usr/bin/env bash
# Mossgrid --words ... --pack ... as a process with no display at all: what it prints in which
# order, its exit statuses, the same bytes from the same seed, the list kept beside the levels,
# and nothing left behind when it fails.
# Usage: pack_command.sh PATH/TO/Mossgrid
set -euo pipefail
mossgrid=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# run ARGS...: Mossgrid with no display to reach; sets status, out and err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$mossgrid" "$@" >out 2>err || status=$?
  out=$(cat out)
  err=$(cat err)
}

# The folder holds nothing but the names given: no hidden half-made pack beside them.
only() {
  local want
  want=$(printf '%s\n' out err words.txt "$@" | sort)
  [[ $(ls -A | sort) == "$want" ]] || fail "left behind: $(ls -A | tr '\n' ' ')"
}

printf 'Book, quiz\nZOO jazz\n\n' >words.txt
run --words words.txt --pack easy --difficulty Easy --seed 5
[[ $status -eq 0 ]] || fail "easy pack: status $status, $err"
[[ -z $err ]] || fail "easy pack said on stderr: $err"
[[ $(wc -l <out) -eq 4 ]] || fail "easy pack: not one line per word: $out"
while read -r file word moves; do
  [[ $file =~ ^0[1-4]-[a-z]+\.bdt$ && $word =~ ^[A-Z]+$ && $file == *-${word,,}.bdt ]] ||
    fail "easy pack line: $file $word $moves"
  [[ $moves -ge 2 && $moves -le 16 ]] || fail "easy pack: $word needs $moves moves"
  [[ -f easy/$file ]] || fail "easy pack: $file listed but not written"
done <out
[[ $(ls easy | wc -l) -eq 5 ]] || fail "easy pack: $(ls easy)"
[[ $(cut -d' ' -f2 out | tr '\n' ' ') == "BOOK QUIZ ZOO JAZZ " ]] || fail "not the list's order: $out"
[[ $(grep -v '^#' easy/words.txt | tr '\n' ' ') == "Book quiz ZOO jazz " ]] ||
  fail "the pack's list: $(cat easy/words.txt)"
only easy

# From the easiest on request; a list in UTF-16, numbered, with meanings and a word twice, into
# folders that are not there yet.
printf '\xff\xfe' >utf16.txt
printf '1. sun 太阳\r\n2) moon：月亮\r\n3. star\r\n4. Sun\r\n' | iconv -f UTF-8 -t UTF-16LE >>utf16.txt
run --words utf16.txt --pack "new/sky pack" --order Easy-First
[[ $status -eq 0 && -z $err ]] || fail "easy-first pack: status $status, $err"
[[ $(cut -d' ' -f2 out | sort | tr '\n' ' ') == "MOON STAR SUN " ]] || fail "sky words: $out"
sort -n -k3 -c out 2>/dev/null || fail "easy-first pack not ordered by moves: $out"
[[ $(grep -v '^#' "new/sky pack/words.txt" | tr '\n' ' ') == "sun 太阳 moon 月亮 star " ]] ||
  fail "the sky pack's list: $(cat "new/sky pack/words.txt")"
rm -rf new utf16.txt

# The same list, difficulty and seed: the same files, byte for byte; another seed, other ones.
run --words words.txt --pack again --difficulty easy --seed 5
[[ $status -eq 0 ]] && diff -r easy again >/dev/null || fail "seed 5 twice gave different packs"
run --words words.txt --pack other --difficulty easy --seed 6
[[ $status -eq 0 ]] && ! diff -r easy other >/dev/null || fail "seeds 5 and 6 gave the same pack"
rm -rf again other

# Medium and seed 1 when not asked for otherwise.
run --words words.txt --pack medium
[[ $status -eq 0 ]] || fail "default pack: status $status, $err"
while read -r _ _ moves; do
  [[ $moves -ge 5 && $moves -le 24 ]] || fail "default pack is not medium: $out"
done <out
run --words words.txt --pack medium1 --difficulty medium --seed 1
diff -r medium medium1 >/dev/null || fail "the defaults are not medium and seed 1"
rm -rf medium medium1

# A word no letter tile can make, or too long: named, status 2, no folder.
printf 'cat\nd0g\nfish\n' >bad.txt
run --words bad.txt --pack refused
[[ $status -eq 2 && $err == *d0g* && $err == *0* && -z $out ]] ||
  fail "refused word: status $status, stderr $err"
printf 'cat abcdefghijklm\n' >long.txt
run --words long.txt --pack refused
[[ $status -eq 2 && $err == *abcdefghijklm* ]] || fail "long word: status $status, stderr $err"
printf 'cat\nI\n' >one.txt
run --words one.txt --pack refused
[[ $status -eq 2 && $err == *"第 2 行"*I* ]] || fail "one letter: status $status, stderr $err"
printf 'cat\ndog\n\xc6\xbb\xb9\xfb\n' >gbk.txt
run --words gbk.txt --pack refused
[[ $status -eq 2 && $err == *"第 3 行"* && -z $out ]] || fail "not UTF-8: status $status, $err"
rm bad.txt long.txt one.txt gbk.txt
only easy

# Lists past the limits, and refused words that would act on the terminal or fill it: each told
# in one short line, with the control characters escaped.
printf 'cat\n\033[2J\033[31mred\007\n' >escape.txt
printf 'cat %s\n' "$(head -c 200000 /dev/zero | tr '\0' x)" >huge-word.txt
# 10,001 different words, "aaa" to "ouq".
awk 'BEGIN { for (n = 0; n <= 10000; n++) printf "%c%c%c\n", 97 + int(n / 676), 97 + int(n / 26) % 26, 97 + n % 26 }' >many.txt
head -c 1048577 /dev/zero | tr '\0' ' ' >large.txt
while read -r list want status_wanted; do
  run --words "$list" --pack refused
  [[ $status -eq $status_wanted && -z $out && $err == *"$want"* ]] ||
    fail "$list: status $status, stderr $err"
  [[ $(wc -l <<<"$err") -eq 1 && ${#err} -lt 300 ]] || fail "$list: told at length: ${err:0:300}"
  ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' err || fail "$list: a control character reached the terminal"
done <<'TABLE'
escape.txt “\x1B[2J\x1B[31mred\x07”里有“\x1B” 2
huge-word.txt xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx… 2
many.txt “ouq” 2
large.txt 太大 1
TABLE
rm escape.txt huge-word.txt many.txt large.txt
only easy

# Any other failure: status 1, a message, and nothing made or changed.
run --words words.txt --pack easy
[[ $status -eq 1 && -n $err && -z $out ]] || fail "existing folder: status $status, $err"
[[ $(ls easy | wc -l) -eq 5 ]] || fail "the existing folder was touched"
mkdir empty
run --words words.txt --pack empty
[[ $status -eq 1 && -z $(ls -A empty) ]] || fail "existing empty folder: status $status"
rmdir empty
run --words absent.txt --pack new
[[ $status -eq 1 && $err == *absent.txt* ]] || fail "missing list: status $status, $err"
run --words "$work" --pack new
[[ $status -eq 1 ]] || fail "a folder as the list: status $status"
printf ' ,\n' >empty.txt
run --words empty.txt --pack new
[[ $status -eq 1 && -n $err ]] || fail "a list without words: status $status"
rm empty.txt
touch file
run --words words.txt --pack file/new
[[ $status -eq 1 && -n $err ]] || fail "a folder that cannot be made: status $status"
rm file
for args in "--words words.txt" "--pack new" "--words words.txt --pack=" \
  "--words words.txt --pack new --difficulty tough" \
  "--words words.txt --pack new --seed -3" "--words words.txt --pack new --order random" \
  "--words words.txt --pack new level.bdt"; do
  # shellcheck disable=SC2086
  run $args
  [[ $status -eq 1 && $err == *Usage* ]] || fail "$args: status $status, $err"
done
only easy

[[ $failures -eq 0 ]] || exit 1
echo "pack command: all cases passed"
