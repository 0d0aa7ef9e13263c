#!/usr/bin/env bash
# Signs the Windows build's program and MSI as `make windows SIGN_P12=… SIGN_PASS=…` does,
# with a throwaway self-signed certificate made here, and checks the signatures with
# osslsigncode; then that a wrong password signs nothing, and that the build's stamp of
# which certificate signs changes with the certificate and only then.
# Usage: tests/windows/signing_test.sh BUILD_DIR PROGRAM.exe PROGRAM.msi
set -euo pipefail
usage="usage: $0 BUILD_DIR PROGRAM.exe PROGRAM.msi"
build=$(realpath "${1:?$usage}") exe=${2:?$usage} msi=${3:?$usage}
sign=$(cd "$(dirname "$0")/../.." && pwd)/tools/windows_sign.sh
mkdir -p "$build/tmp"
work=$(mktemp -d "$build/tmp/signing.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in openssl osslsigncode; do
  command -v $tool >/dev/null || { echo "needs $tool (tools/deps.sh test)"; exit 1; }
done
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Piyopoko test school" \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -passout pass:secret -out "$work/school.p12"

verified() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.txt" 2>&1; }

for file in "$exe" "$msi"; do
  name=$(basename "$file")
  verified "$file" && fail "$name verifies before it is signed"
  SIGN_P12=$work/school.p12 SIGN_PASS=secret "$sign" "$file" "$work/$name" >/dev/null
  if ! verified "$work/$name"; then
    fail "$name does not verify once signed:"; cat "$work/verify.txt" >&2
  fi
  grep -q "Piyopoko test school" "$work/verify.txt" || fail "$name is not signed by the certificate given"
  rm -f "$work/$name"
  SIGN_P12=$work/school.p12 SIGN_PASS=wrong "$sign" "$file" "$work/$name" >/dev/null 2>&1 &&
    fail "$name signed with a wrong password"
  [ ! -e "$work/$name" ] || fail "a wrong password left $name behind"
done

# The stamp: unsigned, then this certificate; written again only when that changes.
stamp=$work/identity
"$sign" --identity "$stamp"
[ "$(cat "$stamp")" = unsigned ] || fail "the stamp with no certificate says $(cat "$stamp")"
SIGN_P12=$work/school.p12 "$sign" --identity "$stamp"
grep -q "school.p12 " "$stamp" || fail "the stamp does not name the certificate"
touch -d @0 "$stamp"
SIGN_P12=$work/school.p12 "$sign" --identity "$stamp"
[ "$(stat -c %Y "$stamp")" = 0 ] || fail "the same certificate wrote the stamp again: everything would be signed anew"
grep -q "secret" "$stamp" && fail "the stamp holds the password"

[ $failures -eq 0 ] && echo "signed and verified: $(basename "$exe"), $(basename "$msi")"
exit $((failures > 0))
