#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks the files there as a desktop and
# a distribution would read them: the validators, the icon at every size, that the
# launcher (its actions too), the metainfo and the icon agree on one id, and the copyright
# file, changelog and manual pages (Polish and English), all naming the one version.
# Usage: check_installed.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1
id=$2
version=$3

for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream man:man-db; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "FAIL: ${tool%%:*} is not installed (Debian package ${tool#*:}; scripts/test installs it)"
        exit 1
    fi
done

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

if [ -f "$desktop" ]; then
    # Hints are advice; errors and warnings are not.
    if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -qE 'error:|warning:' <<<"$out"; then
        fail "desktop-file-validate: $out"
    fi
fi
if [ -f "$metainfo" ]; then
    # Pedantic: any remark but the one about the id's capital letter, which the id keeps
    # since it is the launcher's and the icon's file name too.
    out=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    remarks=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v ' cid-contains-uppercase-letter ' || true)
    [ -z "$remarks" ] || fail "appstreamcli validate --pedantic: $remarks"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
fi

# The keys that tie the launcher to the program and its icon.
if [ -f "$desktop" ]; then
    grep -qx "Icon=$id" "$desktop" || fail "Icon= is not $id"
    grep -qx "Exec=obrylan" "$desktop" || fail "Exec= is not obrylan"
    grep -qx "Exec=obrylan --projector" "$desktop" || fail "the projector action's Exec= is not obrylan --projector"
    grep -qx "Exec=obrylan --language en" "$desktop" || fail "the English action's Exec= is not obrylan --language en"
    grep -qx "Name=Obrylan (English)" "$desktop" || fail "no action named Obrylan (English)"
    grep -qx "Actions=projector;english;" "$desktop" || fail "Actions= is not projector;english;"
    grep -qx "StartupWMClass=Obrylan" "$desktop" || fail "StartupWMClass= is not Obrylan"
    grep -qx "Categories=Education;Math;" "$desktop" || fail "Categories= is not Education;Math;"
fi
if [ -f "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "metainfo launchable is not $id.desktop"
fi

# What a distribution wants beside the program: the copyright file, the changelog with
# this version on top, and the manual page, all compressed without a time stamp.
doc=$share/doc/obrylan
[ -f "$doc/copyright" ] || fail "share/doc/obrylan/copyright not installed"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" \
    || fail "copyright is not in the machine-readable format"
if [ -f "$doc/changelog.gz" ]; then
    head -n1 < <(gzip -dc "$doc/changelog.gz") | grep -q "^obrylan ($version) " \
        || fail "changelog.gz does not start with version $version"
else
    fail "share/doc/obrylan/changelog.gz not installed"
fi
# The manual page in Polish where man finds it for a Polish locale, in English where it
# finds it for any other; each with its own sections.
manpages=()
# PATH | the sections it must have
pages=(
    "$share/man/pl/man1/obrylan.1.gz|NAZWA;SKŁADNIA;OPIS;OPCJE;OKNA;POWIĘKSZANIE WYKRESU;JĘZYK;ZOBACZ TAKŻE"
    "$share/man/man1/obrylan.1.gz|NAME;SYNOPSIS;DESCRIPTION;OPTIONS;WINDOWS;ZOOMING THE CHART;LANGUAGE;SEE ALSO"
)
for page in "${pages[@]}"; do
    IFS='|' read -r manpage sections <<<"$page"
    where=${manpage#"$dest"/usr/}
    if [ ! -f "$manpage" ]; then
        fail "$where not installed"
        continue
    fi
    manpages+=("$manpage")
    # groff's complaints, as lintian collects them.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "$where: $warnings"
    manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$manpage" 2>/dev/null)
    IFS=';' read -r -a wanted <<<"$sections"
    for section in "${wanted[@]}"; do
        grep -qx "$section" <<<"$manual" || fail "$where has no section $section"
    done
    grep -q "obrylan $version" <<<"$manual" || fail "$where does not name version $version"
    grep -qF -- "--language" <<<"$manual" || fail "$where does not name --language"
done
for gz in "$doc/changelog.gz" "${manpages[@]}"; do
    [ -f "$gz" ] || continue
    # Bytes 4 to 7 of a gzip file are its time stamp; gzip -n writes zeros.
    [ "$(od -An -tu4 -j4 -N4 "$gz" | tr -d ' ')" = 0 ] || fail "$(basename "$gz") carries a time stamp"
done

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
