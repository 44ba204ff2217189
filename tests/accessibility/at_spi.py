"""What the AT-SPI tests share: waits that poll until a generous deadline (a loaded machine is
slower but not failed), xdotool bounded in time, the AT-SPI bus started in the test's own D-Bus
session, the program started with accessibility on and found on the bus, and the search of its
tree.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

DEADLINE = 90.0  # seconds for anything to happen; only a hang takes that long


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def xdotool(*arguments):
    """Runs xdotool, failing (not hanging) when it does not finish in time."""
    try:
        return subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                              timeout=DEADLINE).stdout
    except subprocess.TimeoutExpired:
        fail(f"xdotool {' '.join(arguments)} did not finish")


def wait_for(what, check, pump=None):
    """Polls check() (pumping events) until it gives something true; fails at the deadline."""
    end = time.monotonic() + DEADLINE
    while True:
        if pump:
            pump()
        result = check()
        if result:
            return result
        if time.monotonic() > end:
            fail(f"gave up waiting for {what}")
        time.sleep(0.05)


def start_bus(workdir):
    """Starts at-spi2-core's bus launcher and waits until the session bus knows the AT-SPI bus."""
    launcher = subprocess.Popen(
        ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
        stdout=open(os.path.join(workdir, "bus-launcher.log"), "w"),
        stderr=subprocess.STDOUT,
    )
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def address():
        try:
            reply = session.call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 2000, None)
            return reply.unpack()[0]
        except GLib.Error:
            if launcher.poll() is not None:
                fail("the AT-SPI bus launcher ended")
            return None

    wait_for("the AT-SPI bus", address)
    return launcher


def pump_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def start_program(program, arguments, workdir):
    """The program with accessibility on, as a screen reader's arrival turns it on."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(workdir, "program.log"), "w")
    return subprocess.Popen([program, *arguments], env=env, stdout=log, stderr=subprocess.STDOUT)


def stop(shown, launcher):
    shown.terminate()
    try:
        shown.wait(timeout=30)
    except subprocess.TimeoutExpired:
        shown.kill()
    launcher.terminate()
    launcher.wait(timeout=30)


def find_application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def descendants(node):
    """Every node under `node` (itself included), breadth first; a node that went away while it
    was read is left out."""
    found, queue = [], [node]
    while queue:
        current = queue.pop(0)
        try:
            found.append(current)
            queue.extend(current.getChildAtIndex(i) for i in range(current.childCount))
        except (GLib.Error, NotImplementedError, AttributeError):
            continue
    return [n for n in found if n is not None]


def window_holding(pid, x, y):
    """The program's visible X window that holds the point (the program shows more than one)."""
    for window in xdotool("search", "--onlyvisible", "--pid", str(pid)).split():
        shell = xdotool("getwindowgeometry", "--shell", window)
        place = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        left, top = int(place["X"]), int(place["Y"])
        if left <= x < left + int(place["WIDTH"]) and top <= y < top + int(place["HEIGHT"]):
            return window
    return None


def focus(pyatspi, pid, node, what, focused=None):
    """Gives the window of `node` the X input focus and `node` the keyboard focus, as
    `focused()` tells (by default `node`'s own state)."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    window = wait_for(f"the window of {what}",
                      lambda: window_holding(pid, x + width // 2, y + height // 2))
    xdotool("windowfocus", "--sync", window)
    node.queryComponent().grabFocus()
    wait_for(f"the keyboard focus on {what}",
             focused or (lambda: node.getState().contains(pyatspi.STATE_FOCUSED)), pump_events)
