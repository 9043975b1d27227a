#!/usr/bin/env bash
# The real program: a single game on the shipped map, three tanks dragged into a
# selection, sent across the map with the right button, photographed before and after;
# the game saved with F2 shows (through the simulator's dump) that they arrived.
. "$(dirname "$0")/lib.sh"

start_single_game
shoot before-right
for _ in 1 2 3 4 5; do click_at "$battle" 1230 354; done  # "Вправо" five times: the view starts at column 5
field=400x400+400+300
drawn() { [ "$(colours_in "$1" $field)" -gt 200 ]; }
moved_and_drawn() { differs_from battle-start before-right $field && drawn battle-start; }
shoot_until battle-start moved_and_drawn || fail "the battlefield is not drawn, or the view did not move"

# A cell's corner on the screen (view at column 5, row 77; 1025 units a cell, 15 a pixel).
px() { echo $(( ($1 - 5) * 1025 / 15 )); }
py() { echo $(( ($1 - 77) * 1025 / 15 )); }
read -r ox oy < <(window_origin "$battle")
# Drag from inside cell (12, 84) to inside cell (15, 89): the three tanks.
xdotool mousemove $((ox + $(px 12) + 20)) $((oy + $(py 84) + 20)) mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove $((ox + $(px 12) + 20 + step * 35)) $((oy + $(py 84) + 20 + step * 57))
  sleep 0.05
done
shoot dragging
xdotool mousemove $((ox + $(px 15) + 40)) $((oy + $(py 89) + 40)) mouseup 1
# The selected tanks are marked where they stand.
shoot_changed selected dragging "$(( $(px 15) - $(px 12) + 68 ))x$(( $(py 89) - $(py 84) + 68 ))+$((ox + $(px 12)))+$((oy + $(py 84)))" ||
  fail "the drag changed nothing on the screen"
# Send them to cell (19, 80).
xdotool mousemove $((ox + $(px 19) + 34)) $((oy + $(py 80) + 34)) click 3

# The game saved through the file panel and read back, until the tanks stand there.
tanks_arrived() {
  local row cell cx cy
  for row in 1 2 3; do
    cell=$(grep "\"row\": $row," "$shots/arrived.json" | sed -n 's/.*"cell": \[\([0-9]*\), \([0-9]*\)\].*/\1 \2/p')
    read -r cx cy <<< "$cell"
    [ -n "$cx" ] && [ "$cx" -ge 18 ] && [ "$cx" -le 19 ] && [ "$cy" -ge 80 ] && [ "$cy" -le 81 ] || return 1
  done
}
save_until arrived "the tanks did not reach (19, 80)" tanks_arrived
wait_pixel_not arrived 508 300 "$panel_grey" "the file panel stayed open after saving"
echo "battle end-to-end: passed"
