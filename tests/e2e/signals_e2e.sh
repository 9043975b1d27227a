#!/usr/bin/env bash
# The real program ends cleanly when the system asks it to: SIGTERM (a logout, `kill`)
# and SIGINT (Ctrl+C) end it within a few seconds with exit code 0, in the menu and in a
# battle. The sound runs on SDL's dummy driver, so that the sound library is really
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

start_single_game
sleep 1
end_with INT
echo "signals end-to-end: passed"
