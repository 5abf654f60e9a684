// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// A history file as the game writes it: Anna with 215, Ben with 130 and
// three empty rows, 41 bytes.
inline const QByteArray AnnaAndBen("Anna\r\n 215\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n\r\n 0\r\n");
