// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The light grey of the card table, of the history window's rows and of every
// window and button face.
constexpr QColor LightGrey(192, 192, 192);

// Gives the whole program the colours its windows were drawn against: black
// text on light grey faces and white bases, whatever colours the desktop's
// theme offers. Call it once the application object exists, before any window.
void useDesignPalette();
