// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Keeps a top-level window's button out of the desktop's task bar, each time
// the window is shown. Does nothing but on X11.
void keepOffTaskbar(QWidget &window);
