# SPDX-License-Identifier: MIT
"""The history window on a real desktop: its place, size and border, above
the game it belongs to, and the game standing still, close box included, for
as long as it is open."""

import time
import unittest

from desktoptest import CLIENT_LEFT, CLIENT_TOP, NOTHING_HAPPENS_WAIT, START_BUTTON, DesktopTest
from xsession import wait_for

HISTORY_LEFT, HISTORY_TOP, HISTORY_WIDTH, HISTORY_HEIGHT = 428, 174, 313, 320
# The middle of its "Close" button, at (200, 270) in the window, 91 x 31 pixels.
CLOSE_BUTTON = (HISTORY_LEFT + 200 + 91 // 2, HISTORY_TOP + 270 + 31 // 2)
# Where the test moves the history window so that it covers no part of the game.
OUT_OF_THE_WAY = (620, 420)
# A spot of the game's table that the history window at its place leaves bare.
GAME_BESIDE_HISTORY = (CLIENT_LEFT + 10, CLIENT_TOP + 10)


class HistoryTest(DesktopTest):
    def setUp(self):
        super().setUp()
        # Read while the game is enabled: a disabled menu bar greys its captions.
        self.game_menu, _about = self.menu_bar_items()

    def assertAtItsPlaceOffTaskBar(self, window):
        info = self.desktop.window_info(window)
        self.assertEqual((info["left"], info["top"], info["width"], info["height"]),
                         (HISTORY_LEFT, HISTORY_TOP, HISTORY_WIDTH, HISTORY_HEIGHT))
        self.assertOffTaskBar(window)

    def test_place_border_and_owner(self):
        desktop = self.desktop
        history = self.open_history(self.game_menu)
        self.assertAtItsPlaceOffTaskBar(history)
        self.assertFixedDialog(history, (HISTORY_WIDTH, HISTORY_HEIGHT))
        looks = desktop.settled_shot(history)
        self.keep(looks, "history")

        # It belongs to the game window, so the window manager keeps it above
        # the game, which a click raises.
        owner = desktop.property(history, "WM_TRANSIENT_FOR")
        self.assertEqual(int(owner.split("#")[-1], 16) if owner else None, self.window, "WM_TRANSIENT_FOR")
        desktop.click(*GAME_BESIDE_HISTORY)
        desktop.park_pointer()
        time.sleep(NOTHING_HAPPENS_WAIT)
        self.assertEqual(desktop.settled_shot(history).differing_pixels(looks), 0, "the game covers the history window")

    def test_game_stands_still_while_history_is_open(self):
        desktop = self.desktop
        history = self.open_history(self.game_menu)
        desktop.x("xdotool", "windowmove", "--sync", str(history), *map(str, OUT_OF_THE_WAY))
        before = desktop.settled_shot(self.window)
        self.keep(before, "game-disabled")

        # "Start", the Game menu and the close box: none of them answers.
        desktop.click(*START_BUTTON)
        desktop.click(*self.game_menu)
        time.sleep(NOTHING_HAPPENS_WAIT)
        self.assertEqual(self.open_menus(), [], "the Game menu opened")
        desktop.click(*desktop.close_button(self.window))
        time.sleep(NOTHING_HAPPENS_WAIT)
        self.assertIn(self.window, desktop.clients(), "the close box closed the game window")
        self.assertIsNone(self.game.poll(), "the close box ended the game")
        desktop.park_pointer()
        self.assertEqual(desktop.settled_shot(self.window).differing_pixels(before), 0, "the game window changed")

        desktop.click(*desktop.close_button(history))
        wait_for("the history window to close", lambda: history not in desktop.clients())
        self.deal()

        # Opened again it stands at its own place, not where it was moved, and
        # "Close" lets the game go on as well: clicked, or pressed with Space,
        # as the window opens active with the focus on "Close".
        for name, close in (("a click on Close", lambda: desktop.click(*CLOSE_BUTTON)),
                            ("Space", lambda: desktop.x("xdotool", "key", "space"))):
            with self.subTest(name):
                history = self.open_history(self.game_menu)
                self.assertAtItsPlaceOffTaskBar(history)
                close()
                wait_for("the history window to close", lambda: history not in desktop.clients())
        desktop.click(*self.game_menu)
        self.open_menu_entries(3)


if __name__ == "__main__":
    unittest.main()
