#!/usr/bin/env bash
# zorgant-sim exits 0 on success, 1 when the game cannot load the file, 2 on what it
# does not understand, with a message, and 3 when the error dialog came up during the run,
# each of its messages on the error output with its tick.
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
# A battle decided before the ticks asked for: said on the error output, not an error.
printf 'unit player leader 5 5\n' > won.txt
"$mapc" won.txt won.map || exit 1
"$sim" --load won.map --ticks 10 2> err.txt
rc=$?
[ $rc -eq 0 ] || { echo "a battle won at once: exit code $rc, not 0"; exit 1; }
grep -qx 'tick 1: the battle ended ("Победа"); 9 of the 10 ticks asked for were not run' err.txt || { echo "the end is not told:"; cat err.txt; exit 1; }
# The campaign's next mission cannot be loaded when the leader reaches the goal: the
# error dialog's message at each tick it came, exit code 3 after the dump.
printf 'mission A\nrow 0 leader 98 70\nreserve 5 5 20 20\nunit enemy leader 50 10\n' > m1.txt
"$mapc" m1.txt Miss1.mis || exit 1
head -c 1000 /dev/zero > Miss2.mis
printf 'click Command6\n' > start.txt
"$sim" --campaign --script start.txt --ticks 100 --dump > out.json 2> err.txt
rc=$?
[ $rc -eq 3 ] || { echo "an error dialog in the run: exit code $rc, not 3"; cat err.txt; exit 1; }
[ "$(cat err.txt)" = "$(printf 'tick 3: Не удаётся загрузить файл "Miss2.mis".\ntick 45: Не удаётся загрузить файл "Miss2.mis".\ntick 87: Не удаётся загрузить файл "Miss2.mis".')" ] || { echo "not the messages with their ticks:"; cat err.txt; exit 1; }
grep -q '"tickCount": 100' out.json || { echo "no dump before exit code 3"; exit 1; }
grep -q '"mission": 0' out.json || { echo "the campaign moved past the mission that failed"; exit 1; }
echo "exit codes: passed"
