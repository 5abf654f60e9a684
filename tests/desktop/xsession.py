# SPDX-License-Identifier: MIT
"""A private X desktop: Xvfb on a free display with a window manager on it,
openbox or icewm as VORKEL_WINDOW_MANAGER says (openbox when unset), and a
private D-Bus session bus, as every real desktop has.

Programs run there with a temporary home, are read with xprop and xwininfo,
driven with real pointer clicks and keys (xdotool), closed through the window
manager (wmctrl) and pictured with ImageMagick's import. Every process started
here is ended by its process id when the session closes, and dies with the
test if the test itself is killed.
"""

import contextlib
import ctypes
import os
import re
import select
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

from shot import Shot

SCREEN_SIZE = (1024, 768)
# A spot on the bare desktop, away from every window, where the pointer rests
# so that no control shows a hover look in a picture.
POINTER_REST = (1000, 740)

START_TIMEOUT = 5.0
STEP_TIMEOUT = 2.0
STOP_TIMEOUT = 2.0
COMMAND_TIMEOUT = 10.0
POLL_INTERVAL = 0.02
# A drag moves the pointer in this many steps, as a hand would.
DRAG_STEPS = 5


@dataclass(frozen=True)
class WindowManager:
    """A window manager as the tests expect it: the command that starts it
    with its settings from a file here, and where it differs."""
    command: list
    # Whether it grants another program's request to resize a window whose
    # hints fix its size, and says so in the window's allowed actions. A
    # player's drag on the frame changes no such window under either.
    resizes_on_request: bool
    # Whether it minimises a window that asks for no minimise box.
    minimises_any_window: bool


WINDOW_MANAGERS = {
    "openbox": WindowManager(
        ["openbox", "--sm-disable", "--config-file", str(Path(__file__).with_name("openbox-rc.xml"))],
        resizes_on_request=False, minimises_any_window=True),
    "icewm": WindowManager(
        ["icewm", "--config=" + str(Path(__file__).with_name("icewm-preferences"))],
        resizes_on_request=True, minimises_any_window=False),
}

_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def _raise_on_signal(signum, _frame):
    raise SystemExit(128 + signum)


def wait_for(what, predicate, timeout=STEP_TIMEOUT):
    """Polls predicate until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(POLL_INTERVAL)


def stop_process(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(STOP_TIMEOUT)


class XSession:
    """Xvfb, a window manager and a session bus, and the programs started on
    them. env is the environment for a program on this desktop."""

    def __init__(self):
        self.window_manager = os.environ.get("VORKEL_WINDOW_MANAGER", "openbox")
        self.wm = WINDOW_MANAGERS[self.window_manager]
        self.processes = []
        self.scratch = None
        self.env = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self):
        signal.signal(signal.SIGTERM, _raise_on_signal)
        signal.signal(signal.SIGINT, _raise_on_signal)
        self.scratch = tempfile.TemporaryDirectory(prefix="vorkel-desktop-")
        self.home = Path(self.scratch.name, "home")
        runtime = Path(self.scratch.name, "runtime")
        self.home.mkdir()
        runtime.mkdir(mode=0o700)
        try:
            display = self._start_server()
            # Nothing of the desktop that runs the tests leaks in: not its
            # Qt settings, its folders or its session bus.
            self.env = {name: value for name, value in os.environ.items()
                        if not name.startswith(("QT_", "XDG_", "DBUS_"))}
            self.env.update(DISPLAY=display, HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / ".config"),
                            XDG_RUNTIME_DIR=str(runtime), QT_QPA_PLATFORM="xcb")
            self._start_session_bus()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise

    def _start_session_bus(self):
        # Without one, libdbus in every Qt program starts a bus of its own
        # through dbus-launch where that is installed, writes it down in the
        # program's home and leaves it running.
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address",
                          "--address=unix:dir=" + self.scratch.name],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        ready, _, _ = select.select([bus.stdout], [], [], START_TIMEOUT)
        address = bus.stdout.readline().strip() if ready else ""
        if not address:
            raise AssertionError("dbus-daemon did not report its address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def close(self):
        """Ends every program started here, and fails when some program that
        they started in turn outlives them; that one is ended too."""
        for process in reversed(self.processes):
            stop_process(process)
        self.processes.clear()
        if not self.scratch:
            return
        try:
            wait_for("the programs that ran on this desktop to end", lambda: not self._survivors(), STOP_TIMEOUT)
        except AssertionError as timeout:
            survivors = self._survivors()
            for pid in survivors:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, signal.SIGTERM)
            raise AssertionError(f"{timeout}: {', '.join(survivors.values())}") from None
        finally:
            self.scratch.cleanup()
            self.scratch = None

    def _survivors(self):
        """The running processes whose environment names a folder of this
        session, by process id: those started on this desktop or by them."""
        marker = self.scratch.name.encode()
        survivors = {}
        for entry in Path("/proc").iterdir():
            try:
                if entry.name.isdigit() and marker in (entry / "environ").read_bytes():
                    survivors[int(entry.name)] = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode().strip()
            except OSError:
                continue
        return survivors

    def spawn(self, args, **options):
        """Starts a program that the session ends when it closes."""
        options.setdefault("env", self.env)
        process = subprocess.Popen(args, preexec_fn=_die_with_parent, stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def stop(self, process):
        stop_process(process)
        if process in self.processes:
            self.processes.remove(process)

    def _start_server(self):
        read_end, write_end = os.pipe()
        try:
            # Without -noreset the server resets whenever its last client
            # leaves, and turns away whoever connects meanwhile.
            self.spawn(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                        "-screen", "0", "{}x{}x24".format(*SCREEN_SIZE)],
                       pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + START_TIMEOUT
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    raise AssertionError("Xvfb did not report a display number")
                number += chunk
            return ":" + number.decode().strip()
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _start_window_manager(self):
        # The window manager keeps its files under a home of its own; the
        # programs' home stays theirs.
        wm_home = Path(self.scratch.name, self.window_manager)
        wm_home.mkdir()
        self.spawn(self.wm.command,
                   env=dict(self.env, HOME=str(wm_home), XDG_CONFIG_HOME=str(wm_home / ".config")),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(f"{self.window_manager} to manage the screen",
                 lambda: self.property(None, "_NET_SUPPORTING_WM_CHECK"), START_TIMEOUT)

    # --- reading the X server -------------------------------------------

    def x(self, *args):
        """Runs an X client on this desktop and returns what it printed."""
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=COMMAND_TIMEOUT).stdout

    def property(self, window, name):
        """The value of a property of a window (None: the root window) as
        xprop prints it, or None when it is not set."""
        target = ["-root"] if window is None else ["-id", str(window)]
        output = self.x("xprop", "-notype", *target, name)
        # Nothing at all comes out when the window has just gone.
        if not output or "not found" in output or "no such atom" in output:
            return None
        return output.split("=", 1)[1].strip() if "=" in output else output.split(":", 1)[1].strip()

    def title(self, window):
        value = self.property(window, "_NET_WM_NAME")
        return value[1:-1] if value else None

    def atoms(self, window, name):
        value = self.property(window, name)
        return set(filter(None, (atom.strip() for atom in value.split(",")))) if value else set()

    def normal_hints(self, window):
        """The sizes in WM_NORMAL_HINTS by xprop's names for them: 'minimum', 'maximum', …"""
        text = self.x("xprop", "-notype", "-id", str(window), "WM_NORMAL_HINTS")
        return {kind: (int(w), int(h)) for kind, w, h in re.findall(r"specified (\w+) size: (\d+) by (\d+)", text)}

    def motif_hints(self, window):
        value = self.property(window, "_MOTIF_WM_HINTS")
        return [int(field, 16) for field in value.split(",")] if value else None

    def window_info(self, window):
        """Place on the screen, size, map state, parent and root of a window."""
        text = self.x("xwininfo", "-children", "-id", str(window)) + self.x("xwininfo", "-id", str(window))
        if "Map State" not in text:
            raise AssertionError(f"window {window:#x} is gone")
        field = lambda label: re.search(label + r":\s+(\S+)", text).group(1)
        return {
            "left": int(field("Absolute upper-left X")),
            "top": int(field("Absolute upper-left Y")),
            "width": int(field("Width")),
            "height": int(field("Height")),
            "viewable": field("Map State") == "IsViewable",
            "parent": int(field("Parent window id"), 16),
            "root": int(field("Root window id"), 16),
        }

    def clients(self):
        """The top-level windows that the window manager manages."""
        value = self.property(None, "_NET_CLIENT_LIST") or ""
        return [int(window, 16) for window in re.findall(r"0x[0-9a-f]+", value)]

    def windows_of(self, process):
        """The viewable windows of a process, managed or not."""
        return [int(window) for window in
                self.x("xdotool", "search", "--onlyvisible", "--pid", str(process.pid)).split()]

    def close_window(self, window):
        """Asks the window manager to close a window, as its close box does."""
        self.x("wmctrl", "-i", "-c", hex(window))

    def frame(self, window):
        """The window manager's frame around a window: its ancestor that is a
        child of the root window."""
        info = self.window_info(window)
        while info["parent"] != info["root"]:
            window = info["parent"]
            info = self.window_info(window)
        return window

    def close_button(self, window):
        """The centre of the close button on the window's title bar."""
        info = self.window_info(window)
        tree = self.x("xwininfo", "-tree", "-id", str(self.frame(window)))
        geometry = re.compile(r"(\d+)x(\d+)[+-]\d+[+-]\d+\s+\+(-?\d+)\+(-?\d+)")
        boxes = [(line, *map(int, found.groups())) for line in tree.splitlines() if (found := geometry.search(line))]
        if self.window_manager == "icewm":
            # icewm names the parts of its frames.
            buttons = [(x, y, w, h) for line, w, h, x, y in boxes if '"Close":' in line]
        else:
            # openbox's buttons are the small squares above the window; the
            # close button is the rightmost.
            buttons = [(x, y, w, h) for _line, w, h, x, y in boxes if w == h and 8 <= w <= 32 and y < info["top"]]
        if not buttons:
            raise AssertionError(f"{self.window_manager} drew no close button on the title bar")
        x, y, width, height = max(buttons)
        return x + width // 2, y + height // 2

    def task_pane(self):
        """A picture of the part of the task bar that holds the programs'
        buttons, bare without them: the window that icewm names "TaskPane".
        None under openbox, which has no task bar."""
        if self.window_manager != "icewm":
            return None
        (pane,) = map(int, self.x("xdotool", "search", "--name", "^TaskPane$").split())
        return self.shot_of(pane)

    # --- the pointer ----------------------------------------------------

    def move_pointer(self, x, y):
        # xdotool's --sync waits for a motion, which never comes when the
        # pointer is already there.
        if not self.x("xdotool", "getmouselocation").startswith(f"x:{x} y:{y} "):
            self.x("xdotool", "mousemove", "--sync", str(x), str(y))

    def click(self, x, y):
        self.move_pointer(x, y)
        self.x("xdotool", "click", "1")

    def drag(self, start, by):
        """Drags with the left button pressed from start, by (dx, dy)."""
        self.move_pointer(*start)
        self.x("xdotool", "mousedown", "1")
        for step in range(1, DRAG_STEPS + 1):
            self.x("xdotool", "mousemove", "--sync", str(start[0] + by[0] * step // DRAG_STEPS),
                   str(start[1] + by[1] * step // DRAG_STEPS))
        self.x("xdotool", "mouseup", "1")

    def park_pointer(self):
        self.move_pointer(*POINTER_REST)

    # --- pictures -------------------------------------------------------

    def shot(self, left, top, width, height):
        ppm = subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                              "+repage", "-depth", "8", "ppm:-"],
                             env=self.env, capture_output=True, timeout=COMMAND_TIMEOUT, check=True).stdout
        return Shot(left, top, ppm)

    def shot_of(self, window):
        info = self.window_info(window)
        return self.shot(info["left"], info["top"], info["width"], info["height"])

    def settled_shot(self, window, quiet=0.3):
        """A picture of the window once it has not changed for a moment."""
        previous = self.shot_of(window)
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            time.sleep(quiet)
            current = self.shot_of(window)
            if current.differing_pixels(previous) == 0:
                return current
            previous = current
        raise AssertionError("the window kept changing")
