#!/usr/bin/env bash
# The real program, without "Классическое управление": a single game lost at once offers
# "Загрузить игру (F3)" on its end panel; F3 lists the saved games with their time and
# kind; loading one goes on with the battle; Esc and "Да" leave it for the main menu. Then
# a lost game left through "Выход" shows the defeat slideshow with "Пробел — дальше", and
# the space bar lands in the main menu. Each screen is photographed.
. "$(dirname "$0")/lib.sh"
: "${ZORGANT_MAPC:?the map compiler}"
: "${ZORGANT_SIM:?the simulator}"
here=$(cd "$(dirname "$0")" && pwd)
maps=$(mktemp -d)
trap 'cleanup; rm -rf "$maps"' EXIT
"$ZORGANT_MAPC" "$here/defeat.map.txt" "$maps/defeat.map" >/dev/null
"$ZORGANT_MAPC" "$here/skirmish.map.txt" "$maps/skirmish.map" >/dev/null
# A saved game of a battle with both leader machines alive.
(cd "$maps" && "$ZORGANT_SIM" --load skirmish.map --ticks 1 --save keep.sav >/dev/null) || fail "no saved game to load"
classic=0

start_lost_game() {
  [ -n "$game_pid" ] && stop_game
  rm -rf "$play_dir"
  play_dir=$(mktemp -d)
  cp "$maps/defeat.map" "$play_dir/a.map"
  cp "$maps/keep.sav" "$play_dir/keep.sav"
  start_game
  menu=$(wait_window 800x600)
  click_at "$menu" 399 276          # "Одиночная игра"
  battle=$(wait_window 1280x1024)
  wait_file_panel "$1-panel"
  click_at "$battle" 544 138        # the first map of the list
  click_at "$battle" 774 448        # "Загрузить": the first tick ends the battle
}

# 1. Lost, then loaded from the end panel, then left for the menu.
start_lost_game feedback-defeat
shoot_until feedback-defeat-panel end_panel_shown feedback-defeat-panel || fail "no end panel"
xdotool key F3
wait_file_panel feedback-saved-games
click_at "$battle" 544 138          # the first saved game, keep.sav
click_at "$battle" 774 448          # "Загрузить"
shoot_until feedback-reloaded end_panel_gone feedback-reloaded || fail "the end panel stayed after the load"
# The loaded battle goes on: two seconds of its ticks pass without an end.
went_on() { [ "$(sed -n 's/^ *"tickCount": \([0-9]*\),/\1/p' "$shots/feedback-going-on.json")" -ge 40 ]; }
save_until feedback-going-on "the loaded battle did not go on for 40 ticks" went_on
grep -q '"endPanel": "",' "$shots/feedback-going-on.json" || fail "the loaded battle ended"
shoot_until feedback-battle-goes-on end_panel_gone feedback-battle-goes-on || fail "the loaded battle shows the end panel"
xdotool key Escape
wait_exit_question feedback-exit-question
click_at "$battle" 570 535          # "Да"
menu=$(wait_window 800x600)
wait_menu_painted feedback-menu "$menu"

# 2. Lost and left through "Выход": the defeat slideshow says the space bar goes on, and
# it goes to the menu.
start_lost_game feedback-defeat-2
shoot_until feedback-defeat-panel-2 end_panel_shown feedback-defeat-panel-2 || fail "no end panel"
click_at "$battle" 750 590          # "Выход", beside "Загрузить игру (F3)"
defeat=$(wait_window 798x598)
read -r dx dy < <(window_origin "$defeat")
slide_shown() { [ "$(colours_in feedback-defeat-slides 798x598+$dx+$dy)" -gt 1000 ]; }
shoot_until feedback-defeat-slides slide_shown || fail "no defeat slide"
xdotool key space
menu=$(wait_window 800x600)
wait_menu_painted feedback-menu-after-defeat "$menu"
kill -0 "$game_pid" || fail "the program ended"
echo "feedback end-to-end: passed"
