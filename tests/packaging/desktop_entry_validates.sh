#!/bin/sh
# The menu entry passes desktop-file-validate with no error and no warning. One line is
# let through: SingleMainWindow is a key of the entry format's version 1.5, which
# Debian 12's validator (of version 1.4) reads as an unknown extension.
set -u
entry=${1:?usage: $0 DESKTOP_FILE}
report=$(desktop-file-validate "$entry" 2>&1)
left=$(printf '%s\n' "$report" | grep -v 'contains key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"' | grep -E 'error:|warning:')
if [ -n "$left" ]; then
  printf '%s\n' "$left"
  exit 1
fi
grep -qx 'SingleMainWindow=true' "$entry" || { echo "$entry: no SingleMainWindow=true"; exit 1; }
