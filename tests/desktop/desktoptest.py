# SPDX-License-Identifier: MIT
"""The base of the desktop tests: the real game on a private X desktop, what
its windows look like to a window manager, and its menus found by eye."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from xsession import START_TIMEOUT, XSession, wait_for

GAME_TITLE = "Vorkel  (V1.2)"
HISTORY_TITLE = "History"
ABOUT_TITLE = "About Vorkel"

# The game window's client area below its menu bar, on the screen. The table
# is painted in its grey right up to the menu bar.
CLIENT_LEFT, CLIENT_TOP, CLIENT_WIDTH, CLIENT_HEIGHT = 264, 179, 302, 424
TABLE_GREY = (192, 192, 192)
# The middle of the hand's button, "Start" before the deal: the bet frame
# lies at (20, 140) in the client area, the button at (200, 20) in the frame,
# 51 x 31 pixels.
START_BUTTON = (CLIENT_LEFT + 20 + 200 + 51 // 2, CLIENT_TOP + 140 + 20 + 31 // 2)

# How long a click gets to show an effect when it must have none.
NOTHING_HAPPENS_WAIT = 0.4
# How long the game gets to end once its windows are closed; a sanitized
# build checks the whole heap for leaks first.
END_TIMEOUT = 5.0
# The tail of what the game wrote that a failure shows.
ERRORS_SHOWN = 6000

# _MOTIF_WM_HINTS: which fields are set, the window functions and the
# decorations that the window asks for; "all" would invert the others.
MWM_HINTS_FUNCTIONS = 1
MWM_HINTS_DECORATIONS = 2
MWM_ALL = 1
MWM_FUNC_MINIMIZE = 8
MWM_FUNC_MAXIMIZE = 16
MWM_FUNC_CLOSE = 32
MWM_DECOR_TITLE = 8
MWM_DECOR_MINIMIZE = 32
MWM_DECOR_MAXIMIZE = 64


class DesktopTest(unittest.TestCase):
    """One desktop for the test class and a fresh game on it for every test.
    The build says where the game is and where pictures go."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = XSession()
        cls.desktop.start()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def setUp(self):
        self.start_game()

    def start_game(self, env=None):
        """Starts the game, in the session's environment unless env is given,
        and waits until its window is viewable. The game is ended and checked
        when the test ends, unless the test calls end_game first."""
        errors = tempfile.TemporaryFile()
        self.game = self.desktop.spawn([os.environ["VORKEL_GAME"]], env=env or self.desktop.env, stderr=errors)
        # What the game writes to standard error, for a failure to show.
        self.game.errors = errors
        self.addCleanup(self.end_game, self.game)
        self.window = wait_for("the game window to show", lambda: self.viewable_window(GAME_TITLE), START_TIMEOUT)
        self.desktop.park_pointer()

    def end_game(self, game=None):
        """Closes the windows of the game (the latest unless given) as a
        player would, the newest first, and expects the program to end with
        status 0. Built with the sanitizers, it ends otherwise after a memory
        error or a leak. A game ended once is not checked again."""
        game = game or self.game
        if game.errors.closed:
            return
        asked = set()

        def ended():
            if game.poll() is not None:
                return True
            windows = self.managed_windows(game)
            if windows and windows[-1] not in asked:
                asked.add(windows[-1])
                self.desktop.close_window(windows[-1])
            return False

        try:
            wait_for("the game to end once its windows were closed", ended, END_TIMEOUT)
            problem = None if game.returncode == 0 else f"the game ended with status {game.returncode}"
        except AssertionError as timeout:
            problem = str(timeout)
        self.desktop.stop(game)
        game.errors.seek(0)
        output = game.errors.read().decode(errors="replace")[-ERRORS_SHOWN:]
        game.errors.close()
        if problem:
            self.fail(f"{problem}\n{output}")

    def managed_windows(self, game):
        """The game's managed windows, in the order they were first mapped."""
        return [window for window in self.desktop.clients()
                if self.desktop.property(window, "_NET_WM_PID") == str(game.pid)]

    def viewable_window(self, title):
        """The game's managed window with this title when it is viewable, else None."""
        for window in self.managed_windows(self.game):
            if self.desktop.title(window) == title:
                return window if self.desktop.window_info(window)["viewable"] else None
        return None

    def open_menus(self):
        """The game's viewable windows that the window manager does not manage."""
        managed = set(self.desktop.clients())
        return [window for window in self.desktop.windows_of(self.game) if window not in managed]

    def keep(self, picture, what):
        """Saves a picture in the build folder for a person to look at."""
        folder = Path(os.environ["VORKEL_PICTURES"])
        folder.mkdir(parents=True, exist_ok=True)
        name = f"{type(self).__name__}-{self._testMethodName}-{what}.png"
        subprocess.run(["convert", "ppm:-", str(folder / name)], input=picture.ppm, timeout=10, check=True)

    # --- the game's menus -----------------------------------------------

    def menu_bar_height(self):
        """Rows from the game window's top to the first row of the table's
        grey. The menu bar is painted in that grey too, down to a darker line
        along its bottom edge."""
        picture = self.desktop.settled_shot(self.window)
        rows = [picture.pixel(1, row) for row in range(picture.height)]
        edge = next((row for row, colour in enumerate(rows) if colour != TABLE_GREY), None)
        if edge is not None:
            for row in range(edge + 1, picture.height):
                if rows[row] == TABLE_GREY:
                    return row
        raise AssertionError("no table grey below the menu bar")

    def menu_bar_items(self):
        """The screen centres of the captions on the game's menu bar, left to right."""
        info = self.desktop.window_info(self.window)
        height = self.menu_bar_height()
        bar = self.desktop.shot(info["left"], info["top"], info["width"], height)
        return [(bar.left + (first + last) // 2, bar.top + height // 2) for first, last in bar.ink_runs()]

    def open_menu_entries(self, count):
        """The screen centres of the count entries of the menu that has just opened."""
        def entries():
            menus = self.open_menus()
            if len(menus) != 1:
                return None
            menu = self.desktop.shot_of(menus[0])
            runs = menu.ink_runs(vertical=True)
            return [(menu.left + menu.width // 2, menu.top + (first + last) // 2)
                    for first, last in runs] if len(runs) == count else None
        return wait_for(f"a menu of {count} entries to open", entries)

    def open_history(self, game_menu):
        """Game > History by real clicks, from the Game menu's caption at
        game_menu; returns the history window once it is viewable."""
        self.desktop.click(*game_menu)
        new, history, exit_entry = self.open_menu_entries(3)
        self.desktop.click(*history)
        window = wait_for("the history window", lambda: self.viewable_window(HISTORY_TITLE))
        self.desktop.park_pointer()
        return window

    def deal(self):
        """A real click on "Start"; returns once the table shows the deal."""
        before = self.desktop.settled_shot(self.window)
        self.desktop.click(*START_BUTTON)
        self.desktop.park_pointer()
        wait_for("the table to show the deal", lambda: self.desktop.shot_of(self.window).differing_pixels(before) > 0)

    # --- what the window manager is told --------------------------------

    def assertFixedDialog(self, window, size):
        """The window asks for a fixed size, a title bar with a close box and
        no minimise or maximise box, and the window manager keeps it so."""
        hints = self.desktop.normal_hints(window)
        self.assertEqual(hints.get("minimum"), size, "minimum size in WM_NORMAL_HINTS")
        self.assertEqual(hints.get("maximum"), size, "maximum size in WM_NORMAL_HINTS")

        flags, functions, decorations = self.desktop.motif_hints(window)[:3]
        both = MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS
        self.assertEqual(flags & both, both, "_MOTIF_WM_HINTS flags")
        self.assertEqual(functions & (MWM_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE),
                         MWM_FUNC_CLOSE, "_MOTIF_WM_HINTS functions")
        self.assertEqual(decorations & (MWM_ALL | MWM_DECOR_TITLE | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
                         MWM_DECOR_TITLE, "_MOTIF_WM_HINTS decorations")

        allowed = self.desktop.atoms(window, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_CLOSE", allowed)
        refused = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
        if not self.desktop.wm.resizes_on_request:
            refused.add("_NET_WM_ACTION_RESIZE")
        self.assertFalse(allowed & refused, "the window manager offers to resize")

        # A player's drag on the frame's lower right corner, and where the
        # window manager refuses them, a program's request.
        frame = self.desktop.window_info(self.desktop.frame(window))
        corner = (frame["left"] + frame["width"] - 1, frame["top"] + frame["height"] - 1)
        self.desktop.drag(corner, (50, 50))
        self.desktop.park_pointer()
        if not self.desktop.wm.resizes_on_request:
            self.desktop.x("xdotool", "windowsize", str(window), str(size[0] + 50), str(size[1] + 50))
        time.sleep(NOTHING_HAPPENS_WAIT)
        info = self.desktop.window_info(window)
        self.assertEqual((info["width"], info["height"]), size, "size after a drag on the frame's corner")

    def assertOffTaskBar(self, window):
        """The window manager is asked to leave the window off its task bar,
        and it has: icewm's shows no button (of this window or another)."""
        wait_for("the window manager to leave the window off the task bar",
                 lambda: "_NET_WM_STATE_SKIP_TASKBAR" in self.desktop.atoms(window, "_NET_WM_STATE"))
        if self.desktop.task_pane() is not None:
            wait_for("a task bar with no button", lambda: not self.desktop.task_pane().ink_runs())
