# SPDX-License-Identifier: MIT
"""The game started where it has no X display: one line on standard error
that says what is wrong and what to do, and exit status 1, not Qt's abort. A
platform named outright is left to Qt."""

import os
import subprocess
import unittest
from pathlib import Path

RUN_TIMEOUT = 20.0
# How long a game that starts normally is left running before it is ended.
RUNNING_FOR = 1.0

ADVICE = "start the game from a desktop session, or set DISPLAY to a running X server"


def free_display():
    """A display name that no X server on this machine answers to."""
    sockets = Path("/proc/net/unix").read_text()
    for number in range(900, 1000):
        socket = f"/tmp/.X11-unix/X{number}"
        if not Path(socket).exists() and socket not in sockets:
            return f":{number}"
    raise AssertionError("every display from :900 to :999 is taken")


def environment(**variables):
    """This environment without a display or a platform, then the variables given."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(variables)
    return env


class StartWithoutDisplayTest(unittest.TestCase):
    def test_refuses_in_one_line(self):
        display = free_display()
        cases = (
            ("no display at all", {}, "vorkel: no display found; " + ADVICE),
            ("variables set but empty", {"DISPLAY": "", "WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": ""},
             "vorkel: no display found; " + ADVICE),
            # The game runs on X alone, through XWayland on a Wayland desktop.
            ("a Wayland display but no X display", {"WAYLAND_DISPLAY": "wayland-0"},
             "vorkel: no display found; " + ADVICE),
            ("a display no server answers", {"DISPLAY": display},
             f"vorkel: cannot open the display {display}; " + ADVICE),
        )
        for name, variables, line in cases:
            with self.subTest(name):
                run = subprocess.run([os.environ["VORKEL_GAME"]], env=environment(**variables),
                                     stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                     timeout=RUN_TIMEOUT)
                # A negative status is a signal: Qt's abort, with its core dump.
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stderr, line + "\n")
                self.assertEqual(run.stdout, "")

    def test_a_named_platform_is_left_to_qt(self):
        game = subprocess.Popen([os.environ["VORKEL_GAME"]], env=environment(QT_QPA_PLATFORM="offscreen"),
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            with self.assertRaises(subprocess.TimeoutExpired, msg="the game ended at once"):
                game.wait(RUNNING_FOR)
        finally:
            game.terminate()
            _, errors = game.communicate(timeout=RUN_TIMEOUT)
        self.assertNotIn("vorkel:", errors)


if __name__ == "__main__":
    unittest.main()
