#!/usr/bin/env bash
# The real programs: F8 opens the encyclopedia over a running battle and ">" pages it; F1
# opens the help and its down arrow scrolls it; Лимбус refuses a wrong password, opens
# for the right one, loads record 3, saves it with a new name — and the game shows it.
. "$(dirname "$0")/lib.sh"
add_russian_keys

# Encyclopedia (708 x 527): ">" at (137, 356) 112 x 56, "Закрыть" at (16, 455) 233 x 56,
# the picture at (16, 70) 233 x 233, the name at (16, 10) 676 x 48.
open_record() {  # number: opens the encyclopedia and pages to the record
  xdotool key F8
  encycl=$(wait_window 708x527)
  read -r ex ey < <(window_origin "$encycl")
  wait_pixel encyclopedia-open $((ex + 400)) $((ey + 500)) "64,64,64" "the encyclopedia is not dark grey"
  for _ in $(seq "$1"); do click_at "$encycl" 193 384; done
}
close_encyclopedia() { click_at "$encycl" 132 483; wait_closed "$encycl" "the encyclopedia did not close"; }
name_of() {  # shot: the name label's picture, as a checksum
  read -r ex ey < <(window_origin "$encycl")
  convert "$shots/$1.png" -crop "676x48+$((ex + 16))+$((ey + 10))" +repage rgb:- | md5sum | cut -d' ' -f1
}

start_single_game

open_record 0
picture_shown() { [ "$(colours_in encyclopedia 233x233+$((ex + 16))+$((ey + 70)))" -gt 100 ]; }
shoot_until encyclopedia picture_shown || fail "the record's picture is not shown"
name_box="676x48+$((ex + 16))+$((ey + 10))"
click_at "$encycl" 193 384        # ">"
shoot_changed encyclopedia-next encyclopedia "$name_box" || fail "\">\" did not page"
click_at "$encycl" 193 384
shoot_changed encyclopedia-2 encyclopedia-next "$name_box" || fail "\">\" did not page to the third record"
click_at "$encycl" 193 384
shoot_changed encyclopedia-3-before encyclopedia-2 "$name_box" || fail "\">\" did not page to the fourth record"
before=$(name_of encyclopedia-3-before)
close_encyclopedia

# Help (491 x 356): the text at (10, 10) 421 x 304, the down arrow at (441, 274).
xdotool key F1
help=$(wait_window 491x356)
read -r hx hy < <(window_origin "$help")
help_text="421x304+$((hx + 10))+$((hy + 10))"
text_printed() { [ "$(colours_in help "$help_text")" -gt 2 ]; }
shoot_until help text_printed || fail "the help text is not printed"
click_at "$help" 461 294          # down
shoot_changed help-down help "$help_text" || fail "the help did not scroll"
click_at "$help" 245 335          # "Вернуться к игре"
wait_closed "$help" "the help did not close"

# Лимбус in the same folder.
(cd "$play_dir" && exec ./Лимбус >"$play_dir/limbus.log" 2>&1) &
limbus_pid=$!
program_logs+=("$play_dir/limbus.log")
trap 'kill $limbus_pid 2>/dev/null || true; cleanup' EXIT
# Clears a text box and types the text into it.
type_into() {  # window, x, y of the box, text
  click_at "$1" "$2" "$3"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 50 "$4"
}
name_in_record() { iconv -f CP1251 -t UTF-8 "$play_dir/3.enc" | sed -n 3p | tr -d '\r'; }

password=$(wait_window 399x95 "$limbus_pid")
read -r px py < <(window_origin "$password")
message="383x34+$((px + 8))+$((py + 8))"
box="296x24+$((px + 8))+$((py + 52))"
# The box shows a # for each letter typed.
box_filled() { [ "$(colours_in "$1" "$box")" -gt 2 ]; }
type_into "$password" 150 64 "тыква"
shoot_until limbus-typed box_filled limbus-typed || fail "the password box shows nothing typed"
click_at "$password" 351 64       # "ОК"
shoot_changed limbus-wrong-password limbus-typed "$message" || fail "a wrong password was not refused"
[ "$(xdotool search --onlyvisible --pid "$limbus_pid" 2>/dev/null | wc -l)" = 1 ] ||
  fail "a wrong password closed the password window or opened the editor"
type_into "$password" 150 64 "Кабачок"
click_at "$password" 351 64
editor=$(wait_window 532x459 "$limbus_pid")
shoot limbus-editor
for _ in 1 2 3; do click_at "$editor" 144 20; done   # ">" three times
click_at "$editor" 240 20         # "Загрузить"
shoot limbus-loaded
type_into "$editor" 408 65 "ЗОТ-2.0"  # the name box
click_at "$editor" 472 20             # "Сохранить"
renamed() { [ "$(name_in_record)" = "ЗОТ-2.0" ]; }
wait_until "3.enc does not hold the new name: $(iconv -f CP1251 -t UTF-8 "$play_dir/3.enc")" renamed
shoot limbus-saved
record=$(iconv -f CP1251 -t UTF-8 "$play_dir/3.enc")
[ "$(name_in_record)" = "ЗОТ-2.0" ] || fail "3.enc does not hold the new name: $record"
[ "$(printf '%s\n' "$record" | sed -n 1p | tr -d '\r')" = "zot.gif" ] || fail "3.enc lost its picture"
[ "$(printf '%s\n' "$record" | sed -n 2p)" = "$(iconv -f CP1251 -t UTF-8 "$ZORGANT_GAME_DIR/3.enc" | sed -n 2p)" ] ||
  fail "3.enc lost its description"
kill "$limbus_pid" 2>/dev/null || true

# The game shows the edited record.
xdotool windowfocus "$battle"
open_record 3
shoot_until encyclopedia-3-after picture_shown || fail "the edited record's picture is not shown"
[ "$(name_of encyclopedia-3-after)" != "$before" ] || fail "the game does not show the edited name"
close_encyclopedia
echo "reference end-to-end: passed"
