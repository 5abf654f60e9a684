// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// The picture of card index 0 (the back) to 52, in 24-bit RGB.
QImage drawCard(int cardIndex);

// The icons' file names under the assets folder, as the resources list them.
inline const QString GameIconFile = QStringLiteral("icons/vorkel.png");
inline const QString HistoryIcon32File = QStringLiteral("icons/history-32.png");
inline const QString HistoryIcon16File = QStringLiteral("icons/history-16.png");

// Writes the 53 cards and the three icons under `assetsDir`; false, with
// the reason in `error`, when a file cannot be written.
bool writeAssets(const QString &assetsDir, QString &error);

// Every picture at its real size and again three times as large, for a
// person to judge the deck.
QImage contactSheet();
