#!/usr/bin/env bash
# Signs a Windows program or MSI with Debian's osslsigncode and the certificate that
# SIGN_P12 names (PKCS#12, the school's or the publisher's own), its password in
# SIGN_PASS; with no SIGN_P12 it copies the file unsigned. SIGN_TIMESTAMP, when set, is a
# time-stamping server's address, so the signature outlives the certificate.
# Usage: tools/windows_sign.sh IN OUT
#        tools/windows_sign.sh --identity STAMP   writes which certificate signs, only if changed
set -euo pipefail
usage="usage: $0 IN OUT | --identity STAMP"
p12=${SIGN_P12:-}

if [ "${1:-}" = --identity ]; then
  stamp=${2:?$usage}
  identity=unsigned
  [ -z "$p12" ] || identity="$(realpath "$p12") $(sha256sum <"$p12" | cut -d' ' -f1) ${SIGN_TIMESTAMP:-}"
  mkdir -p "$(dirname "$stamp")"
  [ "$(cat "$stamp" 2>/dev/null || true)" = "$identity" ] || printf '%s\n' "$identity" >"$stamp"
  exit 0
fi

in=${1:?$usage} out=${2:?$usage}
mkdir -p "$(dirname "$out")"
if [ -z "$p12" ]; then
  cp "$in" "$out"
  exit 0
fi
if ! command -v osslsigncode >/dev/null; then
  echo "no osslsigncode: tools/deps.sh windows installs it" >&2
  exit 1
fi
[ -r "$p12" ] || { echo "$0: cannot read the certificate $p12" >&2; exit 1; }
timestamp=()
[ -z "${SIGN_TIMESTAMP:-}" ] || timestamp=(-ts "$SIGN_TIMESTAMP")
rm -f "$out"
# The password goes through a pipe, never on a command line that ps would show.
osslsigncode sign -pkcs12 "$p12" -readpass <(printf '%s' "${SIGN_PASS:-}") -h sha256 \
  -n "ぴよぽこ" "${timestamp[@]}" -in "$in" -out "$out" >/dev/null
echo "signed $out"
