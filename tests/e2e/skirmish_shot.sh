#!/usr/bin/env bash
# A scripted skirmish in the simulator: a missile launched at the black deaths, three tanks
# and a scout sent against them; the battle screen photographed in the middle of it, with
# sparks, wrecks and the missile's explosion. Needs no display.
set -euo pipefail
: "${ZORGANT_GAME_DIR:?}" "${ZORGANT_SIM:?}" "${ZORGANT_MAPC:?}"
here=$(cd "$(dirname "$0")" && pwd)
shots="${ZORGANT_SCREENSHOTS:-$PWD/screenshots}"
mkdir -p "$shots"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$ZORGANT_GAME_DIR/pictures" "$dir/"
cd "$dir"
touch SVNAME.txt
"$ZORGANT_MAPC" "$here/skirmish.map.txt" skirmish.map
"$ZORGANT_SIM" --load skirmish.map --script "$here/skirmish.script" --dump --screenshot "$shots/skirmish.png" > dump.json 2> err.txt
rc=$?
[ $rc -eq 0 ] || { echo "FAILED: the scripted run ended with exit code $rc"; cat err.txt; exit 1; }
[ "$(identify -format '%wx%h' "$shots/skirmish.png")" = 1280x1024 ] || { echo "FAILED: not a 1280x1024 picture"; exit 1; }
[ "$(convert "$shots/skirmish.png" -format %k info:)" -gt 2000 ] || { echo "FAILED: the picture looks empty"; exit 1; }
# The fight is on: somebody of each side is hurt or burning.
grep -q '"side": "enemy", "kind": [0-9]*, "hp": 1[0-9][0-9][0-9][0-9][0-9]' dump.json || { echo "FAILED: no wreck among the opponent's units"; exit 1; }
grep '"side": "player"' dump.json | grep -qv '"hp": 800\|"hp": 250\|"hp": 401' || { echo "FAILED: the player's units took no hits"; exit 1; }
echo "skirmish screenshot: passed ($shots/skirmish.png)"
