#!/usr/bin/env bash
# Prints the size of each file of the built page, as stored and as gzip -9 sends it, and
# the page's total; the fonts' licences, which the page only links to, are left out.
# Usage: tools/web_size.sh BUILT_PAGE_DIR
set -euo pipefail
cd "${1:?usage: $0 BUILT_PAGE_DIR}"
raw_total=0 gzip_total=0
printf '%-32s %9s %9s\n' file bytes gzip
while read -r file; do
  raw=$(stat -c %s "$file")
  packed=$(gzip -9c "$file" | wc -c)
  raw_total=$((raw_total + raw)) gzip_total=$((gzip_total + packed))
  printf '%-32s %9d %9d\n' "$file" "$raw" "$packed"
done < <(find . -type f -not -path './licences/*' -printf '%P\n' | sort)
printf '%-32s %9d %9d\n' "the page" "$raw_total" "$gzip_total"
