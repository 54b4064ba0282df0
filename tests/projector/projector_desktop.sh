#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projector mode under a real window manager (openbox on its own Xvfb display), at the
# sizes of common projectors: the main window full screen with its form filling most of
# the screen, centred; the comparison window, the convergence window and the exit question
# wholly on the screen, frame included; leaving the mode gives every window back its exact
# geometry; --projector on a display never used before goes full screen at once and stays
# there (1024 x 768 and 1280 x 800). Outside the mode, on a screen smaller than the windows
# (800 x 600, and 1920 x 1080 at a scale factor of 1.5): every window wholly on it, frame
# included, and back where it was after the mode. Starts and ends its own processes.
#
# Usage: projector_desktop.sh PROGRAM
# Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
set -u

program=${1:?usage: projector_desktop.sh PROGRAM}

source "$(dirname "${BASH_SOURCE[0]}")/../desktop/desktop.sh"
require_tools "xvfb, openbox, xdotool, wmctrl, x11-utils and imagemagick" \
    Xvfb openbox xdotool wmctrl xwininfo xprop import convert

work=$(mktemp -d /tmp/obrylan-projector.XXXXXX)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT

failures=0
case_name=
fail() {
    echo "FAIL [$case_name]: $*"
    failures=$((failures + 1))
    return 1
}

# The visible window titled $1 other than window $2 (a message box over the main window).
other_window() { windows "$1" | grep -vx "$2" | head -n1; }

# "X Y W H" of window $1's client area on the screen.
client() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width:/ {w=$NF} /^  Height:/ {h=$NF} END {print x, y, w, h}'
}
# "X Y W H" of window $1 with the window manager's frame.
framed() {
    local x y w h l r t b
    read -r x y w h < <(client "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
    echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
on_screen() {
    local x y w h
    read -r x y w h < <(framed "$1")
    ((x >= 0 && y >= 0 && x + w <= width && y + h <= height))
}
is_client() { [[ $(client "$1") == "$2" ]]; }
is_full_screen() { is_client "$1" "0 0 $width $height"; }

# Checks that window $2 (named $1) lies wholly on the screen and is at least $3 x $4.
check_window() {
    local name=$1 id=$2 x y w h
    within 5 on_screen "$id" || { fail "$name off the screen: $(framed "$id") on ${width}x$height"; return; }
    read -r x y w h < <(client "$id")
    ((w >= $3 && h >= $4)) || fail "$name is ${w}x$h, smaller than its designed ${3}x$4"
}

# The dark pixels of the screen (texts, frames, the curve) span the whole picture of the
# form: most of the screen's width or height, centred.
check_picture() {
    import -window root "$work/shot.png"
    local box w h x y
    box=$(convert "$work/shot.png" -colorspace Gray -threshold 40% -format '%@' info:)
    IFS='x+' read -r w h x y <<<"$box"
    ((w * 10 >= width * 9 || h * 10 >= height * 9)) \
        || fail "the form is ${w}x$h on a ${width}x$height screen"
    local across=$((x - (width - x - w))) down=$((y - (height - y - h)))
    ((${across#-} * 100 <= width * 3 && ${down#-} * 100 <= height * 3)) \
        || fail "the form at $box is not centred on ${width}x$height"
}

# A case begins: $1 its name, $2 the screen; a display of that size with openbox.
begin_case() {
    case_name=$1
    width=${2%x*}
    height=${2#*x}
    echo "case: $case_name"
    start_display "$2" && start_openbox
}

# The program started with the environment's assignments and the arguments given (the scale,
# then the options), its output in the work folder; true once its main window is shown, which
# `main` then names.
launch() {
    local settings=()
    while [[ $# -gt 0 && $1 == *=* ]]; do
        settings+=("$1")
        shift
    done
    env -u QT_SCALE_FACTOR "${settings[@]}" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$program" "$@" \
        >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    within 20 is_count Obrylan 1 || { fail "the main window did not appear"; return 1; }
    main=$(windows Obrylan)
}

# One projector size: $1 the screen, $2 how the mode is entered (F11 or the option), $3 the
# key that leaves it.
run_case() {
    local screen=$1 way_in=$2 way_out=$3
    begin_case "$screen, $way_in, $way_out" "$screen" || return

    local option=()
    [[ $way_in == --projector ]] && option=(--projector)
    # These cases are about the screen sizes named, at the scale the display has.
    local main program_pid
    launch "${option[@]}" || return
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 0.5

    # The geometry outside the mode, to come back to.
    local normal='' comparison_normal=''
    if [[ $way_in == F11 ]]; then
        normal=$(client "$main")
        xdotool key alt+r
        within 10 is_count "Porównanie metod" 1 || { fail "Alt+R did not open the comparison window"; return; }
        sleep 0.5
        comparison_normal=$(client "$(windows "Porównanie metod")")
        xdotool key alt+a
        within 10 is_count "Porównanie metod" 0 || { fail "Zakończ did not close the comparison window"; return; }
        xdotool windowactivate --sync "$main" 2>/dev/null
        sleep 0.3
        xdotool key F11
    fi
    within 10 is_full_screen "$main" || fail "the main window is at $(client "$main"), not full screen"

    # A demonstration on the screen: the method's view and two steps.
    xdotool key alt+m Return
    sleep 0.3
    xdotool key alt+k alt+k
    sleep 1
    check_picture

    xdotool key alt+r
    if within 10 is_count "Porównanie metod" 1; then
        sleep 0.5
        xdotool key alt+z alt+k
        check_window "the comparison window" "$(windows "Porównanie metod")" 785 740
        xdotool key alt+a
        within 10 is_count "Porównanie metod" 0 || fail "Zakończ did not close the comparison window"
    else
        fail "Alt+R did not open the comparison window in the projector mode"
    fi

    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key ctrl+l
    if within 10 is_count "Zbieżność metod" 1; then
        sleep 0.5
        check_window "the convergence window" "$(windows "Zbieżność metod")" 1 1
        xdotool key Escape
        within 10 is_count "Zbieżność metod" 0 || fail "Esc did not close the convergence window"
    else
        fail "Ctrl+L did not open the convergence window"
    fi

    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key alt+a
    if within 10 is_count Obrylan 2; then
        sleep 0.5
        check_window "the exit question" "$(other_window Obrylan "$main")" 1 1
        xdotool key Escape
        within 10 is_count Obrylan 1 || fail "Esc did not dismiss the exit question"
    else
        fail "Zakończ did not ask the exit question"
    fi
    kill -0 "$program_pid" 2>/dev/null || { fail "the program ended"; return; }

    # Out of the mode: the designed geometry, to the pixel.
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key "$way_out"
    not_full_screen() { ! is_full_screen "$main"; }
    within 10 not_full_screen || fail "$way_out did not leave the full screen"
    sleep 1
    if [[ -n $normal ]]; then
        within 10 is_client "$main" "$normal" \
            || fail "after $way_out the main window is at $(client "$main"), before at $normal"
    else
        local x y w h
        read -r x y w h < <(client "$main")
        ((w == 854 && !(x == 0 && y == 0 && h == height))) \
            || fail "after $way_out the main window is at $x $y ${w}x$h"
    fi
    xdotool key alt+r
    if within 10 is_count "Porównanie metod" 1; then
        sleep 0.5
        local id
        id=$(windows "Porównanie metod")
        if [[ -n $comparison_normal ]]; then
            is_client "$id" "$comparison_normal" \
                || fail "the comparison window is at $(client "$id"), before at $comparison_normal"
        else
            local x y w h
            read -r x y w h < <(client "$id")
            ((w == 785 && h == 740)) || fail "the comparison window is ${w}x$h outside the mode"
        fi
        xdotool key alt+a
    else
        fail "Alt+R did not open the comparison window after the mode"
    fi
    stop_all
    return 0
}

# --projector on a display the program has never used, at once: full screen however late the
# window manager's frame comes, and still full screen a while later; F11 leaves the mode.
run_fresh() {
    local screen=$1
    begin_case "$screen, --projector on a fresh display" "$screen" || return
    local main program_pid
    launch --projector || return
    within 10 is_full_screen "$main" || { fail "the main window is at $(client "$main"), not full screen"; return; }
    sleep 2
    is_full_screen "$main" || { fail "the main window left the full screen for $(client "$main")"; return; }
    xdotool windowactivate --sync "$main" 2>/dev/null
    # A demonstration on the screen, whose texts span the form: the method's view and two steps.
    xdotool key alt+m Return
    sleep 0.3
    xdotool key alt+k alt+k
    sleep 1
    check_picture
    xdotool key F11
    not_full_screen() { ! is_full_screen "$main"; }
    within 10 not_full_screen || fail "F11 did not leave the full screen"
    stop_all
    return 0
}

# Outside the mode on a screen smaller than the windows ($1, at the scale factor $2): each
# window as it opens wholly on the screen; the mode and back leave the main window as it was.
run_small() {
    local screen=$1 scale=$2
    begin_case "$screen at scale $scale, outside the mode" "$screen" || return
    local main program_pid
    launch QT_SCALE_FACTOR="$scale" || return
    within 5 on_screen "$main" || fail "the main window off the screen: $(framed "$main")"
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 0.5
    xdotool key alt+r
    if within 10 is_count "Porównanie metod" 1; then
        sleep 0.5
        xdotool key alt+z alt+k
        local id
        id=$(windows "Porównanie metod")
        within 5 on_screen "$id" || fail "the comparison window off the screen: $(framed "$id")"
        xdotool key ctrl+l
        if within 10 is_count "Zbieżność metod" 1; then
            sleep 0.5
            id=$(windows "Zbieżność metod")
            within 5 on_screen "$id" || fail "the convergence window off the screen: $(framed "$id")"
            xdotool key Escape
            within 10 is_count "Zbieżność metod" 0 || fail "Esc did not close the convergence window"
        else
            fail "Ctrl+L did not open the convergence window"
        fi
        xdotool key alt+a
        within 10 is_count "Porównanie metod" 0 || fail "Zakończ did not close the comparison window"
    else
        fail "Alt+R did not open the comparison window"
    fi
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 0.3
    local before_mode
    before_mode=$(client "$main")
    xdotool key F11
    within 10 is_full_screen "$main" || fail "F11 did not go full screen"
    xdotool key F11
    within 10 is_client "$main" "$before_mode" \
        || fail "after the mode the main window is at $(client "$main"), before at $before_mode"
    stop_all
    return 0
}

for row in "800x600 1" "1920x1080 1.5"; do
    read -r screen scale <<<"$row"
    before=$failures
    run_small "$screen" "$scale"
    ((failures == before)) && echo "PASS [$case_name]"
done

for screen in 1024x768 1280x800; do
    before=$failures
    run_fresh "$screen"
    ((failures == before)) && echo "PASS [$case_name]"
done

# The screens of common projectors and laptops, and the ways in and out of the mode.
cases=(
    "1280x800 F11 F11"
    "1366x768 --projector Escape"
    "1920x1080 F11 Escape"
)
for row in "${cases[@]}"; do
    read -r screen way_in way_out <<<"$row"
    before=$failures
    run_case "$screen" "$way_in" "$way_out"
    ((failures == before)) && echo "PASS [$case_name]"
done
((failures == 0)) || exit 1
echo "PASS: every case"
