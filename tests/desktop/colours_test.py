# SPDX-License-Identifier: MIT
"""The game's colours on a light and on a dark desktop, started as a desktop
session starts it: DISPLAY names the display and no Qt platform is named.
The message line reads on its white after "Start", the captions on the
table's grey, and the history window is the grey of its rows."""

import tempfile
import unittest
from collections import Counter
from pathlib import Path

from desktoptest import TABLE_GREY, DesktopTest

# Qt's own KDE theme takes its colours from kdeglobals; these are a dark
# scheme's: pale text on dark faces.
DARK_KDEGLOBALS = """\
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
"""

# The least contrast for text in the WCAG guidelines.
READABLE_CONTRAST = 4.5

# Places in the game's client area: inside the message line's border, and
# around the "Dealer" caption.
MESSAGE_TEXT = (91, 260, 189, 22)
DEALER_CAPTION = (24, 6, 49, 16)
# Places in the history window: its bare back beside the rows' frame, and the
# empty ends of the first row's name and of the fifth row's money.
HISTORY_BACK = (4, 4)
HISTORY_ROWS = ((215, 45), (285, 160))


def luminance(colour):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = map(linear, colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    darker, lighter = sorted((luminance(one), luminance(other)))
    return (lighter + 0.05) / (darker + 0.05)


def caption_contrast(picture, left, top, width, height):
    """The contrast between an area's commonest colour, its back, and the
    pixel that stands out most from it."""
    colours = Counter(picture.pixel(x, y) for x in range(left, left + width) for y in range(top, top + height))
    back = colours.most_common(1)[0][0]
    return max(contrast(back, colour) for colour in colours)


class ColoursTest(DesktopTest):
    def setUp(self):
        # Every case starts its own game on its own desktop colours.
        pass

    def session_environment(self, dark):
        env = {name: value for name, value in self.desktop.env.items()
               if name not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
        if dark:
            # Outside the game's home, which stays the game's own.
            theme = tempfile.TemporaryDirectory(prefix="vorkel-dark-theme-")
            self.addCleanup(theme.cleanup)
            Path(theme.name, "kdeglobals").write_text(DARK_KDEGLOBALS)
            env.update(QT_QPA_PLATFORMTHEME="kde", KDE_SESSION_VERSION="5", XDG_CONFIG_DIRS=theme.name)
        return env

    def test_light_and_dark_desktops(self):
        for name, dark in (("light", False), ("dark", True)):
            with self.subTest(f"{name} desktop"):
                self.start_game(self.session_environment(dark))
                menu_height = self.menu_bar_height()
                self.deal()

                game = self.desktop.settled_shot(self.window)
                self.keep(game, f"{name}-game")
                for what, (left, top, width, height) in (("message line", MESSAGE_TEXT),
                                                         ("Dealer", DEALER_CAPTION)):
                    seen = caption_contrast(game, left, top + menu_height, width, height)
                    self.assertGreaterEqual(seen, READABLE_CONTRAST, f"{what} on the {name} desktop")

                game_menu, _about = self.menu_bar_items()
                history = self.desktop.settled_shot(self.open_history(game_menu))
                self.keep(history, f"{name}-history")
                self.assertEqual(history.pixel(*HISTORY_BACK), TABLE_GREY, "the history window's back")
                for row in HISTORY_ROWS:
                    self.assertEqual(history.pixel(*row), TABLE_GREY, f"a row at {row}")
                self.end_game()


if __name__ == "__main__":
    unittest.main()
