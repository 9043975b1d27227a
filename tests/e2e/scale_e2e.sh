#!/usr/bin/env bash
# The real program on a display of 2560 x 1440, where a map cell takes 111 pixels instead
# of the game's own 68 and every screen grows by the same factor: the menu, a fight of
# both sides, the construction panel of a centre whose stocks cannot pay (its prices in
# the warning colour), and a campaign mission's briefing told again with B. The test
# display is the game's own size, so this test starts a display of its own and stops it.
set -euo pipefail
[ -n "${ZORGANT_E2E_DISPLAY:-}" ] || { echo "no test display (ZORGANT_E2E_DISPLAY); skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../../scripts/virtual_display.sh"
stop_display() {
  [ -n "$virtual_display_pid" ] || return 0
  kill "$virtual_display_pid" 2>/dev/null || true
  wait "$virtual_display_pid" 2>/dev/null || true
}
trap stop_display EXIT
start_virtual_display 2560x1440x24 40 99 ||
  { echo "FAILED: no free display number for a display of 2560 x 1440" >&2; exit 1; }
export ZORGANT_E2E_DISPLAY="$virtual_display"

. "$here/lib.sh"
trap 'cleanup; stop_display' EXIT
classic=0
# A photograph of this display, stored with light compression: the usual one takes
# seconds here, longer than a flash of a shot lasts.
shoot() {
  import -window root -quality 10 "$shots/$1.png"
}

# A place on the game's own 1280 x 1024 screen (its pixels) on this display's pixels: a
# pixel of the screens takes 111/68.33 of the display's (111 * 15 / 1025).
at() { echo $(( ($1 * 15 * 111 + 512) / 1025 )); }
# The middle of map cell (X, Y) with the view's corner at column 5, row 17.
cell_x() { echo $(( (($1 - 5) * 1025 + 512) * 111 / 1025 )); }
cell_y() { echo $(( (($1 - 17) * 1025 + 512) * 111 / 1025 )); }

# The menu grows with the display: 800 x 600 of the screens' pixels.
start_game
menu=$(wait_window "$(at 800)x$(at 600)")
read -r mx my < <(window_origin "$menu")
menu_drawn() { [ "$(colours_in "$1" "$(at 800)x$(at 600)+$mx+$my")" -gt 100 ]; }
shoot_until scale-menu menu_drawn scale-menu || fail "the menu is not drawn"
stop_game

# A fight: the map of this test opened from the command line.
"$ZORGANT_MAPC" "$here/scale.map.txt" "$play_dir/scale.map" >/dev/null
start_game --map scale.map
battle=$(wait_window 2560x1440)
# The ground between the two sides is drawn once the fog has lifted there.
ground_drawn() {
  local rgb
  IFS=, read -r -a rgb <<<"$(pixel "$1" "$(cell_x 14)" "$(cell_y 21)")"
  [ "${rgb[1]}" -gt $((rgb[2] + 20)) ]
}
shoot_until scale-battle-start ground_drawn scale-battle-start || fail "the battlefield is not drawn"
# The fight goes on: the flashes of shots and hits (near-white pixels, which the grass,
# the machines and the centre do not have) stand between the two sides.
between="$((8 * 111))x$((8 * 111))+$(( $(cell_x 10) - 55 ))+$(( $(cell_y 21) - 55 ))"
fight_on() {
  ground_drawn "$1" &&
    [ "$(convert "$shots/$1.png" -crop "$between" +repage -colorspace gray -threshold 90% -format '%[fx:int(mean*w*h)]' info:)" -gt 100 ]
}
shoot_until scale-fight fight_on scale-fight || fail "no fight between the two sides"
# The command column is as wide as on the game's own screen, grown: 200 of its pixels.
[ "$(pixel scale-fight $((2560 - $(at 200) - 3)) 700)" != "$(pixel scale-fight $((2560 - $(at 200) + 3)) 700)" ] \
  || fail "the command column does not begin where the grown layout puts it"

# The construction centre selected, G opens its construction panel: its stocks are empty,
# so every price shows in the warning colour.
read -r ox oy < <(window_origin "$battle")
xdotool mousemove $((ox + $(cell_x 12))) $((oy + $(cell_y 20))) click 1
xdotool key g
warning_shown() { [ "$(convert "$shots/$1.png" -fill black +opaque 'rgb(255,84,84)' -fill white -opaque 'rgb(255,84,84)' -format '%[fx:int(mean*w*h)]' info:)" -gt 50 ]; }
shoot_until scale-unaffordable warning_shown scale-unaffordable || fail "no price in the warning colour"
xdotool key Escape
stop_game

# A campaign mission: the story panel's "И ЭТО БУДУ Я" starts it, and B tells its
# briefing again on the message line, as the game first told it.
start_game
menu=$(wait_window "$(at 800)x$(at 600)")
click_at "$menu" "$(at 399)" "$(at 236)"     # "Новая игра"
battle=$(wait_window 2560x1440)
story_shown() { [ "$(colours_in "$1" "$(at 560)x$(at 80)+$(at 410)+$(at 80)")" -gt 20 ]; }
shoot_until scale-story story_shown scale-story || fail "the story panel is not shown"
click_at "$battle" "$(at 700)" "$(at 423)"   # "И ЭТО БУДУ Я"
# The message line runs under the map between the side columns, 26 of the screens'
# pixels high at the bottom.
message_line="$((2560 - $(at 335) - $(at 200)))x$(at 24)+$(at 335)+$((1440 - $(at 25)))"
line_of() { convert "$shots/$1.png" -crop "$message_line" +repage -format '%#' info:; }
# The briefing is replaced by the next message (G with no building selected says so);
# B brings it back.
xdotool key g
replaced() { [ "$(colours_in "$1" "$message_line")" -gt 4 ]; }
shoot_until scale-briefing-replaced replaced scale-briefing-replaced || fail "G said nothing on the message line"
xdotool key b
told_again() { [ "$(line_of "$1")" != "$(line_of scale-briefing-replaced)" ] && [ "$(colours_in "$1" "$message_line")" -gt 4 ]; }
shoot_until scale-briefing told_again scale-briefing || fail "B did not tell the briefing again"
echo "scale end-to-end: passed ($shots/scale-*.png)"
