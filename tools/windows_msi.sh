#!/usr/bin/env bash
# Builds the MSI from windows/piyopoko.wxs with Debian's wixl: the program, its licence
# texts and a Start-menu shortcut, installed per machine. The Windows build runs it, and
# the upgrade test once more with a higher version around the same program.
# Usage: tools/windows_msi.sh OUT.msi VERSION PROGRAM.exe ICON.ico LICENCE_DIR PUBLISHER
set -euo pipefail
usage="usage: $0 OUT.msi VERSION PROGRAM.exe ICON.ico LICENCE_DIR PUBLISHER"
[ $# -eq 6 ] || { echo "$usage" >&2; exit 2; }
out=$(realpath "$1") version=$2 exe=$3 icon=$4 licences=$5 publisher=$6
source_dir=$(cd "$(dirname "$0")/.." && pwd)

for tool in wixl msibuild msiinfo; do
  command -v $tool >/dev/null || { echo "no $tool: tools/deps.sh windows (or test) installs it" >&2; exit 1; }
done

# wixl finds sources only by paths relative to where it runs: everything is staged.
stage=$(mktemp -d "${TMPDIR:-/tmp}/msi.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cp "$exe" "$stage/piyopoko.exe"
cp "$icon" "$stage/piyopoko.ico"
cp -r "$licences" "$stage/licences"

# The licence texts as one component, a File each, from whatever the build copied into
# LICENCE_DIR, so that a new text needs no change here.
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<Include><Component Id="Licences" Guid="*" Win64="yes">'
  key=' KeyPath="yes"'
  for text in "$stage"/licences/*; do
    name=$(basename "$text")
    id=licence_$(printf '%s' "$name" | tr -c 'A-Za-z0-9_.' _)
    echo "  <File Id=\"$id\" Name=\"$name\" Source=\"licences/$name\"$key/>"
    key=
  done
  echo '</Component></Include>'
} >"$stage/licences.wxi"

# What Apps & features and the Start menu show, in Japanese.
title=ぴよぽこ
comment=りんごとすうじのカードでたしざんのれんしゅう

# wixl takes no text past ASCII on its command line, but does in a file.
cat >"$stage/texts.wxi" <<TEXTS
<?xml version="1.0" encoding="utf-8"?>
<Include><?define Title = "$title"?><?define Comment = "$comment"?></Include>
TEXTS

cd "$stage"
wixl --arch x64 --output "$out" -I "$stage" -D Version="$version" -D Publisher="$publisher" \
  "$source_dir/windows/piyopoko.wxs" 2> >(grep -v unimplemented >&2)

# wixl leaves the tables in code page 0, where every character past ASCII is dropped:
# msitools' msibuild sets the Japanese one, then writes the Japanese texts again.
printf '\r\n\r\n932\t_ForceCodepage\r\n' >_ForceCodepage.idt
msibuild "$out" -i _ForceCodepage.idt
msibuild "$out" -q "UPDATE \`Property\` SET \`Value\` = '$title' WHERE \`Property\` = 'ProductName'"
# A file name takes a short name before the long one.
msibuild "$out" -q "UPDATE \`Shortcut\` SET \`Name\` = 'piyopoko|$title', \`Description\` = '$comment'"
# A rebuild of the same version replaces the one installed, rather than sitting beside
# it: the range of versions it replaces takes in its own (attribute 512, which wixl
# cannot write; the attributes are part of the row's key, so the row is written anew).
upgrade_code=$(msiinfo export "$out" Property | sed -n 's/^UpgradeCode\t\(.*\)\r$/\1/p')
msibuild "$out" -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'"
msibuild "$out" -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`)
  VALUES ('$upgrade_code', '$version', 513, 'WIX_UPGRADE_DETECTED')"
