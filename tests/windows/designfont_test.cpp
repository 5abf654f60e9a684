// SPDX-License-Identifier: MIT
#include "tests/support/qtestmain.h"
#include "windows/designunits.h"

#include <QFontInfo>

// The windows' font: the designed face or the first installed stand-in, named
// so that Qt takes it as it is and never searches for a substitute.
class DesignFontTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheFirstInstalled_data();
    void choosesTheFirstInstalled();
    void isInstalledAsNamed_data();
    void isInstalledAsNamed();
};

// Each row gives the installed families and the one the chooser must return. The designed face
// wins even when it is listed last, so the chooser's own order of preference decides, not the
// order of the list.
void DesignFontTest::choosesTheFirstInstalled_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");

    QTest::newRow("the designed face") << QStringList{"DejaVu Sans", "Liberation Sans", "MS Sans Serif"}
                                       << "MS Sans Serif";
    QTest::newRow("Arial before its metric twin") << QStringList{"Liberation Sans", "Arial"} << "Arial";
    QTest::newRow("a metric twin before a common face") << QStringList{"DejaVu Sans", "Liberation Sans"}
                                                        << "Liberation Sans";
    // A bracketed foundry after the name is dropped before matching, so two entries for one family
    // give the bare family name.
    QTest::newRow("listed once for each foundry") << QStringList{"Liberation Sans [1ASC]", "Liberation Sans [Other]"}
                                                  << "Liberation Sans";
    QTest::newRow("in other letter case") << QStringList{"liberation sans"} << "Liberation Sans";
    // Names must match whole, so a family whose name only begins with a preferred one is passed
    // over.
    QTest::newRow("a longer name is another family") << QStringList{"Arial Narrow", "DejaVu Sans"} << "DejaVu Sans";
    // With no preferred family installed, the designed face's name is still returned.
    QTest::newRow("none of them: left to fontconfig") << QStringList{"Nimbus Sans"} << "MS Sans Serif";
}

void DesignFontTest::choosesTheFirstInstalled()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QCOMPARE(designFamilyAmong(installed), family);
}

void DesignFontTest::isInstalledAsNamed_data()
{
    // The weight is carried as an int in the table and is cast back to QFont::Weight before the
    // font is made.
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");

    QTest::newRow("small bold") << SmallTextPixels << int{QFont::Bold};
    QTest::newRow("small") << SmallTextPixels << int{QFont::Normal};
    QTest::newRow("medium bold") << MediumTextPixels << int{QFont::Bold};
    QTest::newRow("large bold") << LargeTextPixels << int{QFont::Bold};
}

// QFontInfo reports the font actually resolved for the request. Matching family, exactMatch, size
// and weight show that no substitute was picked at any of the design sizes.
void DesignFontTest::isInstalledAsNamed()
{
    QFETCH(int, pixelSize);
    QFETCH(int, weight);

    const QFont font = designFont(pixelSize, static_cast<QFont::Weight>(weight));
    const QFontInfo used(font);
    QCOMPARE(used.family(), font.family());
    QVERIFY(used.exactMatch());
    QCOMPARE(used.pixelSize(), pixelSize);
    QCOMPARE(used.weight(), weight);
}

VORKEL_QTEST_MAIN(DesignFontTest)
#include "designfont_test.moc"
