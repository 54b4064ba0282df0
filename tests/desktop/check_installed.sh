#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks the desktop files there as a
# desktop would read them: the validators (when installed), the icon at every size, and
# that the launcher, the metainfo and the icon agree on one id.
# Usage: check_installed.sh BUILD_DIR APP_ID. Exit 77 (skip) when neither validator exists.
set -euo pipefail
build=$1
id=$2

have_desktop_validate=0
have_appstream=0
command -v desktop-file-validate >/dev/null && have_desktop_validate=1
command -v appstreamcli >/dev/null && have_appstream=1
if [ $have_desktop_validate -eq 0 ] && [ $have_appstream -eq 0 ]; then
    echo "SKIP: neither desktop-file-validate nor appstreamcli is installed"
    exit 77
fi

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
share=$dest/usr/share
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[ -x "$dest/usr/bin/obrylan" ] || fail "usr/bin/obrylan not installed"
[ -f "$desktop" ] || fail "$id.desktop not installed"
[ -f "$metainfo" ] || fail "$id.metainfo.xml not installed"

if [ $have_desktop_validate -eq 1 ] && [ -f "$desktop" ]; then
    # Hints are advice; errors and warnings are not.
    if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -qE 'error:|warning:' <<<"$out"; then
        fail "desktop-file-validate: $out"
    fi
else
    echo "desktop-file-validate not installed: not run"
fi
if [ $have_appstream -eq 1 ] && [ -f "$metainfo" ]; then
    appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
else
    echo "appstreamcli not installed: not run"
fi

# The keys that tie the launcher to the program and its icon.
if [ -f "$desktop" ]; then
    grep -qx "Icon=$id" "$desktop" || fail "Icon= is not $id"
    grep -qx "Exec=obrylan" "$desktop" || fail "Exec= is not obrylan"
    grep -qx "StartupWMClass=Obrylan" "$desktop" || fail "StartupWMClass= is not Obrylan"
    grep -qx "Categories=Education;Math;" "$desktop" || fail "Categories= is not Education;Math;"
fi
if [ -f "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "metainfo launchable is not $id.desktop"
fi

# Each PNG must have the pixel size of its folder; the PNG header holds width and height
# as big-endian 32-bit numbers at bytes 16 and 20.
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon missing"
for size in 16 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "${size}x${size} icon missing"
        continue
    fi
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" \
        | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "${size}x${size} icon is ${w}x${h}"
done

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed desktop files: all checks passed"
