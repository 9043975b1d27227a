#!/usr/bin/env bash
# The real programs: F8 opens the encyclopedia over a running battle and ">" pages it; F1
# opens the help and its down arrow scrolls it; Лимбус refuses a wrong password, opens
# for the right one, loads record 3, saves it with a new name — and the game shows it.
. "$(dirname "$0")/lib.sh"

# Encyclopedia (708 x 527): ">" at (137, 356) 112 x 56, "Закрыть" at (16, 455) 233 x 56,
# the picture at (16, 70) 233 x 233, the name at (16, 10) 676 x 48.
open_record() {  # number: opens the encyclopedia and pages to the record
  xdotool key F8
  encycl=$(wait_window 708x527)
  for _ in $(seq "$1"); do click_at "$encycl" 193 384; done
}
close_encyclopedia() { click_at "$encycl" 132 483; }
name_of() {  # shot: the name label's picture, as a checksum
  read -r ex ey < <(window_origin "$encycl")
  convert "$shots/$1.png" -crop "676x48+$((ex + 16))+$((ey + 10))" +repage rgb:- | md5sum | cut -d' ' -f1
}

start_single_game
sleep 1

open_record 0
shoot encyclopedia
read -r ex ey < <(window_origin "$encycl")
[ "$(pixel encyclopedia $((ex + 400)) $((ey + 500)))" = "64,64,64" ] || fail "the encyclopedia is not dark grey"
[ "$(colours_in encyclopedia 233x233+$((ex + 16))+$((ey + 70)))" -gt 100 ] || fail "the record's picture is not shown"
first=$(name_of encyclopedia)
click_at "$encycl" 193 384        # ">"
shoot encyclopedia-next
[ "$(name_of encyclopedia-next)" != "$first" ] || fail "\">\" did not page"
click_at "$encycl" 193 384
click_at "$encycl" 193 384
shoot encyclopedia-3-before
before=$(name_of encyclopedia-3-before)
close_encyclopedia

# Help (491 x 356): the text at (10, 10) 421 x 304, the down arrow at (441, 274).
xdotool key F1
help=$(wait_window 491x356)
shoot help
read -r hx hy < <(window_origin "$help")
text=$(convert "$shots/help.png" -crop "421x304+$((hx + 10))+$((hy + 10))" +repage rgb:- | md5sum)
[ "$(colours_in help 421x304+$((hx + 10))+$((hy + 10)))" -gt 2 ] || fail "the help text is not printed"
click_at "$help" 461 294          # down
shoot help-down
[ "$(convert "$shots/help-down.png" -crop "421x304+$((hx + 10))+$((hy + 10))" +repage rgb:- | md5sum)" != "$text" ] ||
  fail "the help did not scroll"
click_at "$help" 245 335          # "Вернуться к игре"

# Лимбус in the same folder.
(cd "$play_dir" && exec ./Лимбус >"$play_dir/limbus.log" 2>&1) &
limbus_pid=$!
trap 'kill $limbus_pid 2>/dev/null || true; cleanup' EXIT
find_limbus_window() {  # size, tries: a visible window of Лимбус, if it comes
  for _ in $(seq "$2"); do
    for w in $(xdotool search --onlyvisible --pid "$limbus_pid" 2>/dev/null); do
      [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')" = "$1" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# xdotool types a character that the keyboard map lacks by remapping a spare key for it,
# and a busy machine can lose one: a text whose effect does not show is typed again.
retype() {  # window, x, y of the box, text
  click_at "$1" "$2" "$3"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 150 "$4"
}
name_in_record() { iconv -f CP1251 -t UTF-8 "$play_dir/3.enc" | sed -n 3p | tr -d '\r'; }

password=$(find_limbus_window 399x95 100) || fail "Лимбус shows no password window"
retype "$password" 150 64 "тыква"
click_at "$password" 351 64       # "ОК"
shoot limbus-wrong-password
find_limbus_window 399x95 1 >/dev/null || fail "the password window closed on a wrong password"
! find_limbus_window 532x459 10 >/dev/null || fail "a wrong password opened the editor"
for _ in 1 2 3; do
  retype "$password" 150 64 "Кабачок"
  click_at "$password" 351 64
  editor=$(find_limbus_window 532x459 30) && break
done
[ -n "${editor:-}" ] || fail "the right password did not open the editor"
shoot limbus-editor
for _ in 1 2 3; do click_at "$editor" 144 20; done   # ">" three times
click_at "$editor" 240 20         # "Загрузить"
shoot limbus-loaded
for _ in 1 2 3; do
  retype "$editor" 408 65 "ЗОТ-2.0"  # the name box
  click_at "$editor" 472 20          # "Сохранить"
  [ "$(name_in_record)" = "ЗОТ-2.0" ] && break
done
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
shoot encyclopedia-3-after
[ "$(name_of encyclopedia-3-after)" != "$before" ] || fail "the game does not show the edited name"
close_encyclopedia
echo "reference end-to-end: passed"
