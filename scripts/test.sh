#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests (also with clang's address,
# undefined-behaviour, float-to-integer and integer checks), starts a virtual display for
# the end-to-end tests, runs every test and a short run of every fuzz target. Prints the
# test runner's summary; exits non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/deps.sh || exit 1

echo "== build"
cmake -S . -B build >/dev/null && cmake --build build --parallel "$jobs" || exit 1
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
echo "== build with sanitizers (clang)"
cmake -S . -B build-sanitize "${clang[@]}" -DZORGANT_SANITIZE=ON -DZORGANT_GAME_FOLDER=OFF >/dev/null &&
  cmake --build build-sanitize --parallel "$jobs" || exit 1

echo "== build the fuzz targets (clang)"
cmake -S . -B build-fuzz "${clang[@]}" -DZORGANT_FUZZ=ON >/dev/null &&
  cmake --build build-fuzz --parallel "$jobs" --target fuzz_targets || exit 1

# A virtual display for the tests that start the real program.
. scripts/virtual_display.sh
start_virtual_display 1280x1024x24 90 99 || { echo "no virtual display could be started"; exit 1; }
trap 'kill $virtual_display_pid 2>/dev/null' EXIT
export ZORGANT_E2E_DISPLAY="$virtual_display"

fuzzed=0
# The battlefield gets the whole time, the readers of the two mission formats half of it
# each; the small readers of the reference files are quick to cover, half a minute at most.
seconds=${ZORGANT_FUZZ_SECONDS:-120}
short=$(( seconds < 30 ? seconds : 30 ))
for target in build-fuzz/tests/fuzz/*_fuzz; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  echo "== fuzzing $name"
  case "$name" in
    battlefield_fuzz) time=$seconds ;;
    mission_*_fuzz) time=$(( (seconds + 1) / 2 )) ;;
    *) time=$short ;;
  esac
  bash scripts/fuzz.sh "$name" "$time" 2>&1 | tail -n 6
  [ "${PIPESTATUS[0]}" -eq 0 ] || fuzzed=1
done

echo "== tests"
ctest --test-dir build --output-on-failure --parallel "$jobs"
plain=$?
echo "== tests with sanitizers"
# The sanitizer build has no game folder of its own: its tests read the plain build's. The
# long run (label longrun) measures the memory of a plain process; the plain tests ran it.
ZORGANT_GAME_DIR="$PWD/build/Зоргант" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --label-exclude 'e2e|longrun' --output-on-failure --parallel "$jobs"
sanitized=$?

if [ $plain -eq 0 ] && [ $sanitized -eq 0 ] && [ $fuzzed -eq 0 ]; then
  echo "== all tests passed"
  exit 0
fi
echo "== tests FAILED (plain build: $plain, sanitizer build: $sanitized, fuzzing: $fuzzed)"
exit 1
