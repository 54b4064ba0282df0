#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run without any display: --help and --version answer on
# standard output with status 0 (1 with one line on standard error when their output cannot
# be written), anything else is named on standard error with status 2, and Qt's own options
# still reach Qt. Exiting with 0 or 2 here also proves that no window system was needed.
# With --language en every answer and message is English (the help laid out as the Polish);
# a language that is none, or no language after --language, is one line and status 2.
# Without a usable display the program says so in one line and ends with status 1 (Qt alone
# would abort), and so for a QT_SCALE_FACTOR no window can be drawn at; with standard error
# closed it still opens its window (on its own Xvfb), and when that X server dies it ends with
# one line and status 1.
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

# obrylan ARGS (one word list) refused: status 2, nothing on standard output, one line on
# standard error.
refused() {
    # shellcheck disable=SC2086
    run $1
    local got=$?
    [ "$got" -eq 2 ] || fail "obrylan $1: status $got, expected 2"
    [ ! -s "$out" ] || fail "obrylan $1: wrote to standard output: $(cat "$out")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "obrylan $1: standard error is not one line: $(cat "$err")"
}

# ARGS | expected status | what standard output starts with ("-" for nothing)
cases=(
    "--help|0|Użycie: obrylan"
    "-h|0|Użycie: obrylan"
    "--version|0|obrylan $version"
    "-platform offscreen --version|0|obrylan $version"
    "--style=Fusion -reverse --help|0|Użycie: obrylan"
    "--projector --version|0|obrylan $version"
    "--function x^2-2 --interval -3,3 --version|0|obrylan $version"
    "--language en --help|0|Usage: obrylan"
    "--language pl --help|0|Użycie: obrylan"
    "--help --language en|0|Usage: obrylan"
    "--language en --version|0|obrylan $version"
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

# The English help keeps the Polish one's layout: as many lines, and its options in the
# same columns on the same lines.
run --help
polish=$(cat "$out")
run --language en --help
english=$(cat "$out")
[ "$(wc -l <<<"$polish")" -eq "$(wc -l <<<"$english")" ] || fail "--language en --help: not as many lines as in Polish"
columns() { awk '/^ / { print NR ": " substr($0, 1, 16) }'; }
[ "$(columns <<<"$polish")" = "$(columns <<<"$english")" ] \
    || fail "--language en --help: the options are not laid out as in Polish: $english"
! grep -q '[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]' <<<"$english" || fail "--language en --help: Polish left: $english"

# ARGS | the word the one-line message must name
rejected=(
    "--bogus|--bogus"
    "-x|-x"
    "plik.txt|plik.txt"
    "-platform offscreen --bogus|--bogus"
    "-platform|-platform"
    "--language xx|xx"
    "--language|--language"
)
for case in "${rejected[@]}"; do
    IFS='|' read -r args word <<<"$case"
    refused "$args"
    grep -qF -- "„$word”" "$err" || fail "obrylan $args: message does not name '$word': $(cat "$err")"
    grep -qF -- "--help" "$err" || fail "obrylan $args: message does not point to --help"
done

# A function of one's own that cannot be read: status 2 and the model's message, one line,
# naming the option and where the text fails.
# ARGS | what the message must hold
functions=(
    "--function x^2+|Znak 5"
    "--function foo(x)|„foo”"
    "--function x --interval 3,1|a < b"
    "--function x --interval 1|przedział"
    "--interval 1,2|--function"
)
for case in "${functions[@]}"; do
    IFS='|' read -r args word <<<"$case"
    refused "$args"
    grep -qF -- "$word" "$err" || fail "obrylan $args: message does not hold '$word': $(cat "$err")"
done

# The messages in English: the whole line (the status is 2, as in Polish).
# ARGS | the one line on standard error
english=(
    "--language en --bogus|obrylan: unknown option “--bogus”; see “obrylan --help”."
    "--language en plik.txt|obrylan: unexpected argument “plik.txt”; see “obrylan --help”."
    "--language en --language|obrylan: option “--language” needs a value; see “obrylan --help”."
    "--language en --language xx|obrylan: unknown language “xx”; choose from: pl, en; see “obrylan --help”."
    "--language en --interval 1,2|obrylan: option “--interval” without “--function”; see “obrylan --help”."
    "--language en --function x^2+|obrylan: --function: Character 5: an operand is missing; expected a number, x, a constant, a function or a parenthesis “(”; see “obrylan --help”."
    "--language en --function x --interval 1|obrylan: --function: the interval “1” is not two numbers A,B (e.g. -2,3 or -1.5,2.5); see “obrylan --help”."
)
for case in "${english[@]}"; do
    IFS='|' read -r args line <<<"$case"
    refused "$args"
    [ "$(cat "$err")" = "$line" ] || fail "obrylan $args: standard error is not '$line': $(cat "$err")"
done

# Output that cannot be written: one line on standard error, status 1.
# ARGS | where standard output goes
unwritable=(
    "--version|/dev/full"
    "--help|/dev/full"
    "--help|closed"
    "--language en --help|/dev/full"
)
for case in "${unwritable[@]}"; do
    IFS='|' read -r args target <<<"$case"
    if [ "$target" = closed ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${emulator[@]}" "$program" $args >&- 2>"$err" </dev/null
    else
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${emulator[@]}" "$program" $args >"$target" 2>"$err" </dev/null
    fi
    got=$?
    [ "$got" -eq 1 ] || fail "obrylan $args >$target: status $got, expected 1"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "obrylan $args >$target: standard error is not one line: $(cat "$err")"
done

# No usable display: one line naming the problem, status 1, no abort (and so no core).
# A display number nobody serves.
free=4711
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
# ENVIRONMENT | ARGS | the words the one line must hold
nodisplay=(
    "-u DISPLAY||DISPLAY"
    "DISPLAY=:$free||„:$free”"
    "-u DISPLAY|-display :$free|„:$free”"
    "-u DISPLAY|-platform nonsense|„nonsense”"
    "DISPLAY=:$free|-platform nonsense|„nonsense”"
    "-u DISPLAY|-platform linuxfb:fb=/nonexistent|„linuxfb"
    "-u DISPLAY|--language en|the DISPLAY variable is not set"
    "DISPLAY=:$free|--language en -platform nonsense|platform “nonsense”"
)
for case in "${nodisplay[@]}"; do
    IFS='|' read -r environment args words <<<"$case"
    # shellcheck disable=SC2086
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment "${emulator[@]}" "$program" $args \
        >"$out" 2>"$err" </dev/null
    got=$?
    [ "$got" -eq 1 ] || fail "[$environment] obrylan $args: status $got, expected 1: $(cat "$err")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "[$environment] obrylan $args: standard error is not one line: $(cat "$err")"
    grep -qF -- "$words" "$err" || fail "[$environment] obrylan $args: message does not name '$words': $(cat "$err")"
    grep -q '^obrylan: ' "$err" || fail "[$environment] obrylan $args: message is not the program's: $(cat "$err")"
done

# A scale no window can be drawn at: one line naming the variable, status 1, never a process
# that waits with no window (the time limit would end it with 124).
for scale in 0 -2 nan abc; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" timeout 10 \
        "${emulator[@]}" "$program" -platform offscreen >"$out" 2>"$err" </dev/null
    got=$?
    [ "$got" -eq 1 ] || fail "QT_SCALE_FACTOR=$scale: status $got, expected 1: $(cat "$err")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "QT_SCALE_FACTOR=$scale: standard error is not one line: $(cat "$err")"
    grep -qF -- "QT_SCALE_FACTOR=„$scale”" "$err" || fail "QT_SCALE_FACTOR=$scale: the line does not name it: $(cat "$err")"
    grep -q '^obrylan: ' "$err" || fail "QT_SCALE_FACTOR=$scale: message is not the program's: $(cat "$err")"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_SCALE_FACTOR=0 timeout 10 \
    "${emulator[@]}" "$program" --language en -platform offscreen >"$out" 2>"$err" </dev/null
grep -qxF -- "obrylan: the variable QT_SCALE_FACTOR=“0” is not positive: give a scale greater than zero, e.g. 1.5, or remove the variable" "$err" \
    || fail "QT_SCALE_FACTOR=0 --language en: not the English line: $(cat "$err")"

# Qt's options are Qt's: with -platform offscreen the program starts without a display and
# keeps running until it is stopped.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "${emulator[@]}" "$program" -platform offscreen -style Fusion \
    >"$out" 2>"$err" </dev/null
got=$?
[ "$got" -eq 124 ] || fail "obrylan -platform offscreen -style Fusion ended by itself with status $got: $(cat "$err")"

# Standard error closed, as a launcher may leave it: the X connection must not take its
# descriptor, or the first warning (no XDG_RUNTIME_DIR, an unknown style) goes into the
# protocol stream and the program hangs with no window.
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "not installed: $tool (scripts/common.sh installs xvfb and xdotool)"
done
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    work=$(mktemp -d /tmp/obrylan-cl.XXXXXX)
    exec {fd}>"$work/display"
    Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
    xvfb=$!
    exec {fd}>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=:$(head -n1 "$work/display")
    env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        "${emulator[@]}" "$program" -style nonsense >/dev/null 2>&- </dev/null &
    started=$!
    shown=
    for _ in $(seq 150); do
        if DISPLAY=$display xdotool search --onlyvisible --name '^Obrylan$' >/dev/null 2>&1; then
            shown=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$shown" ] || fail "obrylan 2>&-: no window within 15 s"
    kill "$started" 2>/dev/null
    wait "$started" 2>/dev/null

    # The X server killed under a running program: one line of the program's own, status 1.
    mkdir -m 700 "$work/runtime"
    env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        "${emulator[@]}" "$program" >/dev/null 2>"$err" </dev/null &
    started=$!
    shown=
    for _ in $(seq 150); do
        if DISPLAY=$display xdotool search --onlyvisible --name '^Obrylan$' >/dev/null 2>&1; then
            shown=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$shown" ] || fail "obrylan: no window within 15 s"
    kill -KILL "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    ended=
    for _ in $(seq 100); do
        kill -0 "$started" 2>/dev/null || { ended=yes; break; }
        sleep 0.1
    done
    [ -n "$ended" ] || { kill "$started"; fail "obrylan: still running 10 s after the X server died"; }
    wait "$started"
    got=$?
    [ "$got" -eq 1 ] || fail "X server killed: status $got, expected 1: $(cat "$err")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "X server killed: standard error is not one line: $(cat "$err")"
    grep -q '^obrylan: połączenie z ekranem zostało przerwane' "$err" || fail "X server killed: not the program's line: $(cat "$err")"
    rm -rf "$work"
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "command line: all checks passed"
