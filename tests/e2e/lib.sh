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
cleanup() {
  # The program leaves the display before the test's own client does.
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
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

# Waits for a visible window of the given size; prints its id. A loaded machine (a test
# runner with every core busy) may take many seconds to show the first window; a program
# that ended instead fails the test at once, with what it wrote.
wait_window() {
  local size=$1 deadline=$((SECONDS + 120))
  while [ $SECONDS -lt $deadline ]; do
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
      local g
      g=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')
      [ "$g" = "$size" ] && { echo "$w"; return 0; }
    done
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before its window of $size showed"
    sleep 0.1
  done
  fail "no window of $size"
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

# Clicks at (x, y) inside a window.
click_at() {
  local w=$1 x=$2 y=$3 ox oy
  read -r ox oy < <(window_origin "$w")
  xdotool mousemove $((ox + x)) $((oy + y)) click 1
  sleep 0.3
}

shoot() {
  sleep 0.3
  import -window root "$shots/$1.png"
}

# Photographs the screen until the check passes (about ten seconds at most: a loaded
# machine paints late); the last photograph stays.
shoot_until() {
  local name=$1
  shift
  for _ in $(seq 25); do
    shoot "$name"
    "$@" && return 0
  done
  return 1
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
  click_at "$battle" 544 138        # the first map of the list
  click_at "$battle" 774 448        # "Загрузить"
}

# Types NAME into the open file panel's name box and presses "Сохранить"; then the file
# FILE and what the simulator reads from it, written into $shots/DUMP.json, must be there.
store_and_dump() {
  local name=$1 file=$2 dump=$3
  sleep 0.5
  xdotool type --delay 50 "$name"
  click_at "$battle" $((504 + 88)) $((120 + 328))   # "Сохранить"
  sleep 0.5
  [ -f "$play_dir/$file" ] || fail "$file was not stored"
  (cd "$play_dir" && "$ZORGANT_SIM" --load "$file" --dump) > "$shots/$dump.json" 2>/dev/null || fail "$file does not load"
}

# Saves the game with F2 as e2e.sav and writes what the simulator reads from it into
# $shots/NAME.json.
save_and_dump() {
  xdotool key F2
  store_and_dump e2e e2e.sav "$1"
}
