#!/usr/bin/env bash
# The real program through the screens that close a battle, each photographed:
# a single game won on a map whose opponent has no leader machine leads from the end
# panel's "Выход" to the victory screen, then the end screen and "КОНЕЦ", and the last
# space bar ends the program; a lost one leads through the defeat slideshow; a won
# campaign battle (a mission number after the first) through the final cutscene, where
# the ship is seen to climb and shrink, for a spider player.
. "$(dirname "$0")/lib.sh"
: "${ZORGANT_MAPC:?the map compiler}"
here=$(cd "$(dirname "$0")" && pwd)
maps=$(mktemp -d)
trap 'cleanup; rm -rf "$maps"' EXIT
"$ZORGANT_MAPC" "$here/victory.map.txt" "$maps/victory.map" >/dev/null
"$ZORGANT_MAPC" "$here/defeat.map.txt" "$maps/defeat.map" >/dev/null
# The same victory as the sixth mission of a campaign: the mission byte of the file says 5.
cp "$maps/victory.map" "$maps/final.map"
printf '\005' | dd of="$maps/final.map" bs=1 seek=133027 conv=notrunc status=none

# A fresh game folder with the map first in the file panel's list, the program started.
start_with_map() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  rm -rf "$play_dir"
  play_dir=$(mktemp -d)
  cp "$maps/$1" "$play_dir/a.map"
  start_game
}

# The battle on the map: "Одиночная игра", the first map, "Загрузить"; the battle ends at
# once and its end panel's "Выход" leads on.
play_to_the_end() {
  local menu=$1 caption=$2 battle
  click_at "$menu" 399 276
  battle=$(wait_window 1280x1024)
  click_at "$battle" 544 138
  click_at "$battle" 774 448
  sleep 1
  shoot "$caption"
  click_at "$battle" 676 590
}

more_colours() { [ "$(colours_in "$1" "$2")" -gt "$3" ]; }
few_colours() { [ "$(colours_in "$1" "$2")" -le "$3" ]; }

press_space() {
  xdotool key space
  sleep 0.5
}

expect_program_ended() {
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" 2>/dev/null; game_pid=""; return 0; }
    sleep 0.1
  done
  fail "the program did not end"
}

# The end screen: the closing text, then "КОНЕЦ", then the end of the program.
end_screen() {
  local prefix=$1 end
  end=$(wait_window 798x598)
  read -r ex ey < <(window_origin "$end")
  shoot_until "$prefix-end-text" more_colours "$prefix-end-text" 400x400+$((ex + 199))+$((ey + 99)) 200 ||
    fail "no picture on the end screen"
  more_colours "$prefix-end-text" 700x80+$((ex + 50))+$((ey + 508)) 3 || fail "no closing text"
  press_space
  shoot_until "$prefix-end-konec" few_colours "$prefix-end-konec" 700x80+$((ex + 50))+$((ey + 508)) 3 ||
    fail "the closing text is still there"
  kill -0 "$game_pid" || fail "the first space bar ended the program"
  press_space
  expect_program_ended
}

# 1. A won single game: Form8 -> Form7 -> end.
start_with_map victory.map
menu=$(wait_window 800x600)
play_to_the_end "$menu" victory-battle
victory=$(wait_window 798x598)
read -r vx vy < <(window_origin "$victory")
shoot_until victory-tanks more_colours victory-tanks 798x598+$vx+$vy 1000 || fail "no victory picture"
[ "$(od -An -tu1 -N4 "$play_dir/konec.bin" | tr -s ' ')" = " 0 0 168 253" ] || fail "konec.bin does not hand on the sound and the music volume (-600)"
press_space
end_screen victory

# 2. A lost single game: Form9 -> Form7 -> end.
start_with_map defeat.map
menu=$(wait_window 800x600)
play_to_the_end "$menu" defeat-battle
defeat=$(wait_window 798x598)
read -r dx dy < <(window_origin "$defeat")
shoot_until defeat-slide-a more_colours defeat-slide-a 798x598+$dx+$dy 1000 || fail "no defeat slide"
shoot defeat-slide-b
press_space
end_screen defeat

# 3. A won sixth mission for a spider player: Form6 -> Form8 -> Form7 -> end.
start_with_map final.map
menu=$(wait_window 800x600)
click_at "$menu" 399 396   # "Настройки"
click_at "$menu" 344 189   # "Пауки"
click_at "$menu" 492 468   # "ОК"
play_to_the_end "$menu" final-battle
cutscene=$(wait_window 800x600)
read -r cx cy < <(window_origin "$cutscene")
sleep 1
shoot_until cutscene-early more_colours cutscene-early 800x600+$cx+$cy 1000 || fail "no cutscene picture"
sleep 6
shoot cutscene-later
# The ship climbs and shrinks: its lit engines are higher and closer together later on.
early=$(compare -metric AE -fuzz 10% "$shots/cutscene-early.png" "$shots/cutscene-later.png" null: 2>&1 || true)
[ "${early%% *}" -gt 2000 ] || fail "the ship did not move ($early pixels changed)"
press_space
victory=$(wait_window 798x598)
read -r vx vy < <(window_origin "$victory")
shoot_until victory-spiders more_colours victory-spiders 798x598+$vx+$vy 1000 || fail "no victory picture for the spiders"
[ "$(compare -metric AE -fuzz 10% "$shots/victory-tanks.png" "$shots/victory-spiders.png" null: 2>&1 | cut -d' ' -f1 || true)" -gt 20000 ] ||
  fail "the spiders' victory looks like the tanks'"
press_space
end_screen final
echo "endings end-to-end: passed"
