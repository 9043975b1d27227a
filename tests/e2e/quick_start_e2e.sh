#!/usr/bin/env bash
# The real program started from the command line: "--map Полигон.map --perf" opens the
# battle on the shipped map at once (no menu, no file panel) and writes a --perf line a
# second that parses; "--map" with a map that is not there shows the file panel's error
# over the main menu; an option it does not know ends it with a word on how to call it.
. "$(dirname "$0")/lib.sh"

start_game --map Полигон.map --perf
battle=$(wait_window 1280x1024)
perf_lines() { [ "$(grep -c '^perf ' "$play_dir/stderr.log" || true)" -ge 2 ]; }
wait_until "fewer than two --perf lines" perf_lines
battlefield_drawn() { shoot quick-start && [ "$(colours_in quick-start 400x400+400+300)" -gt 200 ]; }
wait_until "the battlefield is not drawn" battlefield_drawn
[ "$(pixel quick-start 508 300)" != "44,48,52" ] || fail "the file panel is open"
[ ! -e "$play_dir/name.txt" ] || fail "name.txt was not taken"
[ "$(od -An -tu1 -N1 "$play_dir/file.bin" | tr -d ' ')" = 3 ] || fail "the launch record's mode is not 3"
bad=$(grep '^perf ' "$play_dir/stderr.log" |
  grep -Evc '^perf ticks=[0-9]+ frames=[0-9]+ rules_ms=[0-9]+\.[0-9] sync_ms=[0-9]+\.[0-9] paint_ms=[0-9]+\.[0-9]$' || true)
[ "$bad" = 0 ] || fail "--perf lines that do not parse: $(cat "$play_dir/stderr.log")"
last=$(grep '^perf ' "$play_dir/stderr.log" | tail -n 1)
ticks=$(sed -n 's/.*ticks=\([0-9]*\).*/\1/p' <<< "$last")
frames=$(sed -n 's/.*frames=\([0-9]*\).*/\1/p' <<< "$last")
# The launch record's default speed is 50 ms: about twenty ticks a second, each shown.
[ "$ticks" -ge 5 ] && [ "$ticks" -le 25 ] || fail "ticks in a second: $last"
[ "$frames" -ge 1 ] || fail "no frame painted in a second: $last"
stop_game

start_game --map нет.map
menu=$(wait_window 800x600)
dialog=$(wait_window 402x97)
shoot quick-start-missing
read -r dx dy < <(window_origin "$dialog")
[ "$(pixel quick-start-missing $((dx + 5)) $((dy + 40)))" = "192,0,0" ] || fail "the error dialog is not shown"
stop_game

start_game --speed 1
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" && fail "an unknown option was accepted" || status=$?
game_pid=""
[ "$status" = 2 ] || fail "an unknown option ends the program with $status, not 2"
grep -q 'usage: Зоргант \[--map NAME.map\] \[--perf\]' "$play_dir/stderr.log" || fail "no usage line: $(cat "$play_dir/stderr.log")"
echo "quick start end-to-end: passed"
