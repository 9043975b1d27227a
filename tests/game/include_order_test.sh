#!/bin/bash
# The folders of game/ include one another one way only: a file includes headers of its
# own folder and of folders below it, never of a folder above. Fails with every include
# that runs upward, or that names a folder the order does not know.
set -u
game=${1:?usage: include_order_test.sh GAME_FOLDER}

# Lower first; folders of one level do not include one another. The battle's rules are
# layered the same way: state, render, combat, economy, and games on top of them.
declare -A level=(
    [state]=0 [program]=0
    [render]=1
    [combat]=2
    [economy]=3
    [frontend]=4
    [games]=5
    [shell]=6
)

# Includes that still run upward, each with the reason it stands.
# The battle screen's frame holds the assistant and the feedback, which in turn give
# their inputs through its handlers.
allowed=(
    "games/form3.h -> shell/assistant.h"
    "games/form3.h -> shell/feedback.h"
)

faults=0
files=0
while IFS= read -r -d '' file; do
    files=$((files + 1))
    relative=${file#"$game"/}
    from=${relative%%/*}
    if [[ -z ${level[$from]+set} ]]; then
        echo "$relative: the folder $from has no place in the include order"
        faults=$((faults + 1))
        continue
    fi
    while IFS=: read -r line target; do
        resolved=$(realpath -m --relative-to="$game" "$(dirname "$file")/$target")
        [[ $resolved == ../* || $resolved != */* ]] && continue  # outside game/ or generated
        to=${resolved%%/*}
        [[ $to == "$from" ]] && continue
        for exception in "${allowed[@]}"; do
            [[ $exception == "$relative -> $resolved" ]] && continue 2
        done
        if [[ -z ${level[$to]+set} ]]; then
            echo "$relative:$line: includes $resolved, whose folder has no place in the include order"
            faults=$((faults + 1))
        elif ((level[$to] >= level[$from])); then
            echo "$relative:$line: $from includes $resolved, which is not below it"
            faults=$((faults + 1))
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
             sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
done < <(find "$game" -mindepth 2 -name '*.h' -print0 -o -mindepth 2 -name '*.cpp' -print0)

if ((files == 0)); then
    echo "no sources under $game"
    exit 1
fi
echo "$files files, $faults upward includes"
((faults == 0))
