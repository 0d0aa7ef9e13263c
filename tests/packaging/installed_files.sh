#!/usr/bin/env bash
# Checks a staged install: exactly the expected files, each icon as large as its
# theme folder says, and a menu entry whose program, icon and window class exist.
# Usage: installed_files.sh STAGE_DIR EXPECTED_LIST APP_ID
set -euo pipefail
stage=$1 expected=$2 id=$3
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

if ! diff -u <(grep -v '^#' "$expected") <(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); then
  fail "the installed files differ from $expected (- expected, + installed)"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for icon in "$stage"/share/icons/hicolor/*/apps/"$id".png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$icon")
  size="$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 ))x$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))"
  [ "$size" = "$folder" ] || fail "icon in $folder is $size"
done

entry="$stage/share/applications/$id.desktop"
key() { sed -n "s/^$1=//p" "$entry"; }
[ -x "$stage/bin/$(key Exec | cut -d' ' -f1)" ] || fail "Exec=$(key Exec) is not an installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon), not the desktop id $id"
[ "$(key StartupWMClass)" = "$id" ] || fail "StartupWMClass=$(key StartupWMClass), not the desktop id $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$stage/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"
exit $failed
