// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

// The windows are laid out in twips for a screen of 12 twips a pixel
// (120 dots an inch); this converts to pixels, to the nearest pixel.
constexpr int TwipsPerPixel = 12;
constexpr int pixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// Text sizes of the windows, in pixels at that scale.
constexpr int SmallTextPixels = 13;  // 7.8 points
constexpr int MediumTextPixels = 19; // 11.4 points
constexpr int LargeTextPixels = 23;  // 13.8 points

// "MS Sans Serif" at a pixel size, falling back to the first installed of a
// few common sans-serif faces where that family is missing.
QFont designFont(int pixelSize, QFont::Weight weight = QFont::Bold);

// The family designFont uses, given the installed families as
// QFontDatabase::families() lists them: "MS Sans Serif" or the first
// installed of its stand-ins, else "MS Sans Serif" for fontconfig to match.
QString designFamilyAmong(const QStringList &installedFamilies);
