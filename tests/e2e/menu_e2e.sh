#!/usr/bin/env bash
# The real program in a fresh game folder: the menu comes up, the settings panel opens,
# "Одиночная игра" writes the launch record and opens the battle screen with the file
# panel, which lists the shipped map; "Загрузить" loads it. A named pipe in place of the
# launch record does not keep the menu from coming up.
. "$(dirname "$0")/lib.sh"
classic=0  # a fresh folder: no launch record before the first launch

start_game
menu=$(wait_window 800x600)
read -r mx my < <(window_origin "$menu")
shoot menu
[ "$(pixel menu $((mx + 20)) $((my + 20)))" = "0,0,0" ] || fail "the menu is not black"
[ "$(colours_in menu 200x150+$((mx + 297))+$((my + 56)))" -gt 50 ] || fail "no title picture"
[ "$(pixel menu $((mx + 280)) $((my + 222)))" != "0,0,0" ] || fail "no menu button"

click_at "$menu" 399 396   # "Настройки"
shoot settings
[ "$(pixel settings $((mx + 212 + 370)) $((my + 184 + 20)))" = "64,64,64" ] || fail "the settings panel is not shown"

click_at "$menu" 492 468   # "ОК" closes the panel
click_at "$menu" 399 276   # "Одиночная игра"

battle=$(wait_window 1280x1024)
[ "$(stat -c %s "$play_dir/file.bin")" = 17 ] || fail "file.bin is not 17 bytes"
[ "$(od -An -tu1 -N1 "$play_dir/file.bin" | tr -d ' ')" = 3 ] || fail "mode is not 3"
[ ! -e "$play_dir/name.txt" ] || fail "name.txt was not taken"
shoot file-panel
# The file panel stands at (504, 120) and is 360 x 390 pixels (a bevel at its edge).
[ "$(pixel file-panel 508 300)" = "44,48,52" ] || fail "the file panel is not open"

click_at "$battle" $((504 + 40)) $((120 + 18))   # the first file of the list
click_at "$battle" $((504 + 270)) $((120 + 328)) # "Загрузить"
shoot loaded
[ "$(pixel loaded 508 300)" != "44,48,52" ] || fail "the map was not loaded (the panel is still open)"
stop_game

rm -f "$play_dir/file.bin"
mkfifo "$play_dir/file.bin"
(cd "$play_dir" && exec ./Зоргант >"$play_dir/stdout.log" 2>"$play_dir/stderr.log") &
game_pid=$!
wait_window 800x600 >/dev/null
[ -p "$play_dir/file.bin" ] || fail "the pipe in place of file.bin was replaced"
echo "menu end-to-end: passed"
