#!/usr/bin/env bash
# Runs a Windows program under Wine in the build folder's own prefix, at a given screen
# density: the Wine tests in `make test` start everything through it. The prefix is made
# on first use (BUILD_DIR/wine/prefix, about 10 s); Wine's home, caches and menus stay
# under BUILD_DIR/wine, so nothing is written in the user's home. With no DISPLAY set it
# runs the program on a private Xvfb of its own, with openbox.
# Usage: tools/wine_run.sh BUILD_DIR DPI PROGRAM.exe [ARGUMENT...]
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR DPI PROGRAM [ARGUMENT...]}")
dpi=${2:?usage: $0 BUILD_DIR DPI PROGRAM [ARGUMENT...]}
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# shellcheck source=wine_env.sh
. "$source_dir/tools/wine_env.sh"
wine_env "$build"

if [ -z "${DISPLAY:-}" ]; then
  # shellcheck source=private_xvfb.sh
  . "$source_dir/tools/private_xvfb.sh"
  xvfb_dir=$(mktemp -d "$wine_dir/tmp/xvfb.XXXXXX")
  # Set before anything starts, so that a start that fails leaves nothing behind.
  trap 'kill ${openbox_pid:-} ${xvfb_pid:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$xvfb_dir"' EXIT
  start_private_xvfb "$xvfb_dir"
  # Wine waits for a window manager to take a window it hides: without one, two seconds.
  openbox --sm-disable >/dev/null 2>&1 &
  openbox_pid=$!
  # Openbox names itself before it takes windows in; a window shown in between is never
  # framed, and the frame's late moves race the tests' own. The harness's tool waits for
  # it to frame one of its own.
  "$build/tests/harness/wait_for_window_manager"
fi

# One maker of the prefix at a time; the others wait for it.
exec 9>"$wine_dir/prefix.lock"
flock 9
# A Wine session lingers a few seconds after its last program, bound to the display it
# started on, which may be gone now: a program started in it would lose its display.
# Each run starts a session of its own.
wineserver -k 2>/dev/null || true
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "making the Wine prefix in $WINEPREFIX" >&2
  wine wineboot --init >/dev/null 2>&1 || true
  wineserver --wait
fi
# The density Windows reports, as the display settings would set it; the file beside the
# prefix says which was set last.
if [ "$(cat "$wine_dir/dpi" 2>/dev/null || true)" != "$dpi" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  echo "$dpi" >"$wine_dir/dpi"
fi
flock -u 9
exec 9>&-

if [ -n "${xvfb_pid:-}" ]; then
  # The program cannot replace this shell: the private Xvfb must go after it.
  status=0
  wine "$@" || status=$?
  exit $status
fi
exec wine "$@"
