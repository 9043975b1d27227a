#!/usr/bin/env bash
# The real programs end cleanly when the system asks them to: SIGTERM (`kill`), SIGINT
# (Ctrl+C) and SIGHUP (a logout, a closed terminal) end them within a few seconds with
# exit code 0: the game in the menu, in a battle and with the help open over it, Лимбус
# at its password window and in its editor. The sound runs on SDL's dummy driver, so that the sound library is really
# started, as on a machine with a sound card.
. "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

# Sends the signal and waits for the program to end; fails when it keeps running.
end_with() {
  local signal=$1 status
  kill -s "$signal" "$game_pid"
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game keeps running after $signal"
  wait "$game_pid" && status=0 || status=$?
  game_pid=""
  [ "$status" = 0 ] || fail "the game ended with code $status after $signal"
}

start_game
wait_window 800x600 >/dev/null
end_with TERM

start_game
wait_window 800x600 >/dev/null
end_with HUP

start_single_game
sleep 1
end_with INT

start_single_game
sleep 1
xdotool key F1
wait_window 491x356 >/dev/null
end_with HUP
[ -s "$play_dir/file.bin" ] || fail "the launch record is gone"

# Лимбус, in the folder the game left; its password made one that xdotool types surely.
start_limbus() {
  (cd "$play_dir" && exec ./Лимбус >"$play_dir/limbus.log" 2>&1) &
  game_pid=$!
}
printf 'Кабачок\nzorg\nzorg\n' | (cd "$play_dir" && ./Лимбус --set-password) >/dev/null || fail "the password was not set"
for signal in HUP TERM INT; do
  start_limbus
  wait_window 399x95 >/dev/null
  end_with "$signal"
done
for signal in HUP TERM; do
  start_limbus
  password=$(wait_window 399x95)
  click_at "$password" 150 64
  xdotool type --delay 100 zorg
  click_at "$password" 351 64       # "ОК"
  wait_window 532x459 >/dev/null
  end_with "$signal"
done
echo "signals end-to-end: passed"
