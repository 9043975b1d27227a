#!/usr/bin/env bash
# Real files to start a fuzz target from, made from the plain build.
#   seeds.sh TARGET GAME_FOLDER SIMULATOR MAP_COMPILER OUT_FOLDER
# battlefield: the shipped maps, the skirmish of the end-to-end tests, and saved games
# of both in the middle of a fight (units moving, selected, burning; a missile on its way).
# mission_a, mission_b: the shipped missions of each format; enc_record, help: the
# shipped records and help text; sound_handoff: a hand-off record; replay: the golden runs.
set -euo pipefail
target=$1
game=$(realpath "$2") sim=$(realpath "$3") mapc=$(realpath "$4") out=$(realpath -m "$5")
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
case "$target" in
  battlefield) ;;
  mission_a) cp "$game"/Miss[1-5].mis "$out"/; exit 0 ;;
  mission_b) cp "$game"/Miss6.mis "$out"/; exit 0 ;;
  enc_record) cp "$game"/*.enc "$out"/; exit 0 ;;
  help) cp "$game"/HELP.txt "$out"/; exit 0 ;;
  replay) cp "$here"/../tools/sim/golden/*.replay "$out"/; exit 0 ;;
  sound_handoff) printf '\001\000\250\375' > "$out/data.bin"; exit 0 ;;
  *) echo "seeds.sh: no seeds for $target" >&2; exit 1 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$game"/*.map "$work"/
"$mapc" "$here/../e2e/skirmish.map.txt" "$work/skirmish.map"
cp "$work"/*.map "$out"/
cd "$work"
touch SVNAME.txt
"$sim" --load skirmish.map --script "$here/../e2e/skirmish.script" --save "$out/skirmish-fight.sav" >/dev/null
"$sim" --load skirmish.map --script "$here/../e2e/skirmish.script" --ticks 300 --save "$out/skirmish-after.sav" >/dev/null
for map in "$game"/*.map; do
  name=$(basename "$map" .map)
  "$sim" --load "$name.map" --ticks 500 --save "$out/$name-500.sav" >/dev/null
done
