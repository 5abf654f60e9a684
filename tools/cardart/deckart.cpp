// SPDX-License-Identifier: MIT
#include "tools/cardart/deckart.h"

#include "rules/card.h"
#include "tools/cardart/back.h"
#include "tools/cardart/canvas.h"
#include "tools/cardart/faces.h"
#include "tools/cardart/icons.h"

#include <QDir>
#include <QPainter>

QImage drawCard(int cardIndex)
{
    // An index that names no face gets the back picture.
    const std::optional<CardFace> face = cardFaceOf(cardIndex);
    const QImage picture = face ? drawFace(*face) : drawBack();
    // Converted so every saved card has the one 24-bit format, whatever format drawFace or
    // drawBack hands back.
    return picture.convertToFormat(QImage::Format_RGB888);
}

static bool save(const QImage &image, const QString &path, QString &error)
{
    // mkpath also makes any subfolder that the name carries, such as the icons folder, and
    // succeeds when it already exists; either failure gives the same message with the full path.
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

bool writeAssets(const QString &assetsDir, QString &error)
{
    const QDir dir(assetsDir);
    // Stops at the first file that fails, with the files written before it left in place.
    for (int index = CardBack; index <= DeckSize; ++index)
        if (!save(drawCard(index), dir.filePath(QString::fromStdString(cardPictureName(index))), error))
            return false;
    // The && chain skips the remaining icons once one fails, so `error` names the first file that
    // could not be written.
    return save(drawGameIcon(), dir.filePath(GameIconFile), error)
        && save(drawHistoryIcon(32), dir.filePath(HistoryIcon32File), error)
        && save(drawHistoryIcon(16), dir.filePath(HistoryIcon16File), error);
}

QImage contactSheet()
{
    // Fourteen to a row in index order, the back first; the icons beside
    // the small cards.
    constexpr int perRow = 14;
    constexpr int gap = 6;
    constexpr int zoom = 3;
    constexpr int cards = DeckSize + 1;
    // Rounds up: with DeckSize 52 there are 53 pictures and (53 + 13) / 14 = 4 rows.
    constexpr int rows = (cards + perRow - 1) / perRow;
    // The band of real-size cards, one gap above each row and one below the last; the enlarged
    // band starts under it.
    const int smallHeight = rows * (CardHeight + gap) + gap;
    const QSize cell((CardWidth + gap) * zoom, (CardHeight + gap) * zoom);
    QImage sheet(perRow * cell.width() + gap, smallHeight + rows * cell.height() + 40 + gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0, 110, 60));
    QPainter painter(&sheet);
    for (int index = CardBack; index <= DeckSize; ++index) {
        const QImage card = drawCard(index);
        // The back is index 0, so it takes column 0 of row 0 and index 14 starts the second row.
        const int column = index % perRow;
        const int row = index / perRow;
        painter.drawImage(gap + column * (CardWidth + gap), gap + row * (CardHeight + gap), card);
        // The target rectangle is three times the card's size, so QPainter scales the card up to
        // fill it.
        painter.drawImage(QRect(QPoint(gap + column * cell.width(), smallHeight + row * cell.height()),
                                card.size() * zoom),
                          card);
    }
    // The icons stand just right of the last column of small cards.
    const int iconLeft = gap + perRow * (CardWidth + gap);
    painter.drawImage(iconLeft, gap, drawGameIcon());
    painter.drawImage(iconLeft, gap + 40, drawHistoryIcon(32));
    painter.drawImage(iconLeft, gap + 80, drawHistoryIcon(16));
    // Enlarged copies of the icons beside their real-size ones.
    painter.drawImage(QRect(iconLeft + 40, gap, 96, 96), drawGameIcon());
    painter.drawImage(QRect(iconLeft + 40, gap + 100, 96, 96), drawHistoryIcon(32));
    painter.drawImage(QRect(iconLeft + 140, gap + 100, 48, 48), drawHistoryIcon(16));
    return sheet;
}
