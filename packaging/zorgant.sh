#!/bin/sh
# Starts Зоргант in its own folder, where the game finds every file it reads. The folder
# lies beside this launcher's own: <prefix>/games/zorgant -> <prefix>/lib/games/zorgant.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/games/zorgant" || exit 1
exec ./Зоргант "$@"
