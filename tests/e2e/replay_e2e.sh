#!/usr/bin/env bash
# The real program records the battle it runs: a single game on the shipped map, three
# tanks dragged into a selection and sent across the map, the view moved, a key pressed;
# leaving the battle ends the replay in replays/ of the game folder, and the simulator
# replays it to the end with every check matching.
. "$(dirname "$0")/lib.sh"

start_single_game
for _ in 1 2 3 4 5; do click_at "$battle" 1230 354; done  # "Вправо" five times: the view starts at column 5
sleep 1
px() { echo $(( ($1 - 5) * 1025 / 15 )); }
py() { echo $(( ($1 - 77) * 1025 / 15 )); }
read -r ox oy < <(window_origin "$battle")
xdotool mousemove $((ox + $(px 12) + 20)) $((oy + $(py 84) + 20)) mousedown 1
for step in 1 2 3; do
  xdotool mousemove $((ox + $(px 12) + 20 + step * 70)) $((oy + $(py 84) + 20 + step * 114))
  sleep 0.05
done
xdotool mousemove $((ox + $(px 15) + 40)) $((oy + $(py 89) + 40)) mouseup 1
sleep 0.5
xdotool mousemove $((ox + $(px 19) + 34)) $((oy + $(py 80) + 34)) click 3
sleep 3
xdotool key a   # "А": the attack stance of the selection
sleep 3
shoot replay-played

xdotool key Escape
sleep 0.5
click_at "$battle" 570 535        # "Да": back to the menu
wait_window 800x600 > /dev/null
sleep 0.5
replays=("$play_dir"/replays/*_Полигон.replay)
[ -f "${replays[0]}" ] || fail "no replay in replays/: $(ls "$play_dir/replays" 2>&1)"
[ "${#replays[@]}" = 1 ] || fail "more than one replay: ${replays[*]}"
name=$(basename "${replays[0]}")
[[ "$name" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}_Полигон\.replay$ ]] || fail "not named by date and map: $name"
grep -q '^[0-9]* select 12 84 15 89$' "${replays[0]}" || fail "the selection was not recorded: $(grep -v '^[A-Za-z0-9+/=]*$' "${replays[0]}" | head -30)"
grep -q '^[0-9]* press 19 80 right$' "${replays[0]}" || fail "the order was not recorded"
grep -q '^end ' "${replays[0]}" || fail "the replay has no end"
cp "${replays[0]}" "$shots/window.replay"
work=$(mktemp -d)
(cd "$work" && "$ZORGANT_SIM" --replay "$shots/window.replay" --dump > "$shots/window-replayed.json") || { rm -rf "$work"; fail "the simulator did not replay it (exit $?)"; }
rm -rf "$work"
echo "replay end-to-end: passed"
