#!/usr/bin/env bash
# Replays one golden run in a folder of its own that holds the game's missions (a
# campaign's replay goes on into the next mission): exit 0 when the battle goes as it was
# recorded, 4 with the tick where it parts.
set -u
sim=$1 game=${ZORGANT_GAME_DIR:-$2} replay=$3  # the sanitizer build reads the plain build's game folder
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
cp "$game"/Miss*.mis .
"$sim" --replay "$replay"
