#!/bin/bash
# plinkard --report with no display at all: the exact header, oldest first, CSV quoting of a pack
# name with a comma, one child's tries with --child, and status 2 for a child no one is; --due
# reads the same record.
# Usage: report_command.sh PLINKARD
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
report() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_DATA_HOME="$work/data" \
    "$program" --report "$@"
}

# The first run makes the record, with its first child and no tries.
[[ $(report) == "child,time,pack,level,word,result,seconds,moves,undos,hints,wrong_checks" ]] ||
  fail "an empty record does not give the header alone: $(report)"

sqlite3 "$work/data/plinkard/record.db" <<'SQL'
INSERT INTO children (id, name) VALUES (2, 'Ming');
INSERT INTO tries (child, time, pack, level, word, result, seconds, moves, undos, hints,
                   wrong_checks)
VALUES (1, '2026-12-02T09:00:00', 'Week 3, animals', '/l/dog.bdt', 'DOG', 'won', 40, 9, 1, 2, 1),
       (2, '2026-12-01T08:00:00', '我的关卡', '/l/"cat".bdt', 'CAT', 'left', 5, 1, 0, 0, 0);
SQL
expected='child,time,pack,level,word,result,seconds,moves,undos,hints,wrong_checks
Ming,2026-12-01T08:00:00,我的关卡,"/l/""cat"".bdt",CAT,left,5,1,0,0,0
宝宝,2026-12-02T09:00:00,"Week 3, animals",/l/dog.bdt,DOG,won,40,9,1,2,1'
[[ $(report) == "$expected" ]] || fail "every child's tries: $(report)"
[[ $(report --child 宝宝 | tail -n +2) == "$(tail -1 <<<"$expected")" ]] ||
  fail "one child's tries: $(report --child 宝宝)"
[[ $(report --child=Ming | wc -l) == 2 ]] || fail "--child=NAME: $(report --child=Ming)"

status=0
report --child Nobody > "$work/out" 2> "$work/err" || status=$?
[[ $status == 2 ]] || fail "an unknown child ends with status $status"
[[ ! -s $work/out ]] || fail "an unknown child still wrote: $(cat "$work/out")"
grep -q Nobody "$work/err" || fail "no message names the unknown child: $(cat "$work/err")"
# The same record through --due: both words were missed on their days, so both are due by now.
due() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_DATA_HOME="$work/data" \
    "$program" --due "$@"
}
[[ $(due) == DOG ]] || fail "the first child's due words: $(due)"
[[ $(due --child Ming) == CAT ]] || fail "Ming's due words: $(due --child Ming)"
status=0
due --child Nobody > "$work/out" 2> "$work/err" || status=$?
[[ $status == 2 && ! -s $work/out ]] || fail "--due for an unknown child ends with status $status"
echo "report: header, order, quoting, --child and an unknown child all as they should be"
