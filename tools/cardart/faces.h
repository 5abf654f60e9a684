// SPDX-License-Identifier: MIT
#pragma once

#include "rules/card.h"

#include <QImage>

// The face of a card: corner indices, then pips, the ace's large sign or
// the framed court figure.
QImage drawFace(const CardFace &face);
