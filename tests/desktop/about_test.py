# SPDX-License-Identifier: MIT
"""About on the menu bar: a real click opens the box at once, OK closes it,
and the hand in play looks as it did."""

import unittest

from desktoptest import ABOUT_TITLE, DesktopTest
from xsession import wait_for


class AboutTest(DesktopTest):
    def test_about_box_opens_and_ok_closes_it(self):
        desktop = self.desktop
        self.deal()
        before = desktop.settled_shot(self.window)
        game_menu, about = self.menu_bar_items()

        desktop.click(*about)
        box = wait_for("the About box", lambda: self.viewable_window(ABOUT_TITLE))
        self.assertEqual(self.open_menus(), [], "About opened a drop-down menu")
        self.assertIn("_NET_WM_STATE_MODAL", desktop.atoms(box, "_NET_WM_STATE"))
        picture = desktop.settled_shot(box)
        self.keep(picture, "box")

        # The box's lowest row of ink is its one button.
        button_rows = picture.ink_runs(vertical=True)[-1]
        (button_columns,) = picture.ink_runs(span=button_rows)
        desktop.click(picture.left + sum(button_columns) // 2, picture.top + sum(button_rows) // 2)
        wait_for("the About box to close", lambda: box not in desktop.clients())

        desktop.park_pointer()
        after = desktop.settled_shot(self.window)
        self.keep(after, "game-after")
        self.assertEqual(after.differing_pixels(before), 0, "the game window changed")
        self.assertIsNone(self.game.poll(), "the game ended")


if __name__ == "__main__":
    unittest.main()
