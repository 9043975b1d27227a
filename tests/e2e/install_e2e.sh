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
program_logs=("$root/install.log")
(cd "$dist" && exec ./Install >"$root/install.log" 2>&1) &
game_pid=$!
window=$(wait_window 647x238)
read -r wx wy < <(window_origin "$window")
shoot install-start
[ "$(colours_in install-start 500x230+$wx+$wy)" -le 2 ] || fail "something was printed before anything was chosen"

# Dark lines on the light window: the more that is printed, the darker it gets.
printing_mean() { convert "$shots/$1.png" -crop 500x230+$wx+$wy +repage -format '%[fx:mean]' info:; }
printed() { shoot "$1" && [ "$(colours_in "$1" 500x230+$wx+$wy)" -gt 2 ]; }
darker_than() { shoot "$1" && awk -v b="$2" -v a="$(printing_mean "$1")" 'BEGIN { exit !(a < b - 0.005) }'; }

# The directory list holds the keyboard: up to the parent folder, and open it.
xdotool windowfocus --sync "$window" key Up Return
wait_until "the target line was not printed" printed install-chosen
before=$(printing_mean install-chosen)

click_at "$window" 587 216   # "Установить"
game="$root/Зоргант"
wait_until "the game was not copied into $game" test -x "$game/Зоргант"
wait_until "no progress lines were printed" darker_than install-done "$before"
[ -x "$game/Install" ] && [ -f "$game/pictures/title.png" ] && [ -f "$game/Полигон.map" ] ||
  fail "the game was not copied into $game"
[ "$(ls "$game/pictures" | wc -l)" = "$(ls "$dist/pictures" | wc -l)" ] || fail "not every picture was copied"
for state in file.bin name.txt konec.bin data.bin; do [ ! -e "$game/$state" ] || fail "$state is still in the copy"; done
[ -f "$dist/file.bin" ] || fail "the installer removed a file from the folder it copied"

# A logout, `kill` or Ctrl+C ends the installer cleanly, as closing its window does.
kill "$game_pid"
wait "$game_pid" || true
for signal in TERM INT HUP; do
  (cd "$dist" && exec ./Install >"$root/install.log" 2>&1) &
  game_pid=$!
  wait_window 647x238 >/dev/null
  kill -s "$signal" "$game_pid"
  status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" = 0 ] || fail "SIG$signal ended the installer with status $status"
done
echo "install end-to-end: passed"
