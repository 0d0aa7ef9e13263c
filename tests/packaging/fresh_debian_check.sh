#!/usr/bin/env bash
# By hand, before a release (make test does not run it: it needs root, the network
# and a few minutes): makes a minimal Debian 12 system with debootstrap, installs the
# package there with apt (Depends only, no Recommends), starts the game from its menu
# entry with `gio launch` on a private Xvfb display, and keeps a screenshot.
# Usage: sudo fresh_debian_check.sh PACKAGE.deb [SYSTEM_DIR]
set -euo pipefail
deb=$(realpath "$1")
root=${2:-$(mktemp -d)/bookworm}
id=io.github.piyopoko.piyopoko
for tool in debootstrap Xvfb xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "needs $tool (debootstrap, xvfb, xdotool, x11-utils, imagemagick)"; exit 2; }
done

work=$(mktemp -d)
xvfb="" game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  mountpoint -q "$root/tmp/.X11-unix" && umount "$root/tmp/.X11-unix"
  mountpoint -q "$root/proc" && umount "$root/proc"
  rm -rf "$work"
}
trap cleanup EXIT

[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" >"$work/debootstrap.log"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
chroot "$root" /bin/sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends /tmp/$(basename "$deb")"
chroot "$root" /bin/sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends libglib2.0-bin >/dev/null"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

chroot "$root" /usr/bin/env DISPLAY="$DISPLAY" HOME=/root gio launch "/usr/share/applications/$id.desktop"
window=""
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --classname "^$id\$" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the menu entry started no board window"; exit 1; }
game=$(xprop -id "$window" _NET_WM_PID | sed 's/.*= //')
xprop -id "$window" WM_CLASS WM_NAME
sleep 1
import -window root fresh-debian-board.png
echo "the board came up from the menu entry; screenshot: fresh-debian-board.png"
