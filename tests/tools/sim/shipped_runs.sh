#!/usr/bin/env bash
# Every shipped map (both factions, UFOs on) and every mission of the campaign (each
# difficulty, from its story panel) runs in the simulator without the error dialog: exit
# code 3 and the messages with their ticks otherwise.
set -u
sim=$1 game=${ZORGANT_GAME_DIR:-$2}  # the sanitizer build reads the plain build's game folder
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$game"/*.map "$game"/Miss*.mis "$dir"/ || exit 1
cd "$dir"
printf 'click Command6\n' > start.txt
failed=0
run() {
  local what=$1; shift
  "$sim" "$@" > /dev/null 2> err.txt
  local rc=$?
  if [ $rc -ne 0 ]; then
    echo "$what: exit code $rc"; cat err.txt; failed=1
  fi
}
maps=0
for map in *.map; do
  maps=$((maps + 1))
  for faction in 0 1; do run "$map, faction $faction" --load "$map" --faction $faction --ufo 1 --seed 7 --ticks 20000; done
done
[ $maps -gt 0 ] || { echo "no shipped maps found in $game"; exit 1; }
for mission in 1 2 3 4 5 6; do
  for difficulty in 0 1 2; do run "mission $mission, difficulty $difficulty" --campaign --mission $mission --difficulty $difficulty --script start.txt --ticks 10000; done
done
[ $failed -eq 0 ] && echo "shipped runs: passed"
exit $failed
