#!/usr/bin/env bash
# What Windows shows of the built piyopoko.exe beside its windows: the description that
# Task Manager lists it by, and its icon at every size Windows asks for at 100 %, 125 %,
# 150 % and 200 % and in Explorer's views, each the very picture tools/app_icon draws.
# Usage: tests/windows/resources_test.sh PROGRAM.exe APP_ICON
set -euo pipefail
exe=${1:?usage: $0 PROGRAM.exe APP_ICON} app_icon=${2:?usage: $0 PROGRAM.exe APP_ICON}
expected="16 20 24 32 40 48 64 256"
for tool in wrestool icotool compare python3; do
  command -v $tool >/dev/null || { echo "needs $tool (tools/deps.sh test)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The version's FileDescription, a UTF-16 string after its key, 32-bit aligned.
wrestool --extract --raw --type=version --name=1 --output="$work/version.res" "$exe"
description=$(python3 -c '
import sys
data = open(sys.argv[1], "rb").read()
key = "FileDescription\0".encode("utf-16-le")
start = data.index(key) + len(key)
start += -start % 4
end = start
while data[end:end + 2] != b"\0\0":
    end += 2
print(data[start:end].decode("utf-16-le"))' "$work/version.res")
if [ "$description" != ぴよぽこ ]; then
  echo "FAIL: Task Manager would list the program as \"$description\", not ぴよぽこ" >&2
  exit 1
fi

# The group icon the program's windows and shortcuts take, resource 1.
wrestool --extract --type=group_icon --name=1 --output="$work/program.ico" "$exe"
icotool --extract --output="$work" "$work/program.ico"
sizes=$(icotool --list "$work/program.ico" | sed 's/.*--width=\([0-9]*\).*/\1/' | sort -n | tr '\n' ' ')
if [ "${sizes% }" != "$expected" ]; then
  echo "FAIL: the icon has the sizes $sizes, not $expected" >&2
  exit 1
fi
failures=0
for size in $expected; do
  "$app_icon" "$size" "$work/drawn-$size.png"
  packed=$(ls "$work"/program_*_"${size}x${size}"x*.png)
  differing=$(compare -metric AE "$packed" "$work/drawn-$size.png" null: 2>&1 || true)
  if [ "$differing" != 0 ]; then
    echo "FAIL: at $size px, $differing pixels differ from the apple app_icon draws" >&2
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] && echo "described as $description; the icon holds the apple at $expected px"
exit $((failures > 0))
