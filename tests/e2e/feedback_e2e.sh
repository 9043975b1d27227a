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
  click_at "$battle" 544 138        # the first map of the list
  click_at "$battle" 774 448        # "Загрузить": the first tick ends the battle
  sleep 1
}

# A pixel of the end panel's own colour, beside its caption, while it is shown.
panel_colour="44,48,52"
end_panel_pixel() { pixel "$1" $((526 + 6)) $((500 + 6)); }

end_panel_shown() { [ "$(end_panel_pixel "$1")" = "$panel_colour" ]; }
end_panel_gone() { [ "$(end_panel_pixel "$1")" != "$panel_colour" ]; }

# 1. Lost, then loaded from the end panel, then left for the menu.
start_lost_game
shoot_until feedback-defeat-panel end_panel_shown feedback-defeat-panel || fail "no end panel"
xdotool key F3
sleep 1
shoot feedback-saved-games
click_at "$battle" 544 138          # the first saved game, keep.sav
click_at "$battle" 774 448          # "Загрузить"
shoot_until feedback-reloaded end_panel_gone feedback-reloaded || fail "the end panel stayed after the load"
sleep 2
shoot feedback-battle-goes-on
end_panel_gone feedback-battle-goes-on || fail "the loaded battle ended"
xdotool key Escape
sleep 0.5
shoot feedback-exit-question
click_at "$battle" 570 535          # "Да"
wait_window 800x600 >/dev/null || fail "no main menu after leaving"
shoot feedback-menu

# 2. Lost and left through "Выход": the defeat slideshow says the space bar goes on, and
# it goes to the menu.
start_lost_game
shoot_until feedback-defeat-panel-2 end_panel_shown feedback-defeat-panel-2 || fail "no end panel"
click_at "$battle" 750 590          # "Выход", beside "Загрузить игру (F3)"
defeat=$(wait_window 798x598)
sleep 1
shoot feedback-defeat-slides
xdotool key space
wait_window 800x600 >/dev/null || fail "the space bar did not lead to the main menu"
sleep 0.5
shoot feedback-menu-after-defeat
kill -0 "$game_pid" || fail "the program ended"
echo "feedback end-to-end: passed"
