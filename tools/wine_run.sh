#!/usr/bin/env bash
# Runs a Windows program under Wine in the build folder's own prefix, at a given screen
# density: the Wine tests in `make test` start everything through it. The prefix is made
# on first use (BUILD_DIR/wine/prefix, about 10 s); Wine's home, caches and menus stay
# under BUILD_DIR/wine, so nothing is written in the user's home. With no DISPLAY set it
# runs itself again on a private Xvfb of its own, with openbox, through the harness's tool.
# Usage: tools/wine_run.sh BUILD_DIR DPI PROGRAM.exe [ARGUMENT...]
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR DPI PROGRAM [ARGUMENT...]}")
dpi=${2:?usage: $0 BUILD_DIR DPI PROGRAM [ARGUMENT...]}
if [ -z "${DISPLAY:-}" ]; then
  # Wine waits for a window manager to take a window it hides: without one, two seconds.
  # Openbox names itself before it takes windows in; a window shown in between is never
  # framed, and the frame's late moves race the tests' own. So the tool starts the script
  # only once openbox frames a window of the tool's own; it stops both after it.
  exec "$build/tests/harness/with_private_xvfb" --window-manager "$0" "$@"
fi
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# shellcheck source=wine_env.sh
. "$source_dir/tools/wine_env.sh"
wine_env "$build"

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

exec wine "$@"
