// SPDX-License-Identifier: MIT
// The pictures as the game reads them from its resources.
#include "rules/card.h"
#include "tests/support/qtestmain.h"

#include <QFile>
#include <QImage>
#include <QSet>

namespace {

// The back at index 0 plus the 52 faces.
constexpr int CardCount = DeckSize + 1;
constexpr QRgb White = qRgb(255, 255, 255);

// ":/" makes the path name an entry in Qt's resource system, not a file on disk.
QString cardResource(int index)
{
    return QStringLiteral(":/") + QString::fromStdString(cardPictureName(index));
}

// A pixel that reads as red on a card: far more red than green or blue.
bool isRedPixel(QRgb pixel) { return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 100; }

// Visits every pixel row by row and counts those the test accepts.
int countPixels(const QImage &image, auto &&test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

struct PngHeader {
    int bitDepth;
    int colourType;
};

// The bit depth and colour type bytes of the PNG header chunk.
PngHeader pngHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {-1, -1};
    // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and its 4-byte
    // type at offset 12. The IHDR data follows with width and height, so the bit depth is byte 24
    // and the colour type byte 25.
    const QByteArray head = file.read(26);
    if (head.size() < 26 || !head.startsWith("\x89PNG") || head.mid(12, 4) != "IHDR")
        return {-1, -1};
    // A file that cannot be opened, or is not a PNG with an IHDR first, gives -1 for both fields,
    // which no expected value matches.
    return {head[24], head[25]};
}

// PNG colour type 2 is RGB without alpha; type 3 is indexed through a palette.
constexpr int PngTrueColour = 2;
constexpr int PngPalette = 3;

}

class AssetPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void cardIsTrueColourWithoutAlpha_data();
    void cardIsTrueColourWithoutAlpha();
    void allCardsDiffer();
    void suitColours_data();
    void suitColours();
    void backIsNoFace();
    void icons_data();
    void icons();
};

// One row for each index from the back, 0, to 52.
void AssetPicturesTest::cardIsTrueColourWithoutAlpha_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < CardCount; ++index)
        QTest::addRow("card %d", index) << index;
}

void AssetPicturesTest::cardIsTrueColourWithoutAlpha()
{
    QFETCH(int, index);
    const QImage card(cardResource(index));
    QVERIFY2(!card.isNull(), qPrintable(cardResource(index)));
    // Every card, the back included, is 71 by 96 pixels.
    QCOMPARE(card.size(), QSize(71, 96));
    QVERIFY(!card.hasAlphaChannel());
    // The file header is checked as well as the loaded image, since it shows how the file stores
    // its pixels: 8 bits per channel, truecolour.
    const PngHeader header = pngHeader(cardResource(index));
    QCOMPARE(header.colourType, PngTrueColour);
    QCOMPARE(header.bitDepth, 8);
}

void AssetPicturesTest::allCardsDiffer()
{
    // Converting every card to RGB32 lets the comparison depend only on pixels, not on the format
    // each file loaded in.
    QList<QImage> cards;
    for (int index = 0; index < CardCount; ++index)
        cards.append(QImage(cardResource(index)).convertToFormat(QImage::Format_RGB32));
    // Each pair is compared once: 53 cards give 53 × 52 / 2 = 1378 checks.
    for (int a = 0; a < CardCount; ++a)
        for (int b = a + 1; b < CardCount; ++b)
            QVERIFY2(cards[a] != cards[b], qPrintable(QStringLiteral("cards %1 and %2 are the same").arg(a).arg(b)));
}

void AssetPicturesTest::suitColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("red");
    const char *suits[] = {"spade", "heart", "diamond", "club"};
    for (int index = 1; index < CardCount; ++index) {
        // Suit position follows the deck order of card.h (spade, heart, diamond, club), so
        // positions 1 and 2 are the red suits.
        const int suit = (index - 1) % 4;
        QTest::addRow("card %d, %s", index, suits[suit]) << index << (suit == 1 || suit == 2);
    }
}

void AssetPicturesTest::suitColours()
{
    QFETCH(int, index);
    QFETCH(bool, red);
    const QImage card(cardResource(index));
    // A red card needs more than 60 red pixels, while a black card must have none at all.
    const int redPixels = countPixels(card, isRedPixel);
    if (red)
        QVERIFY2(redPixels > 60, qPrintable(QString::number(redPixels)));
    else
        QCOMPARE(redPixels, 0);
}

void AssetPicturesTest::backIsNoFace()
{
    // Faces are white paper; the back is a picture from edge to edge.
    auto whiteShare = [](const QImage &card) {
        // Counts only pure white pixels, as a share of the whole card.
        return double(countPixels(card, [](QRgb pixel) { return pixel == White; })) / (card.width() * card.height());
    };
    const double back = whiteShare(QImage(cardResource(0)).convertToFormat(QImage::Format_RGB32));
    // The back must be under a fifth white, and each face over two fifths.
    QVERIFY2(back < 0.2, qPrintable(QString::number(back)));
    for (int index = 1; index < CardCount; ++index) {
        const double face = whiteShare(QImage(cardResource(index)).convertToFormat(QImage::Format_RGB32));
        QVERIFY2(face > 0.4, qPrintable(QStringLiteral("card %1: %2").arg(index).arg(face)));
    }
}

void AssetPicturesTest::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("maxColours");
    // The game icon may use up to 256 palette colours; each history icon is limited to 16.
    QTest::newRow("game window") << QStringLiteral(":/icons/vorkel.png") << 32 << 256;
    QTest::newRow("history window, large") << QStringLiteral(":/icons/history-32.png") << 32 << 16;
    QTest::newRow("history window, small") << QStringLiteral(":/icons/history-16.png") << 16 << 16;
}

void AssetPicturesTest::icons()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    QFETCH(int, maxColours);
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    // Qt loads a palette PNG as Format_Indexed8; the header check below confirms the file itself
    // is stored indexed.
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY2(icon.colorCount() <= maxColours, qPrintable(QString::number(icon.colorCount())));
    QCOMPARE(pngHeader(path).colourType, PngPalette);
    // A picture, not a blank square.
    QSet<int> used;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            used.insert(icon.pixelIndex(x, y));
    // Needing at least four distinct palette indices rules out an icon of one flat colour.
    QVERIFY(used.size() >= 4);
}

VORKEL_QTEST_MAIN(AssetPicturesTest)
#include "asset_pictures_test.moc"
