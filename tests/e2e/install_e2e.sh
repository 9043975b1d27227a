#!/usr/bin/env bash
# The real installer started from a copy of the game folder: the directory list is
# stepped up to the folder's parent with the keyboard, "Установить" copies the game into
# a new folder "Зоргант" there without the player's state files, and the progress is
# printed on the window (photographed before and after).
. "$(dirname "$0")/lib.sh"
root=$(mktemp -d)
trap 'cleanup; rm -rf "$root"' EXIT
dist="$root/dist"
cp -r "$ZORGANT_GAME_DIR" "$dist"
printf 'settings' >"$dist/file.bin"
printf 'name\r\n' >"$dist/name.txt"
(cd "$dist" && exec ./Install >"$root/install.log" 2>&1) &
game_pid=$!
window=$(wait_window 647x238)
read -r wx wy < <(window_origin "$window")
shoot install-start
[ "$(colours_in install-start 500x230+$wx+$wy)" -le 2 ] || fail "something was printed before anything was chosen"

# The directory list holds the keyboard: up to the parent folder, and open it.
xdotool key Up
sleep 0.3
xdotool key Return
sleep 0.5
shoot install-chosen
[ "$(colours_in install-chosen 500x230+$wx+$wy)" -gt 2 ] || fail "the target line was not printed"

click_at "$window" 587 216   # "Установить"
sleep 1
shoot install-done
game="$root/Зоргант"
[ -x "$game/Зоргант" ] && [ -x "$game/Install" ] && [ -f "$game/pictures/title.png" ] && [ -f "$game/Полигон.map" ] ||
  fail "the game was not copied into $game"
[ "$(ls "$game/pictures" | wc -l)" = "$(ls "$dist/pictures" | wc -l)" ] || fail "not every picture was copied"
for state in file.bin name.txt konec.bin data.bin; do [ ! -e "$game/$state" ] || fail "$state is still in the copy"; done
[ -f "$dist/file.bin" ] || fail "the installer removed a file from the folder it copied"
before=$(convert "$shots/install-chosen.png" -crop 500x230+$wx+$wy +repage -format '%[fx:mean]' info:)
after=$(convert "$shots/install-done.png" -crop 500x230+$wx+$wy +repage -format '%[fx:mean]' info:)
# Dark lines on the light window: the more that is printed, the darker it gets.
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < b - 0.005) }' || fail "no progress lines were printed"
echo "install end-to-end: passed"
