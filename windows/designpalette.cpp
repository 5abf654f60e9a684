// SPDX-License-Identifier: MIT
#include "windows/designpalette.h"

#include <QApplication>
#include <QPalette>

void useDesignPalette()
{
    // From the one face colour Qt derives the classic set: black text, white
    // bases, a white light edge, grey shadows, and a darker grey for disabled
    // buttons and text.
    QPalette palette(LightGrey);
    // A caption is only ever disabled with the whole game window, while the
    // history window is open, and should read as before meanwhile.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    // The face colour leaves these to the desktop; a dark theme's would not
    // match the grey.
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    QApplication::setPalette(palette);
}
