// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The game window's icon: two fanned cards, 32 x 32, indexed colours.
QImage drawGameIcon();

// The history window's icon: three stacked diskettes, `size` 32 or 16,
// at most 16 indexed colours.
QImage drawHistoryIcon(int size);

// An indexed copy of a picture that uses few colours, the colour table in
// order of first appearance so that the file comes out the same every run;
// edge pixels become fully opaque or fully transparent. Stops the program
// when the picture has more than 256 colours.
QImage toIndexed(const QImage &image);
