#!/usr/bin/env bash
# Starts the game the way a desktop menu does, from the staged menu entry's Exec line,
# on the display it is given, and checks that its window carries the entry's
# StartupWMClass (how docks match the window to the entry) and the apple as its icon.
# Usage: with_private_xvfb menu_entry_starts_game.sh STAGE_DIR APP_ID
#   (tests/harness/with_private_xvfb: a private Xvfb of its own, as `make test` runs it)
set -euo pipefail
stage=$1 id=$2
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no DISPLAY: run it through with_private_xvfb"; exit 1; }
for tool in xdotool xprop convert; do
  command -v "$tool" >/dev/null || { echo "needs xdotool, x11-utils and ImageMagick; skipped"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

entry="$stage/share/applications/$id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "menu entry runs: $exec_line"
PATH="$stage/bin:$PATH" sh -c "exec $exec_line" 2>"$work/game.log" &
pids+=($!)

window=""
for _ in $(seq 600); do
  window=$(xdotool search --classname "^$wm_class\$" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "FAIL: no window of class $wm_class came up on $DISPLAY"
  cat "$work/game.log"
  exit 1
fi

failed=0
class=$(xprop -id "$window" WM_CLASS)
echo "$class"
[ "$class" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] || { echo "FAIL: window class is not $wm_class"; failed=1; }
# The title is the entry's Japanese name, both where window managers of today read it
# (_NET_WM_NAME) and where older ones and many tools do (WM_NAME, compound text).
title=$(sed -n 's/^Name\[ja\]=//p' "$entry")
for property in _NET_WM_NAME WM_NAME; do
  shown=$(LC_ALL=C.UTF-8 xprop -id "$window" "$property" | sed 's/^[^"]*"\(.*\)"$/\1/')
  [ "$shown" = "$title" ] || { echo "FAIL: $property reads '$shown', not '$title'"; failed=1; }
done
# The window icon is the apple itself: the very pixels of the installed 32 x 32 icon,
# as 0xAARRGGBB numbers after the width and height.
argb() { od -An -tu1 -v | tr -s ' \n' '\n\n' | grep . | paste - - - - | awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'; }
window_icon=$(xprop -id "$window" -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON | sed 's/.*=//' | tr -d ' ' | tr ',' '\n')
apple=$(convert "$stage/share/icons/hicolor/32x32/apps/$id.png" -depth 8 RGBA:- | argb)
if [ "$window_icon" != "$(printf '32\n32\n%s' "$apple")" ]; then
  echo "FAIL: the window icon is not the installed 32 x 32 apple; it starts: $(echo $window_icon | head -c 80)"
  failed=1
fi
exit $failed
