// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Keeps a top-level window's button out of the desktop's task bar. On X11 the
// window manager drops the skip-taskbar state whenever the window is hidden,
// so it is set again at every show. Elsewhere this does nothing.
void keepOffTaskbar(QWidget &window);
