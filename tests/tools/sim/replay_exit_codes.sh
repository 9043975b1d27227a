#!/usr/bin/env bash
# zorgant-sim --replay exits 0 when every check matches, 4 at the first that does not
# (the tick on the error output), 1 for a damaged replay and 2 for options that do not go
# with one.
set -u
sim=$1 mapc=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
printf 'unit player leader 5 5\nunit player tank 8 8 weapon cannon\nunit enemy leader 90 90\n' > m.txt
"$mapc" m.txt m.map || exit 1
printf 'tick 700\nselect 8 8 8 8\norder 20 20\ntick 1000\n' > run.script
"$sim" --load m.map --script run.script --record run.replay --save recorded.sav || { echo "the recording failed"; exit 1; }
rm m.map  # the replay stands on its own
"$sim" --replay run.replay --save replayed.sav --dump > dump.json || { echo "the replay failed"; exit 1; }
cmp -s recorded.sav replayed.sav || { echo "the replay ended elsewhere"; exit 1; }
grep -q '"tickCount": 1701' dump.json || { echo "the dump is not the replay's end"; grep tickCount dump.json; exit 1; }
sed -E 's/^([0-9]+) order 20 20$/\1 order 20 21/' run.replay > changed.replay
"$sim" --replay changed.replay 2> err.txt
rc=$?
[ $rc -eq 4 ] || { echo "a changed order: exit code $rc, not 4"; exit 1; }
grep -q "diverged at tick 1000" err.txt || { echo "not the tick where it parts:"; cat err.txt; exit 1; }
head -n 40 run.replay > cut.replay
"$sim" --replay cut.replay 2> err.txt
rc=$?
[ $rc -eq 1 ] || { echo "a truncated replay: exit code $rc, not 1"; exit 1; }
grep -q "truncated" err.txt || { echo "no clear message:"; cat err.txt; exit 1; }
"$sim" --replay run.replay --script run.script 2> err.txt
rc=$?
[ $rc -eq 2 ] || { echo "a replay with a script: exit code $rc, not 2"; exit 1; }
[ -z "$(ls replay-start-* 2> /dev/null)" ] || { echo "the start file stayed"; exit 1; }
echo "replay exit codes: passed"
