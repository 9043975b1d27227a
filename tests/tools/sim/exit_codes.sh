#!/usr/bin/env bash
# zorgant-sim exits 0 on success, 1 when the game cannot load the file and 2 on what it
# does not understand, with a message.
set -u
sim=$1 mapc=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
printf 'unit player leader 5 5\nunit enemy leader 90 90\n' > m.txt
"$mapc" m.txt m.map || exit 1
"$sim" --load m.map --ticks 10 --dump > out.json || { echo "a plain run failed"; exit 1; }
grep -q '"tickCount": 10' out.json || { echo "no tick count in the dump"; exit 1; }
printf 'tick 3\nwhatever 1\n' > bad.txt
"$sim" --load m.map --script bad.txt 2> err.txt
rc=$?
[ $rc -eq 2 ] || { echo "exit code $rc, not 2"; exit 1; }
grep -q "script line 2" err.txt || { echo "no clear message"; cat err.txt; exit 1; }
"$sim" --load nothing.map 2> /dev/null; [ $? -eq 2 ] || { echo "a missing map is not exit code 2"; exit 1; }
# A map the game refuses to load: the game's message and exit code 1, no dump.
head -c 133045 /dev/zero | tr '\0' '\377' > damaged.map
"$sim" --load damaged.map --ticks 5 --dump > out.json 2> err.txt
rc=$?
[ $rc -eq 1 ] || { echo "a damaged map: exit code $rc, not 1"; exit 1; }
grep -q 'Не удаётся загрузить файл "damaged.map".' err.txt || { echo "not the game's message:"; cat err.txt; exit 1; }
[ ! -s out.json ] || { echo "a dump after a failed load"; exit 1; }
# Outside the game folder there are no pictures to photograph the battle with.
"$sim" --load m.map --screenshot shot.png 2> err.txt
rc=$?
[ $rc -eq 1 ] || { echo "a screenshot without pictures: exit code $rc, not 1"; exit 1; }
grep -q "no pictures folder $dir/pictures" err.txt || { echo "the missing folder is not named"; cat err.txt; exit 1; }
[ ! -e shot.png ] || { echo "a black screenshot was written"; exit 1; }
echo "exit codes: passed"
