#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run without any display: --help and --version answer on
# standard output with status 0, anything else is named on standard error with status 2,
# and Qt's own options still reach Qt. Exiting with 0 or 2 here also proves that no window
# system was needed (without a display Qt would abort).
# Usage: check_command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
# The emulator a cross-built program runs in (words separated by spaces), if any.
read -r -a emulator <<<"${OBRYLAN_EMULATOR:-}"
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${emulator[@]}" "$program" "$@" >"$out" 2>"$err" </dev/null
}

# ARGS | expected status | what standard output starts with ("-" for nothing)
cases=(
    "--help|0|Użycie: obrylan"
    "-h|0|Użycie: obrylan"
    "--version|0|obrylan $version"
    "-platform offscreen --version|0|obrylan $version"
    "--style=Fusion -reverse --help|0|Użycie: obrylan"
    "--projector --version|0|obrylan $version"
)
for case in "${cases[@]}"; do
    IFS='|' read -r args status start <<<"$case"
    # shellcheck disable=SC2086 # the arguments are split on purpose
    run $args
    got=$?
    [ "$got" -eq "$status" ] || fail "obrylan $args: status $got, expected $status"
    [[ "$(head -n1 "$out")" == "$start"* ]] || fail "obrylan $args: output starts with '$(head -n1 "$out")'"
    [ ! -s "$err" ] || fail "obrylan $args: wrote to standard error: $(cat "$err")"
done
run --version
[ "$(head -n1 "$out")" = "obrylan $version" ] || fail "--version: first line is not 'obrylan $version'"

# ARGS | the word the one-line message must name
rejected=(
    "--bogus|--bogus"
    "-x|-x"
    "plik.txt|plik.txt"
    "-platform offscreen --bogus|--bogus"
    "-platform|-platform"
)
for case in "${rejected[@]}"; do
    IFS='|' read -r args word <<<"$case"
    # shellcheck disable=SC2086
    run $args
    got=$?
    [ "$got" -eq 2 ] || fail "obrylan $args: status $got, expected 2"
    [ ! -s "$out" ] || fail "obrylan $args: wrote to standard output: $(cat "$out")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "obrylan $args: standard error is not one line: $(cat "$err")"
    grep -qF -- "„$word”" "$err" || fail "obrylan $args: message does not name '$word': $(cat "$err")"
    grep -qF -- "--help" "$err" || fail "obrylan $args: message does not point to --help"
done

# Qt's options are Qt's: with -platform offscreen the program starts without a display and
# keeps running until it is stopped.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "${emulator[@]}" "$program" -platform offscreen -style Fusion \
    >"$out" 2>"$err" </dev/null
got=$?
[ "$got" -eq 124 ] || fail "obrylan -platform offscreen -style Fusion ended by itself with status $got: $(cat "$err")"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "command line: all checks passed"
