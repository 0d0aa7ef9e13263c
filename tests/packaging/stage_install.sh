#!/usr/bin/env bash
# Installs the build into a fresh staging prefix, as `make install` would.
# Usage: stage_install.sh BUILD_DIR STAGE_DIR
set -euo pipefail
rm -rf "$2"
cmake --install "$1" --prefix "$2" >/dev/null
