#!/usr/bin/env bash
# The real program: "Новая игра" opens the battle screen on the first mission under the
# story panel; "И ЭТО БУДУ Я" starts the battle; Esc asks "Выйти в главное меню?" and
# "Да" goes back to the menu.
. "$(dirname "$0")/lib.sh"

start_game
menu=$(wait_window 800x600)
click_at "$menu" 399 236          # "Новая игра"
battle=$(wait_window 1280x1024)
sleep 0.5
shoot campaign-story
[ "$(od -An -tu1 -N1 "$play_dir/file.bin" | tr -d ' ')" = 2 ] || fail "mode is not 2"
# The story panel stands at (400, 67), 600 x 400 pixels, over a battle not yet drawn.
[ "$(pixel campaign-story 410 300)" = "44,48,52" ] || fail "the story panel is not shown"
[ "$(colours_in campaign-story 560x80+410+80)" -gt 20 ] || fail "the story panel has no text"

click_at "$battle" 700 423        # "И ЭТО БУДУ Я"
sleep 2
shoot campaign-battle
[ "$(pixel campaign-battle 410 300)" != "44,48,52" ] || fail "the story panel is still shown"
[ "$(colours_in campaign-battle 500x500+360+200)" -gt 200 ] || fail "the first mission is not drawn"

xdotool key Escape
sleep 0.5
shoot campaign-exit
# The exit question stands in the middle of the screen, 320 x 120 pixels.
[ "$(pixel campaign-exit 485 460)" = "44,48,52" ] || fail "Esc did not ask to leave"
click_at "$battle" 570 535        # "Да"
menu=$(wait_window 800x600)
echo "campaign end-to-end: passed"
