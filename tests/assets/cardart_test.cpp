// SPDX-License-Identifier: MIT
// The card art generator: which card it draws for each index, and that the
// committed pictures are exactly what it draws today.
#include "qtestmain.h"

#include "cardface.h"
#include "deck.h"
#include "deckart.h"
#include "icons.h"

#include <QTemporaryDir>

namespace {

// The back plus the 52 faces, the same count as DeckSize + 1.
constexpr int CardCount = 53;

// The deck's rank code for a rank as counted on the cards.
std::int16_t rankCodeFor(int rank)
{
    // The ten and the picture ranks map to the deck's own codes; ace to nine keep their face
    // value, so 7 gives 7.
    switch (rank) {
    case Ten: return TenCode;
    case Jack: return JackCode;
    case Queen: return QueenCode;
    case King: return KingCode;
    }
    return std::int16_t(rank);
}

// The deck's suit code is the index modulo 4, and clubs sit at multiples of 4, so their code is 0.
// Ace of clubs: 4 % 4 = 0.
std::uint8_t suitCodeFor(Suit suit) { return suit == Suit::Club ? 0 : std::uint8_t(suit); }

}

// Registering Suit lets QTest use it as a data column type.
Q_DECLARE_METATYPE(Suit)

class CardArtTest : public QObject {
    Q_OBJECT

private slots:
    void faceOfIndex_data();
    void faceOfIndex();
    void noFaceOutsideDeck_data();
    void noFaceOutsideDeck();
    void mappingAgreesWithDeck();
    void committedAssetsMatchGenerator();
    void cornerIndicesAreCrispAndTurned();
    void iconsFitTheirPalettes_data();
    void iconsFitTheirPalettes();
};

// Rows cover all four aces and the edges of the bands: 36 and 37 across nine to ten, 40 before the
// jacks, and 52 as the last card.
void CardArtTest::faceOfIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rank");
    QTest::addColumn<Suit>("suit");
    QTest::newRow("ace of spades") << 1 << Ace << Suit::Spade;
    QTest::newRow("ace of hearts") << 2 << Ace << Suit::Heart;
    QTest::newRow("ace of diamonds") << 3 << Ace << Suit::Diamond;
    QTest::newRow("ace of clubs") << 4 << Ace << Suit::Club;
    QTest::newRow("two of spades") << 5 << 2 << Suit::Spade;
    // 4 × (9 − 1) + 4 = 36, the last card of the nine band.
    QTest::newRow("nine of clubs") << 36 << 9 << Suit::Club;
    QTest::newRow("ten of spades") << 37 << Ten << Suit::Spade;
    QTest::newRow("ten of clubs") << 40 << Ten << Suit::Club;
    QTest::newRow("jack of hearts") << 42 << Jack << Suit::Heart;
    QTest::newRow("jack of clubs") << 44 << Jack << Suit::Club;
    QTest::newRow("queen of spades") << 45 << Queen << Suit::Spade;
    QTest::newRow("queen of diamonds") << 47 << Queen << Suit::Diamond;
    QTest::newRow("king of spades") << 49 << King << Suit::Spade;
    QTest::newRow("king of clubs") << 52 << King << Suit::Club;
}

void CardArtTest::faceOfIndex()
{
    QFETCH(int, index);
    QFETCH(int, rank);
    QFETCH(Suit, suit);
    const std::optional<CardFace> face = cardFaceOf(index);
    QVERIFY(face.has_value());
    QCOMPARE(face->rank, rank);
    QCOMPARE(face->suit, suit);
}

// The back, the first index past the deck and a negative index.
void CardArtTest::noFaceOutsideDeck_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("the back") << 0;
    QTest::newRow("past the king of clubs") << 53;
    QTest::newRow("negative") << -1;
}

void CardArtTest::noFaceOutsideDeck()
{
    QFETCH(int, index);
    QVERIFY(!cardFaceOf(index).has_value());
}

void CardArtTest::mappingAgreesWithDeck()
{
    // The pictures must show the card the game scores: the same rank code
    // and suit code for every index, and every card drawn exactly once.
    QSet<QPair<int, int>> seen;
    for (int index = 1; index < CardCount; ++index) {
        const CardFace face = cardFaceOf(index).value();
        // value() throws on an empty optional, so an index the deck could not place fails here.
        QCOMPARE(rankCodeFor(face.rank), rankCodeOf(index).value());
        QCOMPARE(suitCodeFor(face.suit), suitCodeOf(index));
        seen.insert({face.rank, int(face.suit)});
    }
    // 52 distinct rank and suit pairs over 52 indices means no face is drawn twice.
    QCOMPARE(seen.size(), 52);
}

void CardArtTest::committedAssetsMatchGenerator()
{
    // The temporary folder, with everything written into it, is removed when the test ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    // On failure writeAssets leaves its reason in error, which becomes the failure message.
    QVERIFY2(writeAssets(dir.path(), error), qPrintable(error));
    // The three icons plus all 53 card pictures.
    QStringList files = {GameIconFile, HistoryIcon32File, HistoryIcon16File};
    for (int index = 0; index < CardCount; ++index)
        files.append(cardFileName(index));
    for (const QString &file : files) {
        const QImage drawn(dir.filePath(file));
        const QImage committed(QStringLiteral(":/") + file);
        QVERIFY2(!committed.isNull(), qPrintable(file));
        // Formats are compared first, so a palette icon saved as truecolour fails even if its
        // pixels match.
        QCOMPARE(committed.format(), drawn.format());
        // Both images go through ARGB32, so the pixel comparison does not depend on how each one
        // stores its data.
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
        // The ink is exact: 204, 0, 0 for hearts and diamonds, black for spades and clubs.
        const QRgb ink = isRed(cardFaceOf(index)->suit) ? qRgb(204, 0, 0) : qRgb(0, 0, 0);
        int inked = 0;
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QRgb pixel = card.pixel(x, y);
                QVERIFY2(pixel == ink || pixel == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("card %1 at %2,%3").arg(index).arg(x).arg(y)));
                // The pixel turned half a circle round the centre: on a 71 by 96 card, (2, 3)
                // pairs with (68, 92).
                QCOMPARE(card.pixel(card.width() - 1 - x, card.height() - 1 - y), pixel);
                inked += pixel == ink ? 1 : 0;
            }
        }
        // More than 40 ink pixels, so an empty corner cannot pass as paper only.
        QVERIFY2(inked > 40, qPrintable(QStringLiteral("card %1: %2").arg(index).arg(inked)));
    }
}

void CardArtTest::iconsFitTheirPalettes_data()
{
    QTest::addColumn<QImage>("icon");
    QTest::addColumn<int>("maxColours");
    // The icons come straight from the drawing code, so this checks what the generator makes, not
    // the committed files.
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
