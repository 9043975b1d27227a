#!/usr/bin/env bash
# The display stays reachable while a test runs: short clients in a row (the tests' own
# xdotool and import calls, a program starting as one of them ends) each connect, also
# when the X server was started without -noreset and would start afresh whenever its
# last client leaves.
. "$(dirname "$0")/lib.sh"
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 || fail "a client could not connect just after another left"
done
echo "display end-to-end: passed"
