# SPDX-License-Identifier: MIT
"""Exit and the game window's close box end the program at once with exit
status 0, asking nothing and writing nothing, in or out of a hand."""

import subprocess
import unittest

from desktoptest import DesktopTest

# The longest a player waits for the program to go.
EXIT_WITHIN = 1.0


def exit_entry(test):
    game_menu, about = test.menu_bar_items()
    test.desktop.click(*game_menu)
    new, history, exit_ = test.open_menu_entries(3)
    return exit_


def close_box(test):
    return test.desktop.close_button(test.window)


class ExitTest(DesktopTest):
    def setUp(self):
        # Every case starts its own game.
        pass

    def test_exit_and_close_box_end_the_program(self):
        cases = (
            ("Game, Exit", False, exit_entry),
            ("close box", False, close_box),
            ("Game, Exit with the cards dealt", True, exit_entry),
            ("close box with the cards dealt", True, close_box),
        )
        for name, deal_first, way in cases:
            with self.subTest(name):
                self.start_game()
                if deal_first:
                    self.deal()
                target = way(self)
                try:
                    self.desktop.click(*target)
                    status = self.game.wait(EXIT_WITHIN)
                except subprocess.TimeoutExpired:
                    self.fail(f"the game still runs {EXIT_WITHIN} s after the click")
                self.assertEqual(status, 0)
                self.assertEqual(sorted(path.name for path in self.desktop.home.rglob("*")), [],
                                 "files in the game's home")


if __name__ == "__main__":
    unittest.main()
