#!/usr/bin/env bash
# The real program: "Новая игра" opens the battle screen on the first mission under the
# story panel; "И ЭТО БУДУ Я" starts the battle; Esc asks "Выйти в главное меню?" and
# "Да" goes back to the menu.
. "$(dirname "$0")/lib.sh"

start_game
menu=$(wait_window 800x600)
click_at "$menu" 399 236          # "Новая игра"
battle=$(wait_window 1280x1024)
[ "$(od -An -tu1 -N1 "$play_dir/file.bin" | tr -d ' ')" = 2 ] || fail "mode is not 2"
# The story panel stands over a battle not yet drawn, its text printed on it.
story_printed() { story_panel_shown "$1" && [ "$(colours_in "$1" 560x80+410+80)" -gt 20 ]; }
shoot_until campaign-story story_printed campaign-story || fail "the story panel is not shown, or has no text"

click_at "$battle" 700 423        # "И ЭТО БУДУ Я"
mission_drawn() { ! story_panel_shown "$1" && [ "$(colours_in "$1" 500x500+360+200)" -gt 200 ]; }
shoot_until campaign-battle mission_drawn campaign-battle || fail "the story panel is still shown, or the first mission is not drawn"

xdotool key Escape
wait_exit_question campaign-exit
click_at "$battle" 570 535        # "Да"
menu=$(wait_window 800x600)
echo "campaign end-to-end: passed"
