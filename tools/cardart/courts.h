// SPDX-License-Identifier: MIT
#pragma once

#include "rules/card.h"

#include <QImage>

// The framed, double-headed figure of a jack, queen or king, onto a face
// that already has its corner indices.
void drawCourt(QImage &card, const CardFace &face);
