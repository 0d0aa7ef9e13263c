#!/usr/bin/env bash
# What the program touches, watched with strace on the display it is given from start to
# a session's end (SIGTERM): it may open only its libraries and their locale data, fonts,
# the font configuration and cache, and only for reading, but for its one-board lock (an
# empty file in the runtime folder, per display); it may connect only to the display, and
# start no other program. Exit 77 (skipped) when strace cannot trace here.
#
#     BUILD_DIR/tests/harness/with_private_xvfb tools/strace_check.sh PROGRAM
#     (on a private Xvfb of its own, as `make test` runs it)
set -euo pipefail
program=$1
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run it through with_private_xvfb"; exit 1; }
command -v strace >/dev/null && command -v xdotool >/dev/null || exit 77
strace -qq -o /dev/null true 2>/dev/null || { echo "strace cannot trace here (ptrace not permitted)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A runtime folder of the check's own, so that the lock's name is known.
mkdir "$work/runtime"
lock="$work/runtime/io.github.piyopoko.piyopoko@$DISPLAY.lock"

# LeakSanitizer cannot run under ptrace: in a sanitizer build it would fail the exit.
XDG_RUNTIME_DIR=$work/runtime ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -e trace=open,openat,openat2,creat,mkdir,mkdirat,unlink,unlinkat,rename,renameat,renameat2,truncate,socket,connect,execve,execveat \
  -o "$work/trace" "$program" 2>"$work/stderr" &
tracer=$!
# The program's pid, from its own execve in the trace: strace forks short-lived
# children of its own before it starts the program.
pid=""
for _ in $(seq 300); do
  pid=$(grep -m1 -E '^[0-9]+ +execve\(.* = 0$' "$work/trace" 2>/dev/null | awk '{print $1}' || true)
  [ -n "$pid" ] && break
  sleep 0.1
done
timeout 90 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || {
  echo "the program's window never came up:"
  cat "$work/stderr"
  exit 1
}
kill -TERM "$pid"
# How it ends is not this check's business, only what it touched on the way.
wait "$tracer" || true

# What a library reads for itself, fonts and their configuration and cache: nothing else.
allowed='"/proc/self/|\.so(\.[0-9]+)*"|"/etc/ld\.so\.cache"|/gconv/|"/usr/lib/locale/|"/usr/share/locale/|"/usr/share/X11/locale/'
allowed+='|"/usr/share/fonts|"/usr/local/share/fonts|"/etc/fonts/|"/usr/share/fontconfig|"/var/cache/fontconfig'
allowed+="|\"$HOME/\\.(fonts|local/share/fonts|config/fontconfig|cache/fontconfig|fonts\\.conf)"
opened=$(grep -E 'open(at2?)?\(|creat\(' "$work/trace" | grep -v ' = -1 ' | grep -vF "\"$lock\"" || true)
failures=$(grep -vE "$allowed" <<<"$opened" | sed 's/^/  opens: /' || true)
failures+=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(' <<<"$opened" | sed 's/^/  writes: /' || true)
failures+=$(grep -E '(mkdir|unlink|rename|truncate)[a-z0-9]*\(' "$work/trace" | grep -v ' = -1 ' | sed 's/^/  changes: /' || true)
failures+=$(grep -E 'connect\(' "$work/trace" | grep -v "/tmp/.X11-unix/X${DISPLAY#:}\"" | sed 's/^/  connects: /' || true)
failures+=$(grep -E 'execve(at)?\(' "$work/trace" | tail -n +2 | sed 's/^/  starts: /' || true)

if [ -n "$failures" ]; then
  echo "the program touches what it should not:"
  echo "$failures"
  exit 1
fi
echo "strace: $(wc -l <<<"$opened") files opened, all libraries, locale data, fonts and font configuration, none written but the lock;" \
  "$(grep -c 'connect(' "$work/trace") connections, all to the display"
