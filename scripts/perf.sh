#!/usr/bin/env bash
# Measures the running game on a virtual display: a single game on the shipped map,
# started with --map and --perf in a fresh copy of the game folder, at the fastest speed
# (1 ms) and at the normal speed (50 ms), no orders given. Prints, for each speed, the
# median of the game's own --perf lines and the share of one core the program used.
#
#   bash scripts/perf.sh [SECONDS] [WIDTHxHEIGHT] [classic]   (after a build; defaults 10, 1280x1024)
#
# With "classic" the game runs under "Классическое управление": the rules alone, without
# the assistant and the feedback above them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
size=${2:-1280x1024}
classic=${3:-}
game_dir="$PWD/build/Зоргант"
[ -x "$game_dir/Зоргант" ] || { echo "build the game first (bash scripts/play.sh or cmake --build build)"; exit 1; }

. scripts/virtual_display.sh
start_virtual_display "${size}x24" 70 89 || { echo "no free display number"; exit 1; }
display=$virtual_display
xvfb_pid=$virtual_display_pid
play_dir=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$play_dir"
}
trap cleanup EXIT

# The launch record as the menu keeps it: the given speed, sound off, the rest default.
launch_record() {
  local ms=$1
  printf "\\003\\000\\$(printf %03o $((ms % 256)))\\$(printf %03o $((ms / 256)))\\000\\000\\001\\000\\250\\375\\250\\375\\036\\000\\000\\000\\000"
  [ "$classic" = classic ] && printf "\\001"
  return 0
}

# Seconds of processor time the program has used so far (user and system).
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$1/stat"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }

measure() {
  local ms=$1
  rm -rf "$play_dir"/* && cp -r "$game_dir"/. "$play_dir"/
  launch_record "$ms" > "$play_dir/file.bin"
  (cd "$play_dir" && DISPLAY="$display" exec ./Зоргант --map Полигон.map --perf 2> "$play_dir/perf.log" >/dev/null) &
  game_pid=$!
  sleep 3  # the start: pictures loaded, the first frames
  local before t0 after t1
  before=$(cpu_seconds "$game_pid"); t0=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_seconds "$game_pid"); t1=$(date +%s.%N)
  kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=""
  local lines
  lines=$(grep '^perf ' "$play_dir/perf.log" | tail -n "$seconds")
  field() { sed -n "s/.* $1=\\([0-9.]*\\).*/\\1/p" <<< "$lines" | median; }
  printf "%5s ms: ticks/s %s, frames/s %s, rules %s ms/s, sync %s ms/s, paint %s ms/s, cpu %s %% of a core\n" \
    "$ms" "$(field ticks)" "$(field frames)" "$(field rules_ms)" "$(field sync_ms)" "$(field paint_ms)" \
    "$(awk -v a="$before" -v b="$after" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.1f", 100 * (b - a) / (t1 - t0) }')"
}

echo "display $size${classic:+, $classic}, medians over $seconds s:"
measure 1
measure 50
