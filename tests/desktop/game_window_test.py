# SPDX-License-Identifier: MIT
"""The game window as a window manager sees it: title, place, size, border
and task bar, and its menu where the X server shows it."""

import unittest

from desktoptest import CLIENT_HEIGHT, CLIENT_LEFT, CLIENT_TOP, CLIENT_WIDTH, GAME_TITLE, TABLE_GREY, DesktopTest
from xsession import wait_for


class GameWindowTest(DesktopTest):
    def assertGameMenuUnderMenuBar(self):
        """The Game menu opens with its top on the menu bar's bottom, as the
        X server places the two; Qt's own idea of its window's place can be
        off by a title bar."""
        game_menu, _about = self.menu_bar_items()
        self.desktop.click(*game_menu)
        self.open_menu_entries(3)
        (menu,) = self.open_menus()
        self.assertEqual(self.desktop.window_info(menu)["top"],
                         self.desktop.window_info(self.window)["top"] + self.menu_bar_height(),
                         "the Game menu's top")
        self.desktop.x("xdotool", "key", "Escape")
        wait_for("the Game menu to close", lambda: not self.open_menus())
        self.desktop.park_pointer()

    def test_title_place_and_size(self):
        desktop = self.desktop
        self.assertEqual(desktop.title(self.window), GAME_TITLE)

        # The window holds the menu bar above the client area.
        menu_height = self.menu_bar_height()
        self.assertGreater(menu_height, 0)
        info = desktop.window_info(self.window)
        self.assertEqual((info["left"], info["top"] + menu_height), (CLIENT_LEFT, CLIENT_TOP))
        self.assertEqual((info["width"], info["height"]), (CLIENT_WIDTH, CLIENT_HEIGHT + menu_height))

        # The table's grey reaches the four corners of the client area, and
        # the row above it belongs to the menu bar.
        self.keep(desktop.shot_of(self.window), "game")
        picture = desktop.shot(CLIENT_LEFT, CLIENT_TOP - 1, CLIENT_WIDTH, CLIENT_HEIGHT + 1)
        for x, y in ((0, 1), (CLIENT_WIDTH - 1, 1), (0, CLIENT_HEIGHT), (CLIENT_WIDTH - 1, CLIENT_HEIGHT)):
            self.assertEqual(picture.pixel(x, y), TABLE_GREY, f"client pixel {x}, {y - 1}")
        self.assertNotEqual(picture.pixel(0, 0), TABLE_GREY, "the row above the client area")
        self.assertGameMenuUnderMenuBar()

    def test_fixed_size_with_a_close_box_only(self):
        info = self.desktop.window_info(self.window)
        self.assertFixedDialog(self.window, (info["width"], info["height"]))

    def test_no_task_bar_button_when_shown_and_after_minimise(self):
        desktop = self.desktop
        self.assertOffTaskBar(self.window)

        if desktop.wm.minimises_any_window:
            desktop.x("xdotool", "windowminimize", str(self.window))
            wait_for("the window manager to minimise the window",
                     lambda: "_NET_WM_STATE_HIDDEN" in desktop.atoms(self.window, "_NET_WM_STATE"))
            self.assertOffTaskBar(self.window)

            desktop.x("xdotool", "windowactivate", str(self.window))
            wait_for("the window manager to restore the window",
                     lambda: "_NET_WM_STATE_HIDDEN" not in desktop.atoms(self.window, "_NET_WM_STATE"))
            self.assertOffTaskBar(self.window)
            info = desktop.window_info(self.window)
            self.assertTrue(info["viewable"])
            self.assertEqual(info["left"], CLIENT_LEFT)
        self.assertGameMenuUnderMenuBar()


if __name__ == "__main__":
    unittest.main()
