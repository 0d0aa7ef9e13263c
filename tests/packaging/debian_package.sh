#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it: the installed files under /usr,
# the libraries dpkg-shlibdeps found and the fonts, one version in the package, the
# changelog and the metainfo, and lintian with no error or warning.
# Usage: debian_package.sh BUILD_DIR EXPECTED_LIST DATA_DIR APP_ID
set -euo pipefail
build=$1 expected=$2 data=$3 id=$4
for tool in cpack dpkg-shlibdeps dpkg-deb lintian; do
  command -v "$tool" >/dev/null || { echo "needs $tool (dpkg-dev, lintian); skipped"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"
failed=0

if ! diff -u <(grep -v '^#' "$expected" | sed 's|^|/usr/|') \
             <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | LC_ALL=C sort); then
  echo "FAIL: the package's files differ from $expected (- expected, + packaged)"; failed=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 fonts-ipafont-gothic fonts-motoya-l-maruberi; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || { echo "FAIL: does not depend on $needed"; failed=1; }
done

version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-parsechangelog -l "$data/changelog" -S Version)
release_version=$(grep -o -m1 '<release version="[^"]*"' "$data/$id.metainfo.xml" | cut -d'"' -f2)
if [ "$changelog_version" != "$version" ] || [ "$release_version" != "$version" ]; then
  echo "FAIL: package $version, changelog $changelog_version, metainfo release $release_version"; failed=1
fi

# Errors and warnings fail; informational tags are shown for the record.
lintian --fail-on error,warning --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || failed=1
exit $failed
