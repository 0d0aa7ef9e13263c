# Sourced by the scripts that run the program on an X server of their own.
#
#     start_private_xvfb WORK_DIR    sets DISPLAY and xvfb_pid; the caller kills xvfb_pid
#
# Xvfb picks a free display itself and writes its number once it is ready. Without
# -noreset it resets whenever its last client leaves, and a program that connects
# just then finds no display. The C++ tests, tools and benchmarks start theirs the same
# way through tests/harness/private_xvfb.h; change the two together.
start_private_xvfb() {
  local work=$1
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -1 "$work/display")"
}
