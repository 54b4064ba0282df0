#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The secant demonstration, driven and read back over AT-SPI as a screen reader does.

Starts the built program on its own Xvfb display and D-Bus session (the accessibility bus
is activated from that session), presses "Metoda siecznych" and three times "Następny krok"
through the accessible actions, and reads the fields back by their accessible names. Then
it answers the exit question, first "Anuluj", then "OK", and expects exit code 0.

Usage: accessibility_demo.py PROGRAM
Exit codes: 0 passed, 1 failed (also when a tool it needs is not installed: it names it).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

# get_action_name is deprecated in newer libatspi; Debian 12's has no replacement yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)

BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# Zero -2, secant method: the fields after the method item, and the iterates x2, x3, x4
# that the first three steps print in column 2.
START_FIELDS = {
    "Stan": "Metoda siecznych",
    "Wartość dokładna": "-2.0",
    "Przybliżenie początkowe x0": "-2.07222222",
    "Przybliżenie początkowe x1": "-1.85277778",
}
ITERATES = ["-1.95491122", "-2.04335504", "-1.99271155"]
CHART = "Wykres wielomianu"
EXIT_ITEM = "Zakończ"
EXIT_QUESTION = "Czy chcesz zakończyć działanie programu?"


def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-run-session") if shutil.which(tool) is None]
    if not any(os.access(path, os.X_OK) for path in BUS_LAUNCHERS):
        missing.append("at-spi-bus-launcher (at-spi2-core)")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError):
        missing.append("the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0)")
    return missing


def start_xvfb():
    """An X server on a free display; returns (process, display)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def outer(program):
    missing = missing_tools()
    if missing:
        print("FAIL: not installed: " + ", ".join(missing))
        return 1
    xvfb, display = start_xvfb()
    runtime = tempfile.mkdtemp(prefix="obrylan-a11y-")
    try:
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")
        # A private session bus: the accessibility bus and its registry start from it.
        return subprocess.run(
            ["dbus-run-session", "--", sys.executable, __file__, "--inner", program],
            env=env, timeout=180).returncode
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)


class Reader:
    """What a screen reader sees of one application."""

    def __init__(self, pid):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.Atspi = Atspi
        self.app = self.wait(lambda: self.application(pid), 30, "the program on the accessibility bus")
        # The texts change under us; read them fresh every time.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def application(self, pid):
        desktop = self.Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    @staticmethod
    def wait(probe, seconds, what):
        deadline = time.monotonic() + seconds
        while True:
            result = probe()
            if result:
                return result
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + what)
            time.sleep(0.1)

    def walk(self, node=None):
        node = node or self.app
        yield node
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                yield from self.walk(child)

    def find(self, name, role=None, under=None):
        for node in self.walk(under):
            if node.get_name() == name and (role is None or node.get_role() == role):
                return node
        return None

    def menu_item(self, menu, item):
        """The item of a top-level menu (the same caption may stand in two menus)."""
        Role = self.Atspi.Role
        top = self.find(menu, Role.MENU_ITEM)
        return top and self.find(item, Role.MENU_ITEM, under=top)

    def press(self, node):
        action = self.Atspi.Action
        names = [action.get_action_name(node, i) for i in range(action.get_n_actions(node))]
        action.do_action(node, names.index("Press") if "Press" in names else 0)

    def text(self, node):
        return self.Atspi.Text.get_text(node, 0, -1)

    def field(self, name):
        node = self.find(name)
        if node is None:
            raise AssertionError("no field named %r" % name)
        return self.text(node)

    def announce(self, node):
        """Name, role, text and description, the way a screen reader speaks a field."""
        parts = [node.get_name(), node.get_role_name()]
        try:
            parts.append(self.text(node))
        except Exception:  # not every accessible has text
            pass
        if node.get_description():
            parts.append(node.get_description())
        return ", ".join(repr(part) for part in parts)


class Checks:
    def __init__(self):
        self.failures = []

    def equal(self, what, actual, expected):
        if actual == expected:
            print("ok   %s = %r" % (what, actual))
        else:
            print("FAIL %s = %r, expected %r" % (what, actual, expected))
            self.failures.append(what)

    def true(self, what, condition, detail=""):
        print(("ok   " if condition else "FAIL ") + what + (": " + detail if detail else ""))
        if not condition:
            self.failures.append(what)


def press_in_background(pid, menu_item):
    """Presses a menu item from a second client: its handler opens a modal box, and the
    accessible action returns only once the box is closed."""
    return subprocess.Popen([sys.executable, __file__, "--press", str(pid), menu_item])


def answer_exit_question(reader, pid, answer, checks):
    presser = press_in_background(pid, EXIT_ITEM)
    Role = reader.Atspi.Role
    box = reader.wait(lambda: next((n for n in reader.walk() if n.get_role() in
                                    (Role.ALERT, Role.DIALOG)), None), 15, "the exit question")
    checks.equal("exit question caption", box.get_name(), "Obrylan")
    # A label's accessible name is its text.
    labels = [n.get_name() for n in reader.walk(box) if n.get_role() == Role.LABEL]
    checks.true("exit question text", EXIT_QUESTION in labels, repr(labels))
    buttons = sorted(n.get_name() for n in reader.walk(box) if n.get_role() == Role.PUSH_BUTTON)
    checks.equal("exit question buttons", buttons, ["Anuluj", "OK"])
    button = reader.find(answer, Role.PUSH_BUTTON, under=box)
    reader.press(button)
    presser.wait(timeout=30)


def inner(program):
    process = subprocess.Popen([program])
    checks = Checks()
    try:
        reader = Reader(process.pid)
        window = reader.wait(lambda: reader.find("Obrylan", reader.Atspi.Role.FRAME), 15,
                             "the main window")
        checks.true("main window", window is not None)

        reader.press(reader.wait(lambda: reader.menu_item("Metody iteracyjne", "Metoda siecznych"),
                                 10, "the menu item Metoda siecznych"))
        reader.wait(lambda: reader.field("Stan") == "Metoda siecznych", 10, "the method's view")
        for name, expected in START_FIELDS.items():
            checks.equal(name, reader.field(name), expected)

        chart = reader.find(CHART)
        checks.true("chart named %r" % CHART, chart is not None)
        view_description = chart.get_description() if chart else ""
        print("     chart after the view: " + (reader.announce(chart) if chart else "-"))

        step_button = reader.find("Następny krok", reader.Atspi.Role.PUSH_BUTTON)
        for step, iterate in enumerate(ITERATES, start=1):
            reader.press(step_button)
            cell = "Iteracja %d, x" % step
            # The button's press is an animated click: the row arrives a moment later.
            try:
                reader.wait(lambda: reader.field(cell) != "", 10, cell)
            except AssertionError as error:
                checks.true(cell, False, str(error))
                continue
            checks.equal("Iteracja %d, numer" % step, reader.field("Iteracja %d, numer" % step),
                         str(step))
            checks.equal(cell, reader.field(cell), iterate)

        print("What a screen reader announces after step 3:")
        for name in ("Wartość dokładna", "Przybliżenie początkowe x0", "Iteracja 3, x"):
            node = reader.find(name)
            print("     " + (reader.announce(node) if node else name + ": not found"))
        if chart is not None:
            print("     " + reader.announce(chart))
            description = chart.get_description()
            checks.true("chart description tells the current approximation",
                        ITERATES[-1] in description, repr(description))
            checks.true("chart description changed with the steps",
                        description != view_description)

        answer_exit_question(reader, process.pid, "Anuluj", checks)
        checks.equal("after Anuluj, Stan", reader.field("Stan"), "Metoda siecznych")
        checks.equal("after Anuluj, Iteracja 3, x", reader.field("Iteracja 3, x"), ITERATES[-1])
        checks.true("after Anuluj the program runs", process.poll() is None)

        answer_exit_question(reader, process.pid, "OK", checks)
        try:
            checks.equal("exit code after OK", process.wait(timeout=15), 0)
        except subprocess.TimeoutExpired:
            checks.true("the program ends after OK", False)
    except Exception as error:  # a timeout, or an AT-SPI call that failed
        checks.true("demonstration", False, "%s: %s" % (type(error).__name__, error))
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    if checks.failures:
        print("%d check(s) failed: %s" % (len(checks.failures), ", ".join(checks.failures)))
        return 1
    print("accessibility demonstration: all checks passed")
    return 0


def press_menu_item(pid, item):
    reader = Reader(pid)
    node = reader.find(item, reader.Atspi.Role.MENU_ITEM)
    if node is None:
        return 1
    try:
        reader.press(node)
    except Exception:  # the reply can time out while the box is open; the press happened
        pass
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--inner":
        return inner(argv[2])
    if len(argv) == 4 and argv[1] == "--press":
        return press_menu_item(int(argv[2]), argv[3])
    if len(argv) == 2:
        return outer(os.path.abspath(argv[1]))
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
