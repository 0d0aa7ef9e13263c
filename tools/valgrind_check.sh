#!/usr/bin/env bash
# Memcheck over the whole program: a headless game from start to end, then the real
# program on a private Xvfb display, played with xdotool and ended as a session ends
# (SIGTERM). Fails on any memcheck error or definite leak.
#
#     tools/valgrind_check.sh [BUILD_DIR]     (make valgrind)
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target headless_game piyopoko

source "$(dirname "$0")/private_xvfb.sh"
logs=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$logs"
}
trap cleanup EXIT

memcheck=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --show-leak-kinds=definite
          --errors-for-leak-kinds=definite)
verdict() {  # name, status, log
  grep -E "ERROR SUMMARY|definitely lost|in use at exit" "$3" | sed "s/^==[0-9]*== */  $1: /"
  if [ "$2" -ne 0 ]; then
    cat "$3" >&2
    echo "valgrind: $1 failed (status $2)" >&2
    exit 1
  fi
}

status=0
"${memcheck[@]}" --log-file="$logs/headless.log" "$build/tests/reliability/headless_game" || status=$?
verdict "headless game" "$status" "$logs/headless.log"

start_private_xvfb "$logs"

"${memcheck[@]}" --log-file="$logs/x11.log" "$build/piyopoko" &
program=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid "$program" | head -1)
# The plus sign into its box, then a digit into the plus sign's box: the maroon window.
xdotool mousemove --sync --window "$window" 432 208 mousedown 1 mousemove --window "$window" 300 150 \
  mousemove --window "$window" 146 116 mouseup 1
xdotool mousemove --sync --window "$window" 32 208 mousedown 1 mousemove --window "$window" 100 150 \
  mousemove --window "$window" 146 116 mouseup 1
# Memcheck runs the program some fifty times slower: wait for the maroon window itself.
if ! timeout 120 xdotool search --sync --onlyvisible --name '^Form3$' >/dev/null; then
  echo "valgrind: the wrong-tile window never came up under memcheck" >&2
  exit 1
fi
kill -TERM "$program"
status=0
wait "$program" || status=$?
verdict "program under Xvfb" "$status" "$logs/x11.log"
echo "valgrind: no error, no definite leak"
