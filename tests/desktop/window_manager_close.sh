#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's closing under a real window manager (openbox on its own Xvfb display), which
# takes Alt+F4 itself: Alt+F4 asks the exit question and "Anuluj" keeps the program; Alt+F4
# in the comparison window only hides it; a close through the window manager (the title-bar
# button's request, `wmctrl -c`) ends the program at once. Starts and ends its own processes.
#
# Usage: window_manager_close.sh PROGRAM
# OBRYLAN_TEST_DISPLAY=:N chooses the display; otherwise Xvfb picks a free one.
# Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
set -u

program=${1:?usage: window_manager_close.sh PROGRAM}

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
require_tools "xvfb, openbox, xdotool and wmctrl" Xvfb openbox xdotool wmctrl

work=$(mktemp -d /tmp/obrylan-wm.XXXXXX)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

start_display 1280x1024 "${OBRYLAN_TEST_DISPLAY:-}"
start_openbox

QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

running() { kill -0 "$program_pid" 2>/dev/null; }

# Alt+F4 as a person presses it: Alt held, F4 pressed and released, then Alt released.
# Alt stays down for a second, so that a busy machine still sees it held when the close
# request arrives.
alt_f4() {
    xdotool keydown alt
    sleep 0.1
    xdotool key F4
    sleep 1
    xdotool keyup alt
}

within 20 is_count Obrylan 1 || fail "the main window did not appear"
main=$(windows Obrylan)
xdotool windowactivate --sync "$main" 2>/dev/null
sleep 0.5

echo "Alt+F4 on the main window"
alt_f4
within 10 is_count Obrylan 2 || fail "Alt+F4 did not show the exit question (caption \"Obrylan\")"
running || fail "the program ended on Alt+F4 without asking"
echo "PASS: the exit question appears"

# OK has the focus; Tab moves it to "Anuluj", Space presses it.
xdotool key Tab
sleep 0.2
xdotool key space
within 10 is_count Obrylan 1 || fail "the exit question did not close on Anuluj"
sleep 1
running || fail "Anuluj ended the program"
echo "PASS: Anuluj keeps the program running"

echo "Alt+F4 on the comparison window"
xdotool windowactivate --sync "$main" 2>/dev/null
sleep 0.3
xdotool key alt+r
within 10 is_count "Porównanie metod" 1 || fail "Alt+R did not open the comparison window"
sleep 0.5
alt_f4
within 10 is_count "Porównanie metod" 0 || fail "Alt+F4 did not close the comparison window"
sleep 1
is_count Obrylan 1 || fail "Alt+F4 on the comparison window asked the exit question"
running || fail "Alt+F4 on the comparison window ended the program"
echo "PASS: the comparison window closes on Alt+F4, without a question"

echo "closing the main window through the window manager"
sleep 0.5
wmctrl -i -c "$main" || fail "wmctrl could not close the main window"
ended() { ! running; }
if ! within 5 ended; then
    is_count Obrylan 2 && fail "the title-bar close asked the exit question"
    fail "the program did not end on the window manager's close"
fi
wait "$program_pid"
status=$?
((status == 0)) || fail "the program ended with exit code $status: $(cat "$work/program.log")"
echo "PASS: the window manager's close ends the program at once, exit code 0"
