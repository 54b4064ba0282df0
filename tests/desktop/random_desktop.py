#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A short random sequence on the real program on a real desktop: Xvfb, openbox, keys and
# mouse through xdotool, standard error captured. Fails on a crash, a hang (no answer within
# 10 s) or a Qt warning on standard error; it never looks inside the program.
#
# Usage: random_desktop.py PROGRAM [ACTIONS [SEED]]
#   OBRYLAN_DESKTOP_DISPLAY  the X display to start (e.g. ":71"); default: a free one
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ANSWER_SECONDS = 10

# Lines on standard error that are the platform's, not the program's, each with its reason:
# (compiled pattern, reason). None has been seen so far on Debian 12 with Xvfb and openbox.
PLATFORM_LINES = []
# What a program warning looks like.
WARNING = re.compile(r"QPainter::|QWidget::|QObject::|QLayout|QLineEdit|QFont|"
                     r"\bnan\b|\bNaN\b|\binf\b|warning|Warning|critical|Critical|fatal|Fatal|"
                     r"Segmentation|Aborted|ASSERT|qt\.")


def run(*args, check=True, timeout=ANSWER_SECONDS):
    try:
        return subprocess.run(args, check=check, timeout=timeout, capture_output=True,
                              text=True, env=ENV)
    except subprocess.TimeoutExpired:
        # xdotool itself waits on the X server and the window manager, not on the program.
        if check:
            raise SystemExit(f"FAIL: {' '.join(args)} got no answer from the X server")
        return subprocess.CompletedProcess(args, 1, "", "")


def xdo(*args, check=True):
    return run("xdotool", *args, check=check).stdout.strip()


def windows(pid):
    out = run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False).stdout
    return [w for w in out.split() if w]


def name(window):
    return run("xdotool", "getwindowname", window, check=False).stdout.strip()


def wait_for(predicate, what):
    deadline = time.monotonic() + ANSWER_SECONDS
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise SystemExit(f"HANG: {what} within {ANSWER_SECONDS} s")


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    actions = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else int(time.time())
    rng = random.Random(seed)
    for tool in ("Xvfb", "openbox", "xdotool"):
        if not shutil.which(tool):
            raise SystemExit(f"FAIL: {tool} is not installed (scripts install xvfb openbox xdotool)")
    print(f"random desktop sequence: {actions} actions, seed {seed}", flush=True)

    work = tempfile.mkdtemp(prefix="obrylan-desktop-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    global ENV
    ENV = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    ENV.pop("QT_SCALE_FACTOR", None)
    display = os.environ.get("OBRYLAN_DESKTOP_DISPLAY")
    started = []
    stderr_path = os.path.join(work, "stderr.txt")
    try:
        if display:
            xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                                    stderr=subprocess.DEVNULL)
        else:
            read, write = os.pipe()
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", "-noreset"], pass_fds=(write,), stderr=subprocess.DEVNULL)
            os.close(write)
            display = ":" + os.read(read, 32).decode().strip()
            os.close(read)
        started.append(xvfb)
        ENV["DISPLAY"] = display
        wait_for(lambda: run("xdotool", "getmouselocation", check=False).returncode == 0,
                 "the X server did not answer")
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=ENV, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        started.append(wm)
        time.sleep(0.5)
        err = open(stderr_path, "w")
        done = 0
        starts = 0
        while True:
            app = subprocess.Popen([program], env=ENV, stdout=subprocess.DEVNULL, stderr=err)
            started.append(app)
            starts += 1
            main_window = wait_for(
                lambda: next((w for w in windows(app.pid) if name(w) == "Obrylan"), None),
                "the main window did not appear")
            done = sequence(app, main_window, done, actions, rng)
            if done >= actions:
                break
            print(f"  the program ended by Alt+F4 after {done} actions; started again", flush=True)
        # The end, as a user ends: Alt+F4, and OK if the program asks.
        ensure_main_active(app, main_window)
        activate(main_window)
        xdo("key", "--clearmodifiers", "alt+F4")
        if closed_or_asked(app, main_window) == "missed":
            activate(main_window)
            xdo("key", "--clearmodifiers", "alt+F4")
        if closed_or_asked(app, main_window) == "asked":
            # Return on the question's OK, typed into the box once the window manager has
            # given it the focus; a key that arrived before the focus is typed again.
            deadline = time.monotonic() + ANSWER_SECONDS
            while app.poll() is None:
                if time.monotonic() > deadline:
                    raise SystemExit("HANG: the program did not end after OK to the exit question")
                box = other_window(app, main_window)
                if box:
                    activate(box, check=False)
                    xdo("key", "--clearmodifiers", "Return", check=False)
                try:
                    app.wait(timeout=2)
                except subprocess.TimeoutExpired:
                    pass
        err.close()
        print(f"  {starts} start(s) of the program", flush=True)
    finally:
        for p in reversed(started):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
    check_stderr(stderr_path)
    shutil.rmtree(work, ignore_errors=True)
    print("random desktop sequence: no crash, no hang, no warning", flush=True)


def other_window(app, main_window):
    return next((w for w in windows(app.pid) if w != main_window), None)


def ensure_main_active(app, main_window):
    """Closes whatever is open over the main window: Esc answers boxes and closes the
    comparison window and menus."""
    for _ in range(6):
        alive(app)
        extra = other_window(app, main_window)
        if not extra:
            xdo("key", "--clearmodifiers", "Escape", check=False)  # a menu of the bar
            return
        what = name(extra)
        deadline = time.monotonic() + ANSWER_SECONDS
        while extra in windows(app.pid):
            if time.monotonic() > deadline:
                raise SystemExit(f"HANG: the window \"{what}\" did not close on Esc within {ANSWER_SECONDS} s")
            # Esc to the window with the focus, and to this one in case the focus is elsewhere.
            activate(extra)
            xdo("key", "--clearmodifiers", "Escape", check=False)
            time.sleep(0.3)
            if extra in windows(app.pid):
                xdo("key", "--window", extra, "Escape", check=False)
                time.sleep(0.3)
    raise SystemExit("FAIL: windows keep opening over the main window")


def closed_or_asked(app, main_window):
    """After Alt+F4 on the main window: the program ends (exit code 0) or asks."""
    def outcome():
        code = app.poll()
        if code is not None:
            if code != 0:
                raise SystemExit(f"CRASH: the program ended with {code} after Alt+F4")
            return "closed"
        return "asked" if other_window(app, main_window) else None
    deadline = time.monotonic() + ANSWER_SECONDS
    while time.monotonic() < deadline:
        result = outcome()
        if result:
            return result
        time.sleep(0.05)
    # The key may have reached no window (the window manager had none focused): the program
    # must still answer, else it hangs.
    probe(app, main_window)
    return "missed"


def activate(window, check=False):
    run("xdotool", "windowactivate", window, check=False, timeout=3)
    time.sleep(0.03)


def alive(app):
    code = app.poll()
    if code is not None:
        raise SystemExit(f"CRASH: the program ended with {code} in the middle of the sequence")


def probe(app, main_window):
    """A real answer from the program: Alt+R opens the comparison window, Esc closes it."""
    ensure_main_active(app, main_window)
    activate(main_window, check=False)
    xdo("key", "--clearmodifiers", "alt+r")
    second = wait_for(lambda: other_window(app, main_window), "the comparison window did not open")
    activate(second, check=False)
    xdo("key", "--clearmodifiers", "Escape")
    wait_for(lambda: second not in windows(app.pid) or None, "the comparison window did not close")


def sequence(app, main_window, done, actions, rng):
    """Runs actions until `actions` are done or Alt+F4 ends the program; returns the count."""
    menu_keys = [  # menu access key, item access key
        ("alt+p", "p"), ("alt+p", "w"), ("alt+p", "s"), ("alt+p", "o"),
        ("alt+m", "p"), ("alt+m", "s"), ("alt+m", "n"),
        ("alt+o", "i"), ("alt+o", "p"), ("alt+o", "s"), ("alt+o", "n"),
    ]
    for number in range(done + 1, actions + 1):
        alive(app)
        extra = other_window(app, main_window)
        target = extra or main_window
        activate(target, check=False)
        geometry = xdo("getwindowgeometry", "--shell", target, check=False)
        values = dict(line.split("=", 1) for line in geometry.splitlines() if "=" in line)
        width, height = int(values.get("WIDTH", 800)), int(values.get("HEIGHT", 600))
        choice = rng.random()
        if extra and name(extra) != "Porównanie metod":
            # A message box: answered with the keyboard.
            xdo("key", "--window", extra, rng.choice(["Return", "Escape", "space", "KP_Enter"]), check=False)
        elif choice < 0.30:
            xdo("key", "--clearmodifiers", rng.choice(["alt+k", "alt+k", "alt+z"]))
        elif choice < 0.45 and not extra:
            menu, item = rng.choice(menu_keys)
            xdo("key", "--clearmodifiers", menu)
            time.sleep(0.05)
            xdo("key", "--clearmodifiers", item)
        elif choice < 0.65:
            # A drag on the lower part of the window, where the charts are.
            x0, y0 = rng.randrange(width), rng.randrange(height // 3, height)
            x1 = max(0, min(width - 1, x0 + rng.randint(-300, 300)))
            y1 = max(0, min(height - 1, y0 + rng.randint(-200, 200)))
            # The window may have closed since it was found (a box answered, the comparison
            # window ended): the pointer then stays where it is, as a user's hand would.
            xdo("mousemove", "--window", target, str(x0), str(y0), check=False)
            xdo("mousedown", "1")
            xdo("mousemove", "--window", target, str((x0 + x1) // 2), str((y0 + y1) // 2), check=False)
            xdo("mousemove", "--window", target, str(x1), str(y1), check=False)
            xdo("mouseup", "1")
            if rng.random() < 0.5:
                time.sleep(0.25)  # the zoom animation
        elif choice < 0.72:
            xdo("mousemove", "--window", target, str(rng.randrange(width)), str(rng.randrange(height)),
                check=False)
            xdo("click", rng.choice(["3", "4", "5", "4", "5"]))
            time.sleep(0.05)
            xdo("key", "--clearmodifiers", "Escape", check=False)  # a context menu, if any
        elif choice < 0.78 and not extra:
            xdo("key", "--clearmodifiers", "alt+r")
            wait_for(lambda: other_window(app, main_window), "the comparison window did not open")
        elif choice < 0.84:
            xdo("windowsize", target, str(rng.randint(200, 1200)), str(rng.randint(150, 900)), check=False)
        elif choice < 0.90 and extra:
            xdo("key", "--clearmodifiers", rng.choice(["Escape", "alt+a", "alt+F4"]))
        elif choice < 0.95:
            xdo("key", "--clearmodifiers", rng.choice(["Tab", "space", "Return"]))
        elif not extra:
            ensure_main_active(app, main_window)
            activate(main_window)
            xdo("key", "--clearmodifiers", "alt+F4")
            result = closed_or_asked(app, main_window)
            if result == "closed":
                return number
            if result == "missed":
                print(f"  action {number}: Alt+F4 reached no window", flush=True)
                continue
            # The exit question: Cancel here, the sequence goes on.
            box = other_window(app, main_window)
            activate(box, check=False)
            xdo("key", "--window", box, "Escape", check=False)
        time.sleep(0.02)
        if number % 25 == 0:
            probe(app, main_window)
            print(f"  {number} actions, the program answers", flush=True)
    return actions


def check_stderr(path):
    problems = []
    with open(path, errors="replace") as err:
        for line in err:
            line = line.rstrip("\n")
            if not line:
                continue
            reason = next((r for pattern, r in PLATFORM_LINES if pattern.search(line)), None)
            if reason:
                print(f"  platform line ({reason}): {line}")
            elif WARNING.search(line):
                problems.append(line)
            else:
                problems.append(line)  # anything else on standard error is unexpected too
    if problems:
        print("standard error of the program:")
        for line in problems:
            print("  " + line)
        raise SystemExit("FAIL: the program wrote warnings to standard error")


ENV = dict(os.environ)

if __name__ == "__main__":
    main()
