#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program leaves no file behind, also when it is killed while the PDF's file dialog is
# open (the dialog's settings are kept nowhere on disk): after a kill with the dialog open,
# and after a later start that opens the dialog and ends normally, the temporary folder and
# the home folder hold nothing new. On its own Xvfb display with openbox.
#
# Usage: nothing_left_behind.sh PROGRAM
# Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
set -u

program=${1:?usage: nothing_left_behind.sh PROGRAM}

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
require_tools "xvfb, openbox, xdotool and wmctrl" Xvfb openbox xdotool wmctrl

work=$(mktemp -d /tmp/obrylan-left.XXXXXX)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

start_display 1280x1024 "${OBRYLAN_TEST_DISPLAY:-}"
start_openbox

mkdir -p "$work/tmp" "$work/home/Dokumenty" "$work/runtime"
chmod 700 "$work/runtime"
# What the program may see of the user: its own home, temporary folder and settings (and the
# runtime folder a session has, where Qt would otherwise make one in the temporary folder).
run_program() {
    env TMPDIR="$work/tmp" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share" \
        XDG_DOCUMENTS_DIR="$work/home/Dokumenty" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}
# Every file and folder under $1, one a line.
contents() { (cd "$1" && find . -mindepth 1 | sort); }
open_dialog() {
    within 20 is_count Obrylan 1 || fail "the main window did not appear"
    xdotool windowactivate --sync "$(windows Obrylan)" 2>/dev/null
    sleep 0.5
    xdotool key ctrl+shift+s
    within 20 is_count "Zapisz jako PDF" 1 || fail "Ctrl+Shift+S did not open the file dialog"
    # The dialog has read its settings and shows the folder; give it time to write any.
    sleep 1
}
home_before=$(contents "$work/home")

echo "killed while the file dialog is open"
run_program
open_dialog
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
[[ -z $(contents "$work/tmp") ]] || fail "left in the temporary folder: $(contents "$work/tmp")"
[[ $(contents "$work/home") == "$home_before" ]] || fail "left in the home folder: $(contents "$work/home")"
echo "PASS: nothing left after the kill"

echo "a later start: the dialog opened, cancelled, the program closed"
run_program
open_dialog
xdotool key Escape
within 10 is_count "Zapisz jako PDF" 0 || fail "Esc did not close the file dialog"
wmctrl -i -c "$(windows Obrylan)" || fail "wmctrl could not close the main window"
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
within 10 ended || fail "the program did not end on the window manager's close"
wait "$program_pid"
status=$?
((status == 0)) || fail "the program ended with exit code $status: $(cat "$work/program.log")"
[[ -z $(contents "$work/tmp") ]] || fail "left in the temporary folder: $(contents "$work/tmp")"
[[ $(contents "$work/home") == "$home_before" ]] || fail "left in the home folder: $(contents "$work/home")"
echo "PASS: nothing left after a normal end"
