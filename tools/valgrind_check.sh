#!/usr/bin/env bash
# Memcheck over the whole program: a headless game from start to end, then the real
# program on a private Xvfb display, played through a wrong drop by play_wrong_drop
# (which takes the board's places from the game's geometry) and ended as a session ends
# (SIGTERM). Fails on any memcheck error or definite leak.
#
#     tools/valgrind_check.sh [BUILD_DIR]     (make valgrind)
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target headless_game piyopoko play_wrong_drop

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

memcheck=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --show-leak-kinds=definite
          --errors-for-leak-kinds=definite)
verdict() {  # name, status, log
  { grep -E "ERROR SUMMARY|definitely lost|in use at exit" "$3" 2>/dev/null || true; } | sed "s/^==[0-9]*== */  $1: /"
  if [ "$2" -ne 0 ]; then
    cat "$3" >&2 2>/dev/null || true
    echo "valgrind: $1 failed (status $2)" >&2
    exit 1
  fi
}

status=0
"${memcheck[@]}" --log-file="$logs/headless.log" "$build/tests/reliability/headless_game" || status=$?
verdict "headless game" "$status" "$logs/headless.log"

# Its status is the program's, or 3 when the maroon window never came up.
status=0
"$build/tests/e2e/play_wrong_drop" "${memcheck[@]}" --log-file="$logs/x11.log" "$build/piyopoko" || status=$?
verdict "program under Xvfb" "$status" "$logs/x11.log"
echo "valgrind: no error, no definite leak"
