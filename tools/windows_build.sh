#!/usr/bin/env bash
# Builds the Windows program, its zip and its MSI into BUILD_DIR/windows with Debian's
# mingw-w64 and wixl, configured once in BUILD_DIR/mingw; `make windows` and the Wine
# tests in `make test` both run it. It writes nothing outside BUILD_DIR.
# Usage: tools/windows_build.sh BUILD_DIR APP_ICON [tests]
#   APP_ICON  the desktop build's tools/app_icon, which draws the program's icon
#   tests     the tests that run under Wine as well
# With SIGN_P12 and SIGN_PASS in the environment, the program and the MSI are signed
# (tools/windows_sign.sh).
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR APP_ICON}")
icon=$(realpath "${2:?usage: $0 BUILD_DIR APP_ICON}")
source=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "no mingw-w64 (x86_64-w64-mingw32-g++-posix): tools/deps.sh test (or windows) installs it" >&2
  exit 1
fi

# The build signs from its own folders: a certificate named from here must be found there.
[ -z "${SIGN_P12:-}" ] || export SIGN_P12=$(realpath "$SIGN_P12")
# make hands the variables of its command line down in MAKEFLAGS, where they would undo
# that path in the build's own make.
unset MAKEFLAGS MFLAGS
export PYTHONDONTWRITEBYTECODE=1
mkdir -p "$build/tmp"
export TMPDIR=$build/tmp
if [ ! -f "$build/mingw/CMakeCache.txt" ]; then
  cmake -S "$source" -B "$build/mingw" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/MinGW64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DPIYOPOKO_WINDOWS_DIR="$build/windows" -DPIYOPOKO_APP_ICON="$icon"
fi
targets=(all)
[ "${3:-}" = tests ] && targets+=(windows_tests)
cmake --build "$build/mingw" -j "${JOBS:-2}" --target "${targets[@]}"
