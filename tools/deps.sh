#!/usr/bin/env bash
# Installs the Debian packages that `make run`, `make test`, `make bench`, `make web` or `make windows` needs, when some are missing.
# Quick when everything is in place: it only asks dpkg.
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev)
# Every desktop build draws the menu's icons with tools/app_icon, which writes PNG through
# libpng, and configures the tests and benchmarks beside the program, which look for
# their libraries and for Python (the include check, the figures page) even when only
# the program is wanted.
build_pkgs+=(libpng-dev googletest libgtest-dev libbenchmark-dev python3)
# The windows ask for Japanese fonts by name; these are the substitutes we map them to.
font_pkgs=(fonts-ipafont-gothic fonts-motoya-l-maruberi)
# The end-to-end test that plays the real program under Xvfb, strace for the test of what
# the program opens and connects to, and valgrind for the test that counts a drag's
# instructions under callgrind.
test_pkgs=(xvfb openbox xdotool imagemagick x11-utils strace valgrind)
# Validators of the menu entry, the metainfo and the Debian package, and dpkg-shlibdeps,
# which CPack asks for the package's library dependencies.
test_pkgs+=(desktop-file-utils appstream lintian dpkg-dev)
# The web page: Debian's Emscripten and the Node it runs on, fonttools and brotli to cut
# the fonts down to woff2, and Chromium, in which the page's checks run it.
web_pkgs=(emscripten nodejs fonttools python3-brotli chromium)
# The same checks in the other two engines a child's browser may have: Firefox, driven
# through its own remote protocol, and WebKit, the engine of every browser on an iPad,
# as WebKitGTK's MiniBrowser driven by its WebDriver.
engine_pkgs=(firefox-esr webkit2gtk-driver)
test_pkgs+=("${web_pkgs[@]}" "${engine_pkgs[@]}")
# The Windows program: mingw-w64 builds it, fonttools cuts its fonts down; the tests run
# it and the layer's tests under Wine (64-bit; `wine` brings the wine and wineserver
# commands, which wine64 only recommends), on Xvfb with openbox and xdotool as above.
windows_pkgs=(g++-mingw-w64-x86-64-posix fonttools)
# Its icon is packed by icoutils' icotool; wixl builds the MSI that a school deploys, and
# msitools' msibuild gives it the Japanese code page that wixl leaves unset; osslsigncode
# signs the program and the MSI when a certificate is given.
windows_pkgs+=(icoutils wixl msitools osslsigncode)
test_pkgs+=("${windows_pkgs[@]}" wine wine64)
# A throwaway certificate for the test that signs the program and the MSI.
test_pkgs+=(openssl)

case "${1:-}" in
  run)  wanted=("${build_pkgs[@]}" "${font_pkgs[@]}") ;;
  test|bench) wanted=("${build_pkgs[@]}" "${font_pkgs[@]}" "${test_pkgs[@]}") ;;
  web)  wanted=("${build_pkgs[@]}" "${font_pkgs[@]}" "${web_pkgs[@]}") ;;
  windows) wanted=("${build_pkgs[@]}" "${font_pkgs[@]}" "${windows_pkgs[@]}") ;;
  *)    echo "usage: $0 run|test|bench|web|windows" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "Not a Debian system: make sure these (or your system's equivalents) are installed: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them as root, then run make again:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
