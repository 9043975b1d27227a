# Sourced: start_virtual_display SIZE FIRST LAST starts Xvfb with a screen of SIZE
# (WxHxDEPTH) on the first display number from FIRST to LAST that it can hold, and sets
# virtual_display (":N") and virtual_display_pid. Two test runs on one machine may reach
# for the same number at once: the server that wrote the lock file holds it, the other
# ends, and the next number is tried. Returns 1 when no number could be held.
start_virtual_display() {
  local size=$1 number lock
  virtual_display="" virtual_display_pid=""
  for number in $(seq "$2" "$3"); do
    lock="/tmp/.X$number-lock"
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "$lock" ] && continue
    # Without -noreset the server starts afresh when its last client leaves and drops a
    # client that connects meanwhile.
    Xvfb ":$number" -screen 0 "$size" -nolisten tcp -noreset >/dev/null 2>&1 &
    virtual_display_pid=$!
    for _ in $(seq 200); do
      kill -0 "$virtual_display_pid" 2>/dev/null || break
      if [ "$(tr -d ' \n' 2>/dev/null < "$lock")" = "$virtual_display_pid" ] &&
         xdpyinfo -display ":$number" >/dev/null 2>&1; then
        virtual_display=":$number"
        return 0
      fi
      sleep 0.05
    done
    kill "$virtual_display_pid" 2>/dev/null || true
    wait "$virtual_display_pid" 2>/dev/null || true
    virtual_display_pid=""
  done
  return 1
}
