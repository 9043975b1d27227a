#!/usr/bin/env bash
# The real program: a single game on the shipped map; the construction centre selected
# with the mouse, "Построить", the panel paged to the solar battery and photographed,
# paid, the site pointed at on the map, the new building photographed; the game saved
# with F2 shows (through the simulator's dump) the battery standing where it was put.
. "$(dirname "$0")/lib.sh"

start_single_game
sleep 3                           # the machines look around them

# The view stands at column 0, row 77: a cell is 1025 units, 15 to a pixel.
cx() { echo $(( $1 * 1025 / 15 + 34 )); }
cy() { echo $(( ($1 - 77) * 1025 / 15 + 34 )); }
click_at "$battle" "$(cx 6)" "$(cy 90)"   # the construction centre's top-left cell selects it
click_at "$battle" 1180 193                # "Построить"
# The panel stands at (3000, 2000) units: "<" and ">" under its picture.
panel_x=200 panel_y=133
shoot construction-first
for _ in 1 2 3; do click_at "$battle" $((panel_x + 202)) $((panel_y + 228)); done  # ">" three times
shoot construction-panel
first=$(colours_in construction-first 240x160+220+177)
last=$(colours_in construction-panel 240x160+220+177)
[ "$first" -gt 200 ] && [ "$last" -gt 200 ] || fail "the building pictures are not drawn ($first, $last colours)"
cmp -s <(convert "$shots/construction-first.png" -crop 240x160+220+177 +repage rgb:-) \
       <(convert "$shots/construction-panel.png" -crop 240x160+220+177 +repage rgb:-) && fail "paging did not change the picture"

click_at "$battle" $((panel_x + 340)) $((panel_y + 228))  # "Построить": the centre pays
click_at "$battle" "$(cx 6)" "$(cy 85)"                    # the site, five cells above the centre
sleep 1
shoot construction-site
[ "$(colours_in construction-site 205x137+410+547)" -gt 200 ] || fail "the building site is not drawn"

save_and_dump construction
grep -q '"kind": 4, "side": 0, "hp": 2000, "cell": \[6, 85\]' "$shots/construction.json" || fail "no solar battery at (6, 85)"
grep -q '"cell": \[6, 90\], "stock": \[4990, 11035, 14970\]' "$shots/construction.json" || fail "the centre did not pay"
echo "construction end-to-end: passed"
