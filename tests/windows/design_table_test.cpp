// SPDX-License-Identifier: MIT
#include "tests/support/qtestmain.h"
#include "tests/windows/opengametest.h"

// The game window's controls as drawn, as the window first shows them, and
// the keyboard's way round them.
class DesignTableTest : public OpenGameTest {
    Q_OBJECT

private slots:
    // Places in pixels from the client area or, inside the bet frame, from the
    // frame. A label that sizes itself to its text is given by its corner.
    // Boxed: a white back inside a thin border.
    void controlsAsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("fitsText");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("textPixels");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("boxed");

        const int centred = Qt::AlignHCenter;
        const int left = Qt::AlignLeft;
        const auto row = [](const char *name, QRect place, bool fitsText = false, const QString &caption = QString(),
                            int textPixels = 0, int alignment = 0, bool boxed = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << place << fitsText << caption << textPixels << alignment
                                << boxed;
        };
        row("Label2(2)", QRect(24, 6, 0, 0), true, "Dealer", 13, centred);
        row("Picture1", QRect(20, 30, 71, 96));
        row("Picture2", QRect(111, 30, 71, 96));
        row("Picture3", QRect(203, 30, 71, 96));
        row("Frame2", QRect(20, 140, 261, 101));
        row("Label2(0)", QRect(10, 26, 61, 16), false, "Bet", 13, centred);
        row("Label1(0)", QRect(10, 50, 41, 41), false, "0", 23, centred, true);
        row("VScroll1", QRect(50, 50, 21, 41));
        row("Label2(1)", QRect(80, 26, 111, 16), false, "Available", 13, centred);
        row("Label1(1)", QRect(80, 50, 111, 41), false, "100", 23, centred, true);
        row("Command1", QRect(200, 20, 51, 31), false, "Start", 13);
        row("Command2", QRect(200, 60, 51, 31), false, "Pick", 13);
        row("Label2(3)", QRect(24, 264, 0, 0), true, "Player", 13, left);
        row("Message", QRect(90, 259, 191, 24), false, "Message", 13, centred, true);
        row("Picture4", QRect(20, 300, 81, 111));
        row("Picture5", QRect(111, 300, 81, 111));
        row("Picture6", QRect(203, 300, 88, 111));
    }

    void controlsAsDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(bool, fitsText);
        QFETCH(QString, caption);
        QFETCH(int, textPixels);
        QFETCH(int, alignment);
        QFETCH(bool, boxed);

        const QWidget *control = game->controls.find<QWidget>(qPrintable(name));
        if (fitsText) {
            QCOMPARE(control->pos(), place.topLeft());
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->geometry(), place);
        }

        const auto *label = qobject_cast<const QLabel *>(control);
        const auto *button = qobject_cast<const QPushButton *>(control);
        if (!caption.isNull()) {
            QVERIFY(label || button);
            QCOMPARE(label ? label->text() : button->text(), caption);
            QCOMPARE(control->font().pixelSize(), textPixels);
            QCOMPARE(control->font().weight(), QFont::Bold);
        }
        if (!label)
            return;
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);

        // Looked at as drawn: beside the caption the back, at the edge the border.
        const QImage drawn = game->form.centralWidget()->grab().toImage();
        const QPoint corner = label->mapTo(game->form.centralWidget(), QPoint(0, 0));
        const QColor back = drawn.pixelColor(corner + QPoint(3, label->height() / 2));
        const QColor edge = drawn.pixelColor(corner + QPoint(0, label->height() / 2));
        const QColor white(255, 255, 255);
        QCOMPARE(back == white && edge != white, boxed);
    }

    // Only the bet bar and the two buttons take the focus, in that order, and
    // the window opens with it on the hand's button. No button is a default
    // one: Enter and Return press nothing, the space bar presses the button
    // that has the focus.
    void theKeyboardGoesRoundTheBarAndTheButtons()
    {
        const GameControls &controls = game->controls;
        QCOMPARE(QApplication::focusWidget(), controls.command1);

        QList<QWidget *> tabStops;
        QWidget *control = controls.bar;
        do {
            if (control->focusPolicy() & Qt::TabFocus)
                tabStops << control;
            control = control->nextInFocusChain();
        } while (control != controls.bar);
        QCOMPARE(tabStops, (QList<QWidget *>{controls.bar, controls.command1, controls.command2}));

        QTest::keyClick(controls.command1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls.bar);
        QTest::keyClick(controls.bar, Qt::Key_Up);
        QCOMPARE(controls.bet->text(), QStringLiteral("1"));
        QTest::keyClick(controls.bar, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls.command1);

        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(controls.command1, key);
            QCOMPARE(game->form.table().HandPhase, std::uint8_t{PhaseStart});
        }
        game->deal({"3s", "3h", "2c", "2s", "5h", "9d"});
        QTest::keyClick(controls.command1, Qt::Key_Space);
        QCOMPARE(game->form.table().HandPhase, std::uint8_t{PhaseShow});

        // With 7 points the player may show or pick.
        controls.click(controls.picture(4));
        controls.click(controls.picture(5));
        controls.command1->setFocus();
        QTest::keyClick(controls.command1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls.command2);
        QTest::keyClick(controls.command2, Qt::Key_Return);
        QVERIFY(!game->form.table().PlayerPicked);
        QTest::keyClick(controls.command2, Qt::Key_Space);
        QVERIFY(game->form.table().PlayerPicked);
    }
};

VORKEL_QTEST_MAIN(DesignTableTest)
#include "design_table_test.moc"
