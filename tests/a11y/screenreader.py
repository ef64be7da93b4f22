"""What the screen-reader tests share: the table program started on a stacked shoe, keys pressed
through the X server's test extension (as a player's keyboard would press them), the accessibility
tree read through AT-SPI, and Orca's spoken words read from its debug log.

Run inside scripts/with-at-spi.sh, with /usr/bin/python3 (python3-pyatspi)."""

import ctypes
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=20.0, step=0.05):
    """Polls `condition` until it answers something true; fails naming `what` after `timeout`."""
    end = time.monotonic() + timeout
    while True:
        answer = condition()
        if answer:
            return answer
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(step)



# --- Counted checks, for the scripts that report how many they made -------------------------

checks = 0


def expect(condition, message):
    """A check: fails with `message` unless `condition` holds."""
    global checks
    checks += 1
    if not condition:
        raise Failure(message)


def expect_named(root, role, name):
    """A check: waits for one showing object of `role` named `name` under `root`; answers it."""
    global checks
    checks += 1
    return wait_for("a showing %s named %r" % (role, name), lambda: find(root, role, name))[0]


def count_check():
    global checks
    checks += 1


# --- Keys, through the XTest extension -------------------------------------------------------

def end(process):
    """Ends a started program: asked first, then killed if it has not gone in ten seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Keyboard:
    MODIFIERS = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L"}

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot open the X display " + os.environ.get("DISPLAY", "(unset)"))

    def code(self, name):
        sym = self.x11.XStringToKeysym(name.encode())
        code = self.x11.XKeysymToKeycode(self.display, sym) if sym else 0
        if not code:
            raise Failure("no key for " + name)
        return code

    def press(self, keys):
        """Presses a chord such as "alt+p", "F2", "Tab" or "shift+Tab"."""
        parts = keys.split("+")
        codes = [self.code(self.MODIFIERS.get(p.lower(), p)) for p in parts]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, True, 0)
            self.x11.XSync(self.display, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, False, 0)
            self.x11.XSync(self.display, 0)


# --- The program on the accessibility bus ----------------------------------------------------

class Table:
    """The table program on a stacked shoe, and its accessible application once it is on the bus."""

    def __init__(self, program, cards_folder, cards=(), balance=None, level=None, record=False,
                 language="en"):
        """`language` is the desktop's language the table is started in (LANGUAGE), English
        unless a test asks for another, whatever the language of the desktop the tests run on."""
        args = [program, cards_folder]
        if record:
            args += ["--record"]
        if balance is not None:
            args += ["--balance", str(balance)]
        if level is not None:
            args += ["--level", str(level)]
        args += list(cards)
        self.name = os.path.basename(program)
        self.process = subprocess.Popen(args, env=dict(os.environ, LANGUAGE=language))
        self.app = wait_for(self.name + " on the accessibility bus", self.find)

    def find(self):
        if self.process.poll() is not None:
            raise Failure("%s ended early with status %s" % (self.name, self.process.returncode))
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == self.name and app.childCount > 0:
                return app
        return None

    def windows(self):
        return [w for w in self.app if w is not None]

    def window(self, name):
        return wait_for("a window named " + name,
                        lambda: next((w for w in self.windows() if w.name == name), None))

    def close(self):
        end(self.process)


def walk(node):
    """The node and everything under it. A window closing while it is walked takes its objects
    with it; those are passed over, as a screen reader passes over what is gone."""
    yield node
    try:
        children = list(node)
    except GLib.GError:
        return
    for child in children:
        if child is not None:
            yield from walk(child)


def states(node):
    return set(node.getState().getStates())


def showing(node):
    return pyatspi.STATE_SHOWING in states(node)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def find(root, role, name=None, name_start=None):
    """The showing objects under `root` of `role` (a role name, "push button"), by name."""
    found = []
    for node in walk(root):
        try:
            if node.getRoleName() != role or not showing(node):
                continue
        except GLib.GError:  # gone while we looked
            continue
        if name is not None and node.name != name:
            continue
        if name_start is not None and not node.name.startswith(name_start):
            continue
        found.append(node)
    return found


def one(root, role, name=None, name_start=None):
    nodes = find(root, role, name, name_start)
    if len(nodes) != 1:
        raise Failure("expected one showing %s named %r, found %s" %
                      (role, name if name is not None else name_start + "…",
                       [n.name for n in nodes]))
    return nodes[0]


# --- Orca, and what it says ------------------------------------------------------------------

ORCA_LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_logged.py")
# The phrase, then (in this Orca) the voice's settings as a dictionary.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(\{[^{}]*\})?\s*$")


class Orca:
    """Orca at its default settings in a home of its own, logging every phrase it speaks."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="tanvaro-orca-")
        runtime = os.path.join(self.home, "run")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        self.log = os.path.join(self.home, "orca-debug.txt")
        self.process = subprocess.Popen(["/usr/bin/python3", ORCA_LAUNCHER, self.log], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.read = 0
        wait_for("Orca to start", lambda: self.everything() and "Screen reader on." in self.everything(),
                 timeout=60)
        self.read = len(self.everything())

    def everything(self):
        if self.process.poll() is not None:
            raise Failure("Orca ended early with status %s" % self.process.returncode)
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return [m.group(1) for m in map(SPOKEN.search, f) if m]
        except FileNotFoundError:
            return []

    def since_mark(self):
        return self.everything()[self.read:]

    def mark(self):
        self.read = len(self.everything())

    def close(self):
        end(self.process)

    def remove(self):
        subprocess.run(["rm", "-rf", self.home], check=False)
