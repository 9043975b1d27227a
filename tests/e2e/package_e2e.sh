#!/usr/bin/env bash
# The game as a Linux player gets it: `cmake --install` into a fresh prefix puts the
# game folder, the launcher, the desktop entry, the icon and the licences in their
# places. The installed folder cannot be written by the player (the test runs the game
# as "nobody" when it runs as root); the desktop entry's command starts the game, the
# menu comes up, "Одиночная игра" writes the launch record into the player's own folder
# in the XDG data directory and the battle screen opens.
. "$(dirname "$0")/lib.sh"
: "${ZORGANT_BUILD_DIR:?the build tree}" "${ZORGANT_SOURCE_DIR:?the source tree}"

root=$(mktemp -d)
home=$(mktemp -d)
trap 'cleanup; chmod -R u+w "$root" 2>/dev/null; rm -rf "$root" "$home"' EXIT
chmod 755 "$root" "$home"
prefix="$root/usr"
cmake --install "$ZORGANT_BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
folder="$prefix/lib/games/zorgant"
entry="$prefix/share/applications/zorgant.desktop"

# Everything in its place.
[ -x "$prefix/games/zorgant" ] || fail "no launcher"
for program in Зоргант Install Автор.exe Лимбус; do [ -x "$folder/$program" ] || fail "no $program in the game folder"; done
[ -f "$folder/pictures/title.png" ] && [ -f "$folder/intro.mp3" ] && [ -f "$folder/Полигон.map" ] || fail "the game folder is incomplete"
for state in file.bin name.txt konec.bin data.bin; do [ ! -e "$folder/$state" ] || fail "$state was installed"; done
grep -qxF "Exec=\"$prefix/games/zorgant\"" "$entry" && grep -qx 'Icon=zorgant' "$entry" && grep -qx 'Name=Зоргант' "$entry" &&
  grep -q '^Categories=.*Game;' "$entry" || fail "the desktop entry is not the game's"
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/256x256/apps/zorgant.png")" = 256x256 ] || fail "no 256 x 256 icon"
cmp -s "$prefix/share/doc/zorgant/copyright" "$ZORGANT_SOURCE_DIR/content/copyright" || fail "the copyright file differs"

# The player: "nobody" with a home of its own when we are root, else ourselves with the
# installed folder made read-only.
player=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home"
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  chmod -R a-w "$root"
fi
"${player[@]}" test -w "$folder" && fail "the installed game folder can be written by the player"

# Start the game the way the desktop menu does: the entry's command, from the player's home.
command=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
(cd "$home" && exec env -i HOME="$home" XDG_DATA_HOME="$home/data" DISPLAY="$DISPLAY" LANG=C.UTF-8 SDL_AUDIODRIVER=dummy \
  PATH=/usr/bin:/bin "${player[@]}" "$command" >"$root/game.log" 2>&1) &
game_pid=$!
menu=$(wait_window 800x600)
wait_menu_painted package-menu "$menu"
click_at "$menu" 399 276   # "Одиночная игра"
wait_window 1280x1024 >/dev/null
wait_file_panel package-battle

mine="$home/data/zorgant"
[ -f "$mine/file.bin" ] || fail "no launch record in the player's folder ($(cat "$root/game.log"))"
[ "$(stat -c %s "$mine/file.bin")" = 17 ] || fail "the launch record is not 17 bytes"
[ "$(od -An -tu1 -N1 "$mine/file.bin" | tr -d ' ')" = 3 ] || fail "the launch record's mode is not 3"
[ ! -e "$folder/file.bin" ] || fail "the launch record went into the installed folder"
[ -L "$mine/pictures" ] && [ -f "$mine/Полигон.map" ] && [ ! -L "$mine/Полигон.map" ] ||
  fail "the player's folder does not link the pictures and copy the maps"
echo "package end-to-end: passed"
