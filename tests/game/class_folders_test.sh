#!/bin/bash
# A class of the game lives in one folder: every method defined outside its class body is
# defined in a file of the folder whose header declares the class. Fails with every
# definition that stands in another folder, or when it finds no classes or no definitions.
set -u
game=${1:?usage: class_folders_test.sh GAME_FOLDER}

# The folders whose headers declare each class (a name may stand in more than one).
declare -A home=()
while IFS=: read -r header name; do
    folder=$(dirname "${header#"$game"/}")
    home[$name]="${home[$name]:-} $folder "
done < <(find "$game" -mindepth 2 -name '*.h' -print0 |
         xargs -0 grep -HoE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*(final[[:space:]]*)?[:{]' |
         sed -E 's/^([^:]*):[[:space:]]*(class|struct)[[:space:]]+([A-Za-z0-9_]+).*/\1:\3/')

if ((${#home[@]} == 0)); then
    echo "no classes declared under $game"
    exit 1
fi

faults=0
definitions=0
while IFS= read -r -d '' file; do
    relative=${file#"$game"/}
    folder=$(dirname "$relative")
    # A definition starts in the first column (bodies are indented) and names Class::method(.
    while IFS=: read -r line class; do
        [[ -z ${home[$class]+set} ]] && continue  # a class of the platform or the library
        definitions=$((definitions + 1))
        if [[ ${home[$class]} != *" $folder "* ]]; then
            echo "$relative:$line: a method of $class, which is declared in${home[$class]}"
            faults=$((faults + 1))
        fi
    done < <(grep -nE '^[A-Za-z_~][^=;]*\b[A-Za-z_][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' "$file" |
             grep -vE '^[0-9]+:(return|using|namespace|static_assert)\b' |
             sed -E 's/^([0-9]+):[^(]*\b([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(.*/\1:\2/')
done < <(find "$game" -mindepth 2 -name '*.cpp' -print0)

if ((definitions == 0)); then
    echo "no method definitions found under $game"
    exit 1
fi
echo "$definitions method definitions, $faults outside their class's folder"
((faults == 0))
