// SPDX-License-Identifier: MIT
// The card art generator: the committed pictures are exactly what it draws
// today, with crisp corners and icons within their palettes.
#include "rules/card.h"
#include "tests/support/qtestmain.h"
#include "tools/cardart/deckart.h"
#include "tools/cardart/icons.h"

#include <QTemporaryDir>

namespace {

constexpr int CardCount = DeckSize + 1;

}

class CardArtTest : public QObject {
    Q_OBJECT

private slots:
    void committedAssetsMatchGenerator();
    void cornerIndicesAreCrispAndTurned();
    void iconsFitTheirPalettes_data();
    void iconsFitTheirPalettes();
};

void CardArtTest::committedAssetsMatchGenerator()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    QVERIFY2(writeAssets(dir.path(), error), qPrintable(error));
    QStringList files = {GameIconFile, HistoryIcon32File, HistoryIcon16File};
    for (int index = 0; index < CardCount; ++index)
        files.append(QString::fromStdString(cardPictureName(index)));
    for (const QString &file : files) {
        const QImage drawn(dir.filePath(file));
        const QImage committed(QStringLiteral(":/") + file);
        QVERIFY2(!committed.isNull(), qPrintable(file));
        QCOMPARE(committed.format(), drawn.format());
        QVERIFY2(committed.convertToFormat(QImage::Format_ARGB32) == drawn.convertToFormat(QImage::Format_ARGB32),
                 qPrintable(file + QStringLiteral(" differs from the generator; run cardart assets/")));
    }
}

void CardArtTest::cornerIndicesAreCrispAndTurned()
{
    // Rank and suit sign in the corner: only paper and ink, no blended
    // edge pixels, and the lower corner the upper one turned around.
    const QRect corner(2, 3, 11, 20);
    for (int index = 1; index < CardCount; ++index) {
        const QImage card = drawCard(index).convertToFormat(QImage::Format_RGB32);
        const QRgb ink = isRed(cardFaceOf(index)->suit) ? qRgb(204, 0, 0) : qRgb(0, 0, 0);
        int inked = 0;
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QRgb pixel = card.pixel(x, y);
                QVERIFY2(pixel == ink || pixel == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("card %1 at %2,%3").arg(index).arg(x).arg(y)));
                QCOMPARE(card.pixel(card.width() - 1 - x, card.height() - 1 - y), pixel);
                inked += pixel == ink ? 1 : 0;
            }
        }
        QVERIFY2(inked > 40, qPrintable(QStringLiteral("card %1: %2").arg(index).arg(inked)));
    }
}

void CardArtTest::iconsFitTheirPalettes_data()
{
    QTest::addColumn<QImage>("icon");
    QTest::addColumn<int>("maxColours");
    QTest::newRow("game window") << drawGameIcon() << 256;
    QTest::newRow("history window, large") << drawHistoryIcon(32) << 16;
    QTest::newRow("history window, small") << drawHistoryIcon(16) << 16;
}

void CardArtTest::iconsFitTheirPalettes()
{
    // Every pixel must name an entry of the colour table; an overfull table
    // would wrap the byte indices and scramble the picture.
    QFETCH(QImage, icon);
    QFETCH(int, maxColours);
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY2(icon.colorCount() <= maxColours, qPrintable(QString::number(icon.colorCount())));
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            QVERIFY(icon.pixelIndex(x, y) < icon.colorCount());
}

VORKEL_QTEST_MAIN(CardArtTest)
#include "cardart_test.moc"
