# Helpers of the end-to-end tests: a fresh copy of the game folder, the real program
# started on the test display, clicks at window positions, screenshots and pixel reads.
# Skip (exit 77) when no display was provided.

set -euo pipefail
[ -n "${ZORGANT_E2E_DISPLAY:-}" ] || { echo "no test display (ZORGANT_E2E_DISPLAY); skipped"; exit 77; }
export DISPLAY="$ZORGANT_E2E_DISPLAY"
: "${ZORGANT_GAME_DIR:?the game folder}"
shots="${ZORGANT_SCREENSHOTS:-$PWD/screenshots}"
mkdir -p "$shots"

play_dir=$(mktemp -d)
game_pid=""
# What the program under test wrote: shown when the test fails.
program_logs=()
display_keeper=""
keymap_before=""
cleanup() {
  # The program leaves the display before the test's own client does.
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  [ -z "$keymap_before" ] || xkbcomp -w 0 "$keymap_before" "$DISPLAY" 2>/dev/null || true
  if [ -n "$display_keeper" ]; then
    kill "$display_keeper" 2>/dev/null || true
    wait "$display_keeper" 2>/dev/null || true
  fi
  rm -rf "$play_dir"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  local log
  for log in "${program_logs[@]}"; do
    [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  exit 1
}

# An X server started without -noreset starts afresh whenever its last client leaves,
# and drops a client that connects meanwhile: a program started just as one of the
# test's short xdotool calls ends cannot reach the display, and Qt aborts it. A client
# of the test's own stays connected while the test runs, so that no other is the last.
keep_display() {
  local answer="$play_dir/.display"
  for _ in $(seq 50); do
    stdbuf -oL xdotool getdisplaygeometry sleep 900 >"$answer" 2>/dev/null &
    display_keeper=$!
    # Connected once the server has answered it; a dropped client ends without a word.
    while kill -0 "$display_keeper" 2>/dev/null && [ ! -s "$answer" ]; do sleep 0.05; done
    [ -s "$answer" ] && return 0
    wait "$display_keeper" 2>/dev/null || true
  done
  display_keeper=""
  fail "cannot connect to the display $DISPLAY"
}
keep_display

# xdotool types a letter that the keyboard map lacks by binding it to a spare key just for
# the key press and unbinding it at once; a program that reads the press late, on a busy
# machine, finds the key unbound and the letter is lost. The Russian letters get keys of
# their own (spare key codes, capitals with Shift) before the programs start, so that
# xdotool finds them in the map; the map is put back when the test ends.
russian_letters="a be ve ghe de ie io zhe ze i shorti ka el em en o pe er es te u ef ha tse che sha shcha hardsign yeru softsign e yu ya"
add_russian_keys() {
  local before="$play_dir/.keymap-before" map="$play_dir/.keymap" spare letters keys="" i=0
  xkbcomp -w 0 "$DISPLAY" "$before" 2>/dev/null || fail "cannot read the keyboard map of $DISPLAY"
  grep -q 'Cyrillic_a\b' "$before" && return 0
  # Spare: the extra keys (<I...>) with no symbols or only the media keys' (XF86...).
  mapfile -t spare < <(comm -23 <(sed -n '/^xkb_keycodes/,/^};/s/^ *\(<I[0-9]*>\) *=.*/\1/p' "$before" | sort -u) \
    <(grep -E '^ *key *<I[0-9]*>' "$before" | grep -Ev '\[( *XF86[A-Za-z0-9_]*,?)* *\]' | grep -o '<I[0-9]*>' | sort -u))
  read -r -a letters <<< "$russian_letters"
  [ ${#spare[@]} -ge ${#letters[@]} ] || fail "the keyboard map has ${#spare[@]} spare keys, not ${#letters[@]}"
  for letter in "${letters[@]}"; do
    keys+="    key ${spare[i]} { [ Cyrillic_$letter, Cyrillic_${letter^^} ] };"$'\n'
    i=$((i + 1))
  done
  KEYS="$keys" awk '
    BEGIN { n = split(ENVIRON["KEYS"], lines, "\n"); for (i = 1; i <= n; i++) if (match(lines[i], /<I[0-9]*>/)) taken[substr(lines[i], RSTART, RLENGTH)] = 1 }
    /^xkb_symbols/ { inside = 1 }
    inside && /^ *key *<I[0-9]*>/ { match($0, /<I[0-9]*>/); if (substr($0, RSTART, RLENGTH) in taken) next }
    inside && /^};/ { printf "%s", ENVIRON["KEYS"]; inside = 0 }
    { print }' "$before" > "$map"
  xkbcomp -w 0 "$map" "$DISPLAY" 2>/dev/null || fail "cannot add the Russian letters to the keyboard map"
  keymap_before=$before
}

# The program starts with "Классическое управление" ticked, so that the screens are the
# game's own; a test of what the screen tells the player above them sets classic=0.
classic=1
# Byte 18 of the launch record holds the setting; the menu gives the other fields their
# defaults when they read 0.
tick_classic_controls() {
  local record="$play_dir/file.bin"
  [ -f "$record" ] || head -c 17 /dev/zero > "$record"
  printf '\001' | dd of="$record" bs=1 seek=17 conv=notrunc status=none
}

# Copies the game folder and starts the program in it (as the player would), with the
# command line given; what it writes goes to stdout.log and stderr.log in its folder.
start_game() {
  cp -r "$ZORGANT_GAME_DIR"/. "$play_dir"/
  [ "$classic" = 1 ] && tick_classic_controls
  program_logs=("$play_dir/stdout.log" "$play_dir/stderr.log")
  (cd "$play_dir" && exec ./Зоргант "$@" >"$play_dir/stdout.log" 2>"$play_dir/stderr.log") &
  game_pid=$!
}

# Ends the program started last (the next start_game copies the folder afresh).
stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# Waits for a visible window of the given size of the program (the game, unless another
# process is given); prints its id. A loaded machine (a test runner with every core busy)
# may take many seconds to show the first window; a program that ended instead fails the
# test at once, with what it wrote.
wait_window() {
  local size=$1 pid=${2:-$game_pid} deadline=$((SECONDS + 120))
  while [ $SECONDS -lt $deadline ]; do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      local g
      g=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')
      [ "$g" = "$size" ] && { echo "$w"; return 0; }
    done
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window of $size showed"
    sleep 0.1
  done
  fail "no window of $size"
}

# Waits until a window is no longer shown (closed, so that keys go elsewhere again).
wait_closed() {  # window, what fails
  shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
  local deadline=$((SECONDS + 120))
  while shown "$1"; do
    [ $SECONDS -lt $deadline ] || fail "$2"
    sleep 0.1
  done
}

# Waits until a command succeeds (what the test waits for: a file, a frame shown),
# trying it again every tenth of a second; fails with WHAT after two minutes.
wait_until() {
  local what=$1 deadline=$((SECONDS + 120))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what"
    sleep 0.1
  done
}

# Window's top-left corner on the screen: "X Y".
window_origin() {
  xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'
}

# Clicks at (x, y) inside a window. The program takes its input in order: a click that
# must land on what an earlier one opened waits for it to show first.
click_at() {
  local w=$1 x=$2 y=$3 ox oy
  read -r ox oy < <(window_origin "$w")
  xdotool mousemove $((ox + x)) $((oy + y)) click 1
}

shoot() {
  import -window root "$shots/$1.png"
}

# Photographs the screen until the check passes (two minutes at most: a loaded machine
# paints late); the last photograph stays.
shoot_until() {
  local name=$1 deadline=$((SECONDS + 120))
  shift
  until shoot "$name" && "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# Photographs the screen until a region differs from the same region of an earlier
# photograph (what a click or a key changed); the last photograph stays.
region_of() { convert "$shots/$1.png" -crop "$2" +repage rgb:- | md5sum; }
differs_from() { [ "$(region_of "$1" "$3")" != "$(region_of "$2" "$3")" ]; }
shoot_changed() {  # name, earlier photograph, region
  shoot_until "$1" differs_from "$1" "$2" "$3"
}

# Waits until a pixel of the screen shows the colour; photographed as NAME.
pixel_is() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }
pixel_is_not() { [ "$(pixel "$1" "$2" "$3")" != "$4" ]; }
wait_pixel() {  # name, x, y, colour, what fails
  shoot_until "$1" pixel_is "$1" "$2" "$3" "$4" || fail "$5"
}
wait_pixel_not() {
  shoot_until "$1" pixel_is_not "$1" "$2" "$3" "$4" || fail "$5"
}

# The colour of a pixel of a screenshot as "R,G,B".
pixel() {
  convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# How many distinct colours a region of a screenshot holds (a drawn picture has many).
colours_in() {
  convert "$shots/$1.png" -crop "$2" +repage -format "%k" info:
}

# Starts the program and a single game on the first map of the list; the battle screen's
# window is left in $battle.
start_single_game() {
  start_game
  local menu
  menu=$(wait_window 800x600)
  click_at "$menu" 399 276          # "Одиночная игра"
  battle=$(wait_window 1280x1024)
  wait_file_panel single-game-panel
  click_at "$battle" 544 138        # the first map of the list
  click_at "$battle" 774 448        # "Загрузить"
  wait_pixel_not single-game-loaded 508 300 "$panel_grey" "the map was not loaded (the file panel is still open)"
}

# The file panel stands at (504, 120), 360 x 390 pixels, in its own grey.
panel_grey="44,48,52"
wait_file_panel() { wait_pixel "$1" 508 300 "$panel_grey" "the file panel did not open"; }

# Types NAME into the file panel's name box, once it shows, and presses "Сохранить"; then
# the file FILE, stored anew, and what the simulator reads from it must be there (in
# $shots/DUMP.json).
store_and_dump() {
  local name=$1 file=$2 dump=$3
  rm -f "$play_dir/$file"
  wait_file_panel "$dump-panel"
  xdotool type --delay 50 "$name"
  click_at "$battle" $((504 + 88)) $((120 + 328))   # "Сохранить"
  stored() { [ -s "$play_dir/$file" ] && (cd "$play_dir" && "$ZORGANT_SIM" --load "$file" --dump) > "$shots/$dump.json" 2>/dev/null; }
  wait_until "$file was not stored, or does not load" stored
}

# Saves the game with F2 as e2e.sav and writes what the simulator reads from it into
# $shots/NAME.json.
save_and_dump() {
  xdotool key F2
  store_and_dump e2e e2e.sav "$1"
}

# Saves the game again and again, the battle going on between, until the check passes
# on what the simulator reads from the save ($shots/NAME.json); two minutes at most.
save_until() {  # name, what fails, check...
  local name=$1 what=$2 deadline=$((SECONDS + 120))
  shift 2
  until save_and_dump "$name" && "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what (the last save as read: $shots/$name.json)"
    sleep 1
  done
}

# The panel that ends a battle stands at (526, 500); a pixel of its own grey beside its
# caption while it is shown.
end_panel_shown() { pixel_is "$1" $((526 + 6)) $((500 + 6)) "$panel_grey"; }
end_panel_gone() { ! end_panel_shown "$1"; }

# The story panel of a mission stands at (400, 67), 600 x 400 pixels, over the battle.
story_panel_shown() { pixel_is "$1" 410 300 "$panel_grey"; }
wait_story_panel() { wait_pixel "$1" 410 300 "$panel_grey" "the story panel is not shown"; }
wait_story_panel_gone() { wait_pixel_not "$1" 410 300 "$panel_grey" "the story panel is still shown"; }

# The question Esc asks ("Выйти в главное меню?") stands in the middle of the screen,
# 320 x 120 pixels; "Да" at (570, 535).
wait_exit_question() { wait_pixel "$1" 485 460 "$panel_grey" "Esc did not ask to leave"; }

# The main menu (800 x 600) is painted: its black ground and a button lit.
menu_painted() {
  local mx my
  read -r mx my < <(window_origin "$2")
  pixel_is "$1" $((mx + 20)) $((my + 20)) "0,0,0" && pixel_is_not "$1" $((mx + 280)) $((my + 222)) "0,0,0"
}
# The settings panel of the menu: "Настройки" opens it, "ОК" closes it.
settings_pixel() { local mx my; read -r mx my < <(window_origin "$1"); echo $((mx + 212 + 370)) $((my + 184 + 20)); }
open_settings() {  # menu, photograph
  click_at "$1" 399 396   # "Настройки"
  wait_pixel "$2" $(settings_pixel "$1") "64,64,64" "the settings panel is not shown"
}
close_settings() {
  click_at "$1" 492 468   # "ОК"
  wait_pixel_not "$2" $(settings_pixel "$1") "64,64,64" "the settings panel did not close"
}
wait_menu_painted() { shoot_until "$1" menu_painted "$1" "$2" || fail "the main menu is not painted"; }
