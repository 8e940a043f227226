#!/bin/bash
# Kills saving processes with SIGKILL at random moments, 200 times, then saves once more: the level
# is whole and no temporary file of the killed saves is left beside it.
# Usage: kill_during_save.sh PATH/TO/save_loop [KILLS]
set -euo pipefail
save_loop=$1
kills=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Kills that caught a save between its temporary file and its rename; each following save removes
# what the earlier ones left.
caught=0
for ((i = 0; i < kills; i++)); do
    "$save_loop" "$work/level.bdt" 0 &
    saver=$!
    sleep "0.0$((RANDOM % 10))"
    kill -9 "$saver"
    wait "$saver" 2>/dev/null || true
    if [[ -n $(find "$work" -mindepth 1 -name '.level.bdt.*') ]]; then caught=$((caught + 1)); fi
done

"$save_loop" "$work/level.bdt" 1
stray=$(find "$work" -mindepth 1 ! -name level.bdt | wc -l)
((stray == 0)) || { ls -la "$work"; echo "FAIL: $stray stray files after the next save"; exit 1; }
size=$(stat -c %s "$work/level.bdt")
((size == 307)) || { echo "FAIL: the level is $size bytes"; exit 1; }
# Without a kill that caught a save half-way, the run has shown nothing about leftovers.
((caught > 0)) || { echo "FAIL: no kill caught a save between its temporary file and its rename"; exit 1; }
echo "PASS: $caught of $kills kills left a temporary file; the next save left none"
