#!/usr/bin/env bash
# Builds the Debian package and checks its contents, its desktop files, its metainfo and lintian.
set -euo pipefail
build=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$source_dir"/packaging/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$source_dir"/packaging/*.metainfo.xml ||
  fail "appstreamcli validate"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" > cpack.log) ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb)
dpkg-deb --contents "$deb" > "$work/contents"
for path in ./usr/lib/plinkard/Plinkard ./usr/lib/plinkard/Mossgrid ./usr/lib/plinkard/level1.bdt \
            ./usr/lib/plinkard/readme.txt ./usr/lib/plinkard/AH.wav ./usr/bin/Plinkard \
            ./usr/bin/Mossgrid ./usr/share/applications/org.plinkard.Plinkard.desktop \
            ./usr/share/applications/org.plinkard.Mossgrid.desktop \
            ./usr/share/metainfo/org.plinkard.Plinkard.metainfo.xml \
            ./usr/share/icons/hicolor/128x128/apps/org.plinkard.Plinkard.png \
            ./usr/share/doc/plinkard/copyright; do
  grep -q " $path\( \|$\)" "$work/contents" || fail "$path is not in the package"
done
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libsdl2-mixer fonts-noto-cjk qt6-qpa-plugins; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
lintian --tag-display-limit 0 "$deb" > "$work/lintian" 2>&1 || true
cat "$work/lintian"
! grep -q '^E:' "$work/lintian" || fail "lintian reports errors"
echo "deb: contents, dependencies, validators and lintian all good"
