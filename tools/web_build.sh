#!/usr/bin/env bash
# Builds the web page into BUILD_DIR/web with Debian's Emscripten, configured once in
# BUILD_DIR/wasm; `make web` and the page's tests in `make test` both run it. It needs no
# network and writes nothing outside BUILD_DIR: Emscripten gets its own writable view of
# its system library cache (symbolic links, plus what it builds there), and the compilers
# a temporary folder in the build folder.
# Usage: tools/web_build.sh BUILD_DIR APP_ICON
#   APP_ICON  the desktop build's tools/app_icon, which draws the page's icons
# Exits with 77 (skipped) when Emscripten is missing on a system that is not Debian; on
# Debian, tools/deps.sh installs it, so it missing there is a failure.
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR APP_ICON}")
icon=$(realpath "${2:?usage: $0 BUILD_DIR APP_ICON}")
source=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v emcmake >/dev/null || ! command -v em-config >/dev/null; then
  if command -v dpkg-query >/dev/null; then
    echo "no Emscripten: tools/deps.sh test (or web) installs it" >&2
    exit 1
  fi
  echo "no Emscripten (emcmake, em-config): the page is not built; skipped" >&2
  exit 77
fi

export PYTHONDONTWRITEBYTECODE=1
if [ ! -d "$build/emcache" ]; then
  rm -rf "$build/emcache.new"
  cp -as "$(em-config CACHE)" "$build/emcache.new"
  rm -f "$build/emcache.new/cache.lock"  # the lock taken on the copy, not through a link
  touch "$build/emcache.new/cache.lock"
  mv "$build/emcache.new" "$build/emcache"
fi

mkdir -p "$build/tmp"
export TMPDIR=$build/tmp EMCC_TEMP_DIR=$build/tmp NODE_PATH=/usr/share/nodejs EM_CACHE=$build/emcache EM_FROZEN_CACHE=
if [ ! -f "$build/wasm/CMakeCache.txt" ]; then
  emcmake cmake -S "$source" -B "$build/wasm" -DPIYOPOKO_WEB_DIR="$build/web" -DPIYOPOKO_APP_ICON="$icon"
fi
cmake --build "$build/wasm" -j "${JOBS:-2}"
