#!/usr/bin/env bash
# Records the golden replays anew, from the maps and missions of a build's game folder:
# a battle on every shipped map (the player's machines sent against the opponent's
# leader, the opponent playing its own game) and the scripted wins of missions 1 and 6.
# Run it only when a change of the battle's rules is meant, and say so in the commit:
#
#   bash tests/tools/sim/golden/regenerate.sh [BUILD_DIR]     (build by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../../.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
sim=$build/zorgant-sim
game=$build/Зоргант
ticks=20000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$game"/Miss*.mis .

# One unit a line in the dump: "cell": [x, y] of the lines that match.
cells() { grep -E "$1" dump.json | sed -E 's/.*"cell": \[([0-9]+), ([0-9]+)\].*/\1 \2/'; }

for source in "$source_dir"/content/maps/*.txt; do
    name=$(basename "$source" .txt)
    cp "$game/$name.map" .
    "$sim" --load "$name.map" --dump > dump.json
    read -r ex ey < <(cells '"side": "enemy", "kind": 3,')
    {
        echo "tick 100"
        while read -r x y; do
            echo "select $x $y $x $y"
            echo "order $ex $ey"
        done < <(cells '"side": "player", "kind": (0|1|2|4|6),')
    } > battle.script
    "$sim" --load "$name.map" --script battle.script --ticks "$ticks" --record "$here/$name.replay"
    rm "$name.map"
    echo "$name.replay: $(tail -n 1 "$here/$name.replay")"
done
for mission in 1 6; do
    "$sim" --campaign --difficulty 2 --mission "$mission" --script "$here/../mission${mission}_win.script" --record "$here/mission$mission.replay"
    echo "mission$mission.replay: $(tail -n 1 "$here/mission$mission.replay")"
done
