// SPDX-License-Identifier: MIT
#pragma once

#include "rules/card.h"

#include <QPainterPath>
#include <QRectF>

// Outline of a suit sign filling `box`, for the signs too large to set by
// hand pixel by pixel (the aces' centre pips).
QPainterPath suitPath(Suit suit, const QRectF &box);
