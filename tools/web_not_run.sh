#!/bin/sh
# Lists the web cases that an engine's automation cannot send, as the checks skipped them
# in the last ctest run, so that none goes unsaid: "CHECK.ENGINE: case # SKIP why".
# Usage: tools/web_not_run.sh BUILD_DIR
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Testing: / { check = $3 }
  /^ok [0-9]+ - .* # SKIP / && check ~ /^web\./ { sub(/^ok [0-9]+ - /, ""); skipped[++n] = check ": " $0 }
  END {
    if (n) print "\nWeb cases not run, as an engine cannot send them (README: The page in three engines):"
    for (i = 1; i <= n; i++) print "  " skipped[i]
  }' "$log"
