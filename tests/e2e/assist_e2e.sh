#!/usr/bin/env bash
# The real program with the assistant of orders: the first mission at the fastest speed;
# the leader is sent with one right click from its start to the weapons room of the
# ravine, and with one more on to (74, 50), round the ridges that stop it under the
# classic controls. Photographed at each stop; a save read by the simulator shows where
# it stands.
. "$(dirname "$0")/lib.sh"

# The menu keeps the settings of file.bin: mode 2, a tick of 1 ms, sound off, the
# classic controls not ticked (byte 18).
cp -r "$ZORGANT_GAME_DIR"/. "$play_dir"/
printf '\x02\x00\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >"$play_dir/file.bin"
(cd "$play_dir" && exec ./Зоргант >"$play_dir/stdout.log" 2>"$play_dir/stderr.log") &
game_pid=$!
menu=$(wait_window 800x600)
click_at "$menu" 399 236          # "Новая игра"
battle=$(wait_window 1280x1024)
sleep 0.5
click_at "$battle" 700 423        # "И ЭТО БУДУ Я"
sleep 1

# A cell's middle on the screen for the view's top-left cell (vx, vy): 1025 units a cell,
# 15 a pixel.
vx=0 vy=2
read -r ox oy < <(window_origin "$battle")
at() { echo $((ox + ($1 - vx) * 1025 / 15 + 34)) $((oy + ($2 - vy) * 1025 / 15 + 34)); }
# Moves the view by whole cells with the arrow keys.
view_to() {
  local dx=$(($1 - vx)) dy=$(($2 - vy))
  if [ $dx -gt 0 ]; then xdotool key --repeat $dx --delay 20 Right; fi
  if [ $dx -lt 0 ]; then xdotool key --repeat $((-dx)) --delay 20 Left; fi
  if [ $dy -gt 0 ]; then xdotool key --repeat $dy --delay 20 Down; fi
  if [ $dy -lt 0 ]; then xdotool key --repeat $((-dy)) --delay 20 Up; fi
  vx=$1 vy=$2
  sleep 0.5
}
# Saves the game and prints the leader's cell as "X Y" (the save panel pauses the battle
# while it is open).
leader_cell() {
  save_and_dump "$1" >/dev/null
  grep '"row": 0,' "$shots/$1.json" | sed -n 's/.*"cell": \[\([0-9]*\), \([0-9]*\)\].*/\1 \2/p'
}
# Waits, saving now and then, until the leader stands within a cell of (x, y).
wait_leader() {
  local x=$1 y=$2 name=$3 cx cy
  for _ in $(seq 40); do
    sleep 2
    read -r cx cy < <(leader_cell "$name")
    if [ -n "$cx" ] && [ $((cx - x)) -ge -1 ] && [ $((cx - x)) -le 1 ] && [ $((cy - y)) -ge -1 ] && [ $((cy - y)) -le 1 ]; then return 0; fi
  done
  fail "the leader stands at ($cx, $cy), not at ($x, $y)"
}

# Selects the leader on its cell (x, y), moves the view to (vx, vy) and sends it with one
# right click to (tx, ty); photographed as it waits there.
send_leader() {
  local x y
  read -r x y < <(at "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
  sleep 0.3
  view_to "$3" "$4"
  read -r x y < <(at "$5" "$6")
  xdotool mousemove "$x" "$y" click 3
  wait_leader "$5" "$6" "$7"
  shoot "$7"
}

shoot assist-start
# From its start (10, 9) to the weapons room of the ravine, round the ridges.
send_leader 10 9 0 33 5 41 assist-room
# On to (74, 50), far east.
send_leader 5 41 64 40 74 50 assist-east
# Ctrl+1 keeps the leader as group 1; a click on an empty cell leaves nothing selected;
# 1 selects the leader again.
xdotool key ctrl+1
read -r x y < <(at 70 45)
xdotool mousemove "$x" "$y" click 1
sleep 0.3
xdotool key 1
sleep 0.3
save_and_dump assist-recalled
grep -q '"row": 0,.*"selected": 0}' "$shots/assist-recalled.json" || fail "1 did not select the leader's group again"
echo "assistant end-to-end: passed"
