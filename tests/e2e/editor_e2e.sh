#!/usr/bin/env bash
# The real program: "Редактор" from the menu; with the editor panel's tools and the mouse a
# run of wall, a deposit of Х11, a tank and the leader machines of both sides and a
# construction centre are laid, photographed, and the map stored through the file panel;
# then back to the menu, "Одиночная игра", the map loaded from the list's name box and
# photographed; the simulator reads the stored map back.
. "$(dirname "$0")/lib.sh"

start_game
menu=$(wait_window 800x600)
click_at "$menu" 399 316          # "Редактор"
battle=$(wait_window 1280x1024)

# The view stands at column 5, row 5: a cell's middle on the screen.
cx() { echo $(( ($1 - 5) * 1025 / 15 + 34 )); }
cy() { echo $(( ($2 - 5) * 1025 / 15 + 34 )); }
# The editor lights the whole map at the end of its first cycle: the cells the test lays
# on, (10, 7) to (15, 17), are seen.
work_area="$(( $(cx 15 0) - $(cx 10 0) + 68 ))x$(( $(cy 0 17) - $(cy 0 7) + 68 ))+$(( $(cx 10 0) - 34 ))+$(( $(cy 0 7) - 34 ))"
lit() { [ "$(colours_in editor-start "$work_area")" -gt 200 ]; }
shoot_until editor-start lit || fail "the editor did not light the map"
lay() { click_at "$battle" "$(cx "$1" "$2")" "$(cy "$1" "$2")"; }
lay_right() {
  local ox oy
  read -r ox oy < <(window_origin "$battle")
  xdotool mousemove $((ox + $(cx "$1" "$2"))) $((oy + $(cy "$1" "$2"))) click 3
}
# The panel stands left of the console: its tools' pictures, four to a row.
tool() { click_at "$battle" $((807 + (625 + 950 * ($2 % 4)) / 15)) $(( ($1 + 300 + 960 * ($2 / 4)) / 15 )); }
units=420 terrain=3570 buildings=5760

tool $terrain 2                   # "Стена"
for c in "10 7" "11 7" "12 7" "12 8" "12 9"; do lay $c; done
tool $terrain 4                   # "Вещество Х11"
lay 14 9
tool $units 0                     # "Танк"
lay 10 10
tool $units 3                     # "ЗОТ-1.1": the player's with the left button, the opponent's with the right
lay 14 12
lay_right 15 17
tool $buildings 0                 # "Строительный Центр"
lay 10 14
# A wall is grey: its red and green close together.
grey_at() {
  local r g b
  IFS=, read -r r g b <<< "$(pixel "$1" "$2" "$3")"
  [ $((r - g)) -lt 25 ] && [ $((g - r)) -lt 25 ]
}
centre_drawn() { [ "$(colours_in "$1" "205x137+$(( $(cx 10 14) - 34 ))+$(( $(cy 10 14) - 34 ))")" -gt 100 ]; }
map_laid() { [ "$(colours_in editor-map 270x130+760+30)" -gt 100 ] && grey_at editor-map "$(cx 11 7)" "$(cy 11 7)" && centre_drawn editor-map; }
shoot_until editor-map map_laid ||
  fail "the editor panel's pictures, the wall on cell (11, 7) or the construction centre are not drawn: $(pixel editor-map "$(cx 11 7)" "$(cy 11 7)")"

click_at "$battle" 943 772        # "Сохранить/загрузить карту"
store_and_dump e2emap e2emap.map editor-map
for line in '"side": "player", "kind": 0, "hp": 800, "x": [0-9]*, "y": [0-9]*, "cell": \[10, 10\]' \
            '"side": "player", "kind": 3, "hp": 800, "x": [0-9]*, "y": [0-9]*, "cell": \[14, 12\]' \
            '"side": "enemy", "kind": 3, "hp": 800, "x": [0-9]*, "y": [0-9]*, "cell": \[15, 17\]' \
            '"kind": 1, "side": 0, "hp": 2000, "cell": \[10, 14\]'; do
  grep -q "$line" "$shots/editor-map.json" || fail "the stored map lacks: $line"
done

click_at "$battle" 1180 543       # "Выход"
wait_exit_question editor-exit-question
click_at "$battle" 570 535        # "Да": back to the menu
menu=$(wait_window 800x600)
click_at "$menu" 399 276          # "Одиночная игра"
battle=$(wait_window 1280x1024)
wait_file_panel editor-file-panel
click_at "$battle" 684 411        # the name box of the file panel
xdotool type --delay 50 e2emap.map
click_at "$battle" 774 448        # "Загрузить"
map_loaded() { grey_at editor-single-game "$(cx 11 7)" "$(cy 11 7)" && centre_drawn editor-single-game; }
shoot_until editor-single-game map_loaded ||
  fail "the single game shows no wall on cell (11, 7) ($(pixel editor-single-game "$(cx 11 7)" "$(cy 11 7)")) or no construction centre"
echo "editor end-to-end: passed"
