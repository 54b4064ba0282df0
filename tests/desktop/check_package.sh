#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built .deb as a distribution would: the files Debian wants beside the program,
# the hardened program without a RUNPATH, a control file without invented addresses and
# with its description wrapped, and lintian at pedantic level with no error or warning.
# Usage: check_package.sh DEB   (needs dpkg-deb, readelf and lintian)
set -euo pipefail
deb=$(realpath "$1")
for tool in dpkg-deb:dpkg readelf:binutils lintian:lintian; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "FAIL: ${tool%%:*} is not installed (Debian package ${tool#*:})"
        exit 1
    fi
done
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
dpkg-deb -e "$deb" "$root/DEBIAN"

for file in usr/bin/obrylan usr/share/doc/obrylan/copyright usr/share/doc/obrylan/changelog.gz \
    usr/share/man/man1/obrylan.1.gz usr/share/man/pl/man1/obrylan.1.gz \
    usr/share/lintian/overrides/obrylan \
    usr/share/applications/io.github.obrylan.Obrylan.desktop \
    usr/share/metainfo/io.github.obrylan.Obrylan.metainfo.xml; do
    [ -f "$root/$file" ] || fail "$file missing from the package"
done

program=$root/usr/bin/obrylan
if [ -f "$program" ]; then
    dynamic=$(readelf -d "$program")
    ! grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic" || fail "the program has a RUNPATH or RPATH"
    grep -qE '\(FLAGS_1\).*NOW|\(BIND_NOW\)' <<<"$dynamic" || fail "the program is not linked with -z now"
    readelf -lW "$program" | grep -q GNU_RELRO || fail "the program is not linked with -z relro"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program is not built with a stack protector"
    grep -qE '__[a-z0-9_]+_chk' <<<"$symbols" || fail "the program calls no fortified function"
    ! readelf -SW "$program" | grep -qF '.comment' || fail "the program keeps its .comment section"
fi

control=$root/DEBIAN/control
! grep -q '@' "$control" || fail "control file names an address: $(grep '@' "$control")"
long=$(awk '/^Description:/ { d = 1; next } /^[^ ]/ { d = 0 } d && length($0) > 80' "$control")
[ -z "$long" ] || fail "description lines wider than 80 columns: $long"
! grep -rqs 'example\.invalid' "$root" || fail "the package names the placeholder host example.invalid"

# Overridden tags carry their reasons in the package's overrides; nothing else may remain
# at error or warning level, and the rest is listed.
echo "lintian --display-level '>=pedantic':"
report=$(lintian --display-level '>=pedantic' "$deb" 2>&1 | grep -v '^running with root privileges' || true)
echo "${report:-(no tags)}"
! grep -qE '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package $(basename "$deb"): all checks passed"
