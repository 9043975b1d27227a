#!/usr/bin/env bash
# The real program: a single game on the shipped map; the construction centre selected
# with the mouse, "Построить", the panel paged to the solar battery and photographed,
# paid, the site pointed at on the map, the new building photographed; the game saved
# with F2 shows (through the simulator's dump) the battery standing where it was put.
. "$(dirname "$0")/lib.sh"

start_single_game

# The view stands at column 0, row 77: a cell is 1025 units, 15 to a pixel.
cx() { echo $(( $1 * 1025 / 15 + 34 )); }
cy() { echo $(( ($1 - 77) * 1025 / 15 + 34 )); }
# A building's 3 x 2 cells from its top-left cell, as a region of the screen.
building_at() { echo "205x137+$(( $(cx "$1") - 34 ))+$(( $(cy "$2") - 34 ))"; }
drawn() { [ "$(colours_in "$1" "$2")" -gt 200 ]; }
# The machines look around them: the centre is seen.
shoot_until construction-start drawn construction-start "$(building_at 6 90)" || fail "the construction centre is not seen"
click_at "$battle" "$(cx 6)" "$(cy 90)"   # the construction centre's top-left cell selects it
click_at "$battle" 1180 193                # "Построить"
# The panel stands at (3000, 2000) units: "<" and ">" under its picture.
panel_x=200 panel_y=133 picture=240x160+220+177
shoot_until construction-first drawn construction-first $picture || fail "the first building's picture is not drawn"
# ">" three times, each page shown before the next.
shown=construction-first
for page in 2 3 panel; do
  click_at "$battle" $((panel_x + 202)) $((panel_y + 228))
  changed_and_drawn() { differs_from construction-$page $shown $picture && drawn construction-$page $picture; }
  shoot_until construction-$page changed_and_drawn || fail "paging did not change the picture, or the next is not drawn"
  shown=construction-$page
done

click_at "$battle" $((panel_x + 340)) $((panel_y + 228))  # "Построить": the centre pays
click_at "$battle" "$(cx 6)" "$(cy 85)"                    # the site, five cells above the centre
site=$(building_at 6 85)
site_drawn() { differs_from construction-site construction-panel "$site" && drawn construction-site "$site"; }
shoot_until construction-site site_drawn || fail "the building site is not drawn"

save_and_dump construction
grep -q '"kind": 4, "side": 0, "hp": 2000, "cell": \[6, 85\]' "$shots/construction.json" || fail "no solar battery at (6, 85)"
grep -q '"cell": \[6, 90\], "stock": \[4990, 11035, 14970\]' "$shots/construction.json" || fail "the centre did not pay"
echo "construction end-to-end: passed"
