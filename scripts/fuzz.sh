#!/usr/bin/env bash
# Runs one fuzz target of build-fuzz (clang's libFuzzer under the address and
# undefined-behaviour checks) from its seeds, with its dictionary.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# e.g. the long run of the battlefield in eight jobs sharing one corpus:
#   scripts/fuzz.sh battlefield_fuzz 86400 -jobs=8 -workers=8 -runs=1250000 -reload=1
# The seeds are made from the plain build (tests/fuzz/seeds.sh); the corpus the run grows
# is kept in build-fuzz/corpus/TARGET, findings go to build-fuzz/findings/. Prints
# libFuzzer's final figures; the exit code is libFuzzer's (0: nothing found).
set -uo pipefail
cd "$(dirname "$0")/.."
target=$1 seconds=$2
shift 2
name=${target%_fuzz}
# Absolute paths: a target may work in a folder of its own.
root=$PWD
corpus=$root/build-fuzz/corpus/$name
mkdir -p "$corpus" "$root/build-fuzz/findings"
bash tests/fuzz/seeds.sh "$name" build/Зоргант build/zorgant-sim build/tools/mapc/zorgant-mapc "$corpus" || exit 1
dict=()
[ -f "tests/fuzz/$name.dict" ] && dict=(-dict="$root/tests/fuzz/$name.dict")
# A battlefield is a map or saved game with its full mined amounts, a mission a little
# less or more, a replay such an image in base64 and its lines; the other readers read
# small records and texts.
case "$name" in
  battlefield) max_len=160000 ;;
  mission_a) max_len=110000 ;;
  mission_b) max_len=140000 ;;
  replay) max_len=220000 ;;
  *) max_len=8192 ;;
esac
# Runs in the fuzz build's folder: with -jobs=N libFuzzer leaves each job's log there
# (fuzz-0.log, ...).
cd "$root/build-fuzz"
ASAN_OPTIONS=detect_leaks=0 "$root/build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" \
  -reload=0 -print_final_stats=1 -artifact_prefix="$root/build-fuzz/findings/" "${dict[@]}" "$@" "$corpus"
