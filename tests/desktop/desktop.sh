# SPDX-License-Identifier: GPL-3.0-or-later
# What the window-manager tests share, sourced by them: waiting, finding windows by their
# title, and a private Xvfb display with openbox on it. The caller holds `work` (a scratch
# folder), `pids` (what to end on exit) and `fail` (told why a start failed; then it returns 1).

# Exits 1 naming the tools of $2... that are not installed; $1 names the packages that
# scripts/common.sh installs for them.
require_tools() {
    local packages=$1 tool
    local missing=()
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if ((${#missing[@]})); then
        echo "FAIL: not installed: ${missing[*]} (scripts/common.sh installs $packages)"
        exit 1
    fi
}

# Ends every process in `pids`, and forgets them.
stop_all() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    pids=()
}

# Waits up to $1 seconds for the command after it to succeed.
within() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The visible windows whose title is exactly $1.
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
count() { windows "$1" | wc -l; }
is_count() { [[ $(count "$1") -eq $2 ]]; }

# An Xvfb screen of $1 (e.g. 1280x800) on display $2, or on one it picks when $2 is empty,
# exported as DISPLAY. No reset between clients: a resetting server refuses connections
# meanwhile, which a busy machine shows as a client that cannot open the display.
start_display() {
    local screen=$1 display=${2:-} fd
    if [[ -n $display ]]; then
        Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp -noreset 2>"$work/xvfb.log" &
        pids+=($!)
    else
        : >"$work/display"
        exec {fd}>"$work/display"
        Xvfb -displayfd "$fd" -screen 0 "${screen}x24" -nolisten tcp -noreset 2>"$work/xvfb.log" &
        pids+=($!)
        exec {fd}>&-
        within 10 test -s "$work/display" || { fail "Xvfb did not start: $(cat "$work/xvfb.log")"; return 1; }
        display=:$(head -n1 "$work/display")
    fi
    export DISPLAY=$display
    within 10 xdotool getdisplaygeometry >/dev/null 2>&1 || { fail "no X server on $display"; return 1; }
}

# Openbox with its own defaults (its rc.xml binds Alt+F4 to Close), not the user's settings.
start_openbox() {
    mkdir -p "$work/config"
    XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    within 10 wmctrl -m >/dev/null 2>&1 || { fail "openbox did not start: $(cat "$work/openbox.log")"; return 1; }
}
