#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests (also with the address and
# undefined-behaviour sanitizers), starts a virtual display for the end-to-end tests and
# runs every test. Prints the test runner's summary; exits non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/deps.sh || exit 1

echo "== build"
cmake -S . -B build >/dev/null && cmake --build build --parallel "$jobs" || exit 1
echo "== build with sanitizers"
cmake -S . -B build-sanitize -DZORGANT_SANITIZE=ON -DZORGANT_GAME_FOLDER=OFF >/dev/null &&
  cmake --build build-sanitize --parallel "$jobs" || exit 1

echo "== build the fuzz targets (clang)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZORGANT_FUZZ=ON >/dev/null &&
  cmake --build build-fuzz --parallel "$jobs" --target battlefield_fuzz mission_a_fuzz mission_b_fuzz \
    enc_record_fuzz sound_handoff_fuzz help_fuzz || exit 1

# A virtual display for the tests that start the real program.
display=""
for n in $(seq 90 99); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export ZORGANT_E2E_DISPLAY="$display"

# Each reader of outside files is fuzzed from the files the build made; the missions'
# readers get half the time each.
fuzzed=0
fuzz() {
  local name=$1 seconds=$2 max_len=$3
  shift 3
  local corpus
  corpus=$(mktemp -d)
  cp "$@" "$corpus"/
  ASAN_OPTIONS=detect_leaks=0 "build-fuzz/tests/fuzz/$name" -max_total_time="$seconds" \
    -max_len="$max_len" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
  [ "${PIPESTATUS[0]}" -eq 0 ] || fuzzed=1
  rm -rf "$corpus"
}
seconds=${ZORGANT_FUZZ_SECONDS:-120}
echo "== fuzzing the battlefield reader"
fuzz battlefield_fuzz "$seconds" 160000 build/Зоргант/*.map
echo "== fuzzing the readers of the missions"
fuzz mission_a_fuzz $(( (seconds + 1) / 2 )) 110000 build/Зоргант/Miss[1-5].mis
fuzz mission_b_fuzz $(( (seconds + 1) / 2 )) 140000 build/Зоргант/Miss6.mis

# The small readers of the reference files get a short run each.
short=$(( seconds < 30 ? seconds : 30 ))
handoff=$(mktemp)
printf '\001\000\250\375' > "$handoff"
echo "== fuzzing the enc_record reader"
fuzz enc_record_fuzz "$short" 8192 build/Зоргант/*.enc
echo "== fuzzing the sound_handoff reader"
fuzz sound_handoff_fuzz "$short" 8192 "$handoff"
echo "== fuzzing the help reader"
fuzz help_fuzz "$short" 8192 build/Зоргант/HELP.txt
rm -f "$handoff"

echo "== tests"
ctest --test-dir build --output-on-failure --parallel "$jobs"
plain=$?
echo "== tests with sanitizers"
# The sanitizer build has no game folder of its own: its tests read the plain build's.
ZORGANT_GAME_DIR="$PWD/build/Зоргант" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --label-exclude e2e --output-on-failure --parallel "$jobs"
sanitized=$?

if [ $plain -eq 0 ] && [ $sanitized -eq 0 ] && [ $fuzzed -eq 0 ]; then
  echo "== all tests passed"
  exit 0
fi
echo "== tests FAILED (plain build: $plain, sanitizer build: $sanitized, fuzzing: $fuzzed)"
exit 1
