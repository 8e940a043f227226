#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what it installs: the
# commands and their manual pages, the level file type, the desktop entries, the metainfo, the
# icons, the package's fields, and lintian against the tags we accept.
set -euo pipefail
build=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" > cpack.log) ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
version=$(dpkg-deb --field "$deb" Version)

# The commands, linked into the program folder, and their manual pages.
for pair in plinkard:Plinkard mossgrid:Mossgrid; do
  command=${pair%:*}
  program=${pair#*:}
  [ "$(readlink "$root/usr/games/$command")" = "../lib/plinkard/$program" ] ||
    fail "games/$command does not lead to the program folder's $program"
  [ -x "$root/usr/lib/plinkard/$program" ] || fail "$program is not in the program folder"
  page=$share/man/man6/$command.6.gz
  gzip -t "$page" || fail "no manual page $command(6)"
  LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | grep -q "^NAME" || fail "$command(6) does not render"
done
[ ! -e "$root/usr/bin" ] || fail "the package still puts something in bin: $(ls "$root/usr/bin")"
for file in level1.bdt readme.txt AH.wav levels/10-banana.bdt; do
  [ -f "$root/usr/lib/plinkard/$file" ] || fail "$file is not in the program folder"
done
[ -f "$share/doc/plinkard/copyright" ] || fail "no copyright file"

# The level file type: compiled into a scratch database, its glob must come out without the
# flag that would make it case-sensitive.
mkdir -p "$work/mime/packages"
cp "$share"/mime/packages/*.xml "$work/mime/packages/" || fail "no MIME type in the package"
update-mime-database "$work/mime" > "$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "update-mime-database"; }
grep -qx '[0-9]*:application/x-plinkard-level:\*\.bdt' "$work/mime/globs2" ||
  fail "no case-blind *.bdt glob: $(cat "$work/mime/globs2")"
grep -qx '[0-9]*:application/x-plinkard-pack:\*\.plinkpack' "$work/mime/globs2" ||
  fail "no case-blind *.plinkpack glob: $(cat "$work/mime/globs2")"

# Desktop entries: both open a file given to them, by the command's full path, the game before
# the editor; the class they name for their windows is the program's name, as Qt gives it.
preference() { sed -n 's/^InitialPreference=//p' "$share/applications/$1.desktop"; }
for entry_command_program in org.plinkard.Plinkard:plinkard:Plinkard \
                             org.plinkard.PlinkardEditor:mossgrid:Mossgrid; do
  IFS=: read -r id command program <<< "$entry_command_program"
  entry=$share/applications/$id.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
  grep -qx "Exec=/usr/games/$command %f" "$entry" || fail "$entry does not start $command with a file"
  grep -qx "StartupWMClass=$program" "$entry" || fail "$entry does not name the class $program"
  types="application/x-plinkard-level;"
  [[ $id == org.plinkard.Plinkard ]] && types+="application/x-plinkard-pack;"
  grep -qx "MimeType=$types" "$entry" || fail "$entry does not take $types"
done
[ "$(preference org.plinkard.Plinkard)" -gt "$(preference org.plinkard.PlinkardEditor)" ] ||
  fail "the editor is preferred over the game for level files"

# Metainfo for each program, of this release.
for id in org.plinkard.Plinkard org.plinkard.PlinkardEditor; do
  metainfo=$share/metainfo/$id.metainfo.xml
  [ -f "$metainfo" ] || fail "no metainfo for $id"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "$id's metainfo lacks release $version"
done
appstreamcli validate --no-net --pedantic "$share"/metainfo/*.metainfo.xml ||
  fail "appstreamcli validate"

# Every icon size, square and of its size.
for size in 16 22 24 32 48 64 128 256; do
  for id in org.plinkard.Plinkard org.plinkard.PlinkardEditor; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no icon $id at $size pixels"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon"
  done
done

# The fields: the libraries, the plugin and fonts loaded at run time, and a description whose
# lines are all flowing text.
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libsdl2-mixer libespeak-ng1 libflite1 libsndfile1 libsqlite3-0 fonts-noto-cjk qt6-qpa-plugins \
               qt6-translations-l10n; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
dpkg-deb --field "$deb" Description > "$work/description"
! grep -q '^  ' "$work/description" || fail "the description has preformatted lines"

# lintian: any tag not listed in lintian-allowed, each there with the reason it is accepted, fails.
lintian --pedantic --tag-display-limit 0 "$deb" > "$work/lintian" 2>&1 || true
cat "$work/lintian"
allowed=$(sed 's/#.*//' "$source_dir/tests/packaging/lintian-allowed" | awk 'NF { print $1 }')
unexpected=$(awk '/^[EWIPX]: / { print $3 }' "$work/lintian" | sort -u | grep -vxF -f <(echo "$allowed") ||
  true)
[ -z "$unexpected" ] || fail "lintian tags not allowed: $unexpected"
echo "deb: commands, manual pages, MIME type, entries, metainfo, icons, fields and lintian all good"
