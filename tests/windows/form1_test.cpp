// SPDX-License-Identifier: MIT
#include "chosencards.h"
#include "qtestmain.h"
#include "tablecontrols.h"

#include <QMenuBar>
#include <QMessageBox>

#include <memory>

// The game window itself: its start-up state, layout, menus, new game and the
// bet bar.
class Form1Test : public QObject {
    Q_OBJECT

private:
    ChosenCards cards;
    std::unique_ptr<Form1> form;
    std::unique_ptr<TableControls> table;

    // Everything a new game puts back, whatever state the hand was in.
    void verifyNewGameState()
    {
        for (int number = 1; number <= 6; ++number)
            QCOMPARE(table->picture(number)->picture().toImage(), table->cardPicture(0).toImage());
        QVERIFY(table->picture(1)->isVisible());
        QVERIFY(table->picture(2)->isVisible());
        QVERIFY(!table->picture(3)->isVisible());
        QVERIFY(!table->picture(6)->isVisible());
        for (int number = 4; number <= 6; ++number)
            QVERIFY(!table->picture(number)->isEnabled());
        QCOMPARE(table->command1->text(), QStringLiteral("Start"));
        QVERIFY(table->command1->isEnabled());
        QVERIFY(!table->command2->isEnabled());
        QCOMPARE(table->bar->value(), 10);
        QVERIFY(table->bar->isEnabled());
        QCOMPARE(table->bet->text(), QStringLiteral("0"));
        QCOMPARE(table->money->text(), QStringLiteral("100"));
        QCOMPARE(form->AvailMoney, std::int16_t{100});
        QCOMPARE(form->BetMoney, std::int16_t{0});

        const TableState &state = form->table();
        QCOMPARE(state.HandPhase, std::uint8_t{PhaseStart});
        QVERIFY(!state.DealerDraws && !state.PlayerPicked && !state.DealerNatural && !state.PlayerNatural);
        QVERIFY(!state.Card4Open && !state.Card5Open);
        for (int number = 1; number <= 6; ++number)
            QCOMPARE(state.CardIndex[number], std::uint8_t{0});
    }

private slots:
    void init()
    {
        form = std::make_unique<Form1>(cards);
        table = std::make_unique<TableControls>(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        table.reset();
        form.reset();
    }

    void startsWithANewGame()
    {
        verifyNewGameState();
        QCOMPARE(table->message->text(), QStringLiteral("Message"));
        QVERIFY(!table->find<QFrame>("Frame1")->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Vorkel  (V1.2)"));
    }

    void clientAreaIsPlacedAndFixed()
    {
        QWidget *client = form->centralWidget();
        QCOMPARE(client->size(), QSize(302, 424));
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(264, 179));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void controlsStandWhereDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Picture1") << "Picture1" << QRect(20, 30, 71, 96);
        QTest::newRow("Picture2") << "Picture2" << QRect(111, 30, 71, 96);
        QTest::newRow("Picture3") << "Picture3" << QRect(203, 30, 71, 96);
        QTest::newRow("Frame2") << "Frame2" << QRect(20, 140, 261, 101);
        QTest::newRow("Label1(0)") << "Label1(0)" << QRect(10, 50, 41, 41);
        QTest::newRow("VScroll1") << "VScroll1" << QRect(50, 50, 21, 41);
        QTest::newRow("Label1(1)") << "Label1(1)" << QRect(80, 50, 111, 41);
        QTest::newRow("Command1") << "Command1" << QRect(200, 20, 51, 31);
        QTest::newRow("Command2") << "Command2" << QRect(200, 60, 51, 31);
        QTest::newRow("Message") << "Message" << QRect(90, 259, 191, 24);
        QTest::newRow("Picture4") << "Picture4" << QRect(20, 300, 81, 111);
        QTest::newRow("Picture5") << "Picture5" << QRect(111, 300, 81, 111);
        QTest::newRow("Picture6") << "Picture6" << QRect(203, 300, 88, 111);
    }

    void controlsStandWhereDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QCOMPARE(table->find<QWidget>(qPrintable(name))->geometry(), place);
    }

    void aCardPlaceShowsTheCardUnscaledAtItsCorner()
    {
        cards.deal({1, 2, 3, cardOf(King, Club), 6, 7});
        table->click(table->command1);
        table->click(table->picture(4));

        const QImage card = table->cardPicture(cardOf(King, Club)).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(card.size(), QSize(71, 96));
        const QImage shown = table->picture(4)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(81, 111));
        QCOMPARE(shown.copy(0, 0, 71, 96), card);
        const QColor strip = table->picture(4)->palette().color(QPalette::Window);
        QCOMPARE(shown.pixelColor(75, 50), strip);
        QCOMPARE(shown.pixelColor(40, 105), strip);
        // An opened place is disabled but must not look greyed out.
        QVERIFY(!table->picture(4)->isEnabled());
    }

    void theStoreHoldsFiftyThreeDifferentPictures()
    {
        QSet<QByteArray> seen;
        for (int index = 0; index <= 52; ++index) {
            const QImage picture = table->cardPicture(index).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture.size(), QSize(71, 96));
            seen.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 53);
    }

    void newGameMidHandDropsTheHand()
    {
        table->setBet(3);
        cards.deal({cardOf(5, Spade), cardOf(6, Heart), 1, cardOf(2, Spade), cardOf(5, Heart), 9});
        table->click(table->command1);
        table->click(table->picture(4));
        table->click(table->picture(5));
        QVERIFY(table->command2->isEnabled());
        table->click(table->command2);
        QVERIFY(table->picture(6)->isVisible());

        table->menu("mn_new")->trigger();
        verifyNewGameState();
        QCOMPARE(table->message->text(), QStringLiteral("Click the card to open"));
    }

    void newGameAfterALossKeepsTheMessage()
    {
        table->setBet(10);
        // Dealer: nine and king, a natural 9; the player holds 3 and 4.
        cards.deal({cardOf(9, Spade), cardOf(King, Heart), 1, cardOf(3, Spade), cardOf(4, Heart), 5});
        table->click(table->command1);
        table->click(table->picture(4));
        table->click(table->picture(5));
        table->click(table->command1);
        QCOMPARE(form->AvailMoney, std::int16_t{90});
        QCOMPARE(table->message->text(), QStringLiteral("You lose  1X"));

        table->menu("mn_new")->trigger();
        verifyNewGameState();
        QCOMPARE(table->message->text(), QStringLiteral("You lose  1X"));
        QCOMPARE(table->messageColour(), QColor(255, 0, 0));
    }

    void newGameFromNegativeMoney()
    {
        form->AvailMoney = -250;
        table->menu("mn_new")->trigger();
        verifyNewGameState();
    }

    void theBarTakesABetTheMoneyCovers_data()
    {
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("earlierBet");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("heldBet");
        QTest::addColumn<QString>("betText");
        QTest::addColumn<QString>("moneyText");
        QTest::newRow("ten from 100") << 100 << 0 << 10 << 10 << "10" << "90";
        QTest::newRow("all the money") << 7 << 0 << 7 << 7 << "7" << "0";
        QTest::newRow("more than the money") << 7 << 0 << 8 << 0 << "0" << "100";
        QTest::newRow("negative money refuses 0") << -5 << 4 << 0 << 4 << "4" << "96";
        QTest::newRow("lowest money") << -32768 << 4 << 1 << 4 << "4" << "96";
    }

    void theBarTakesABetTheMoneyCovers()
    {
        QFETCH(int, money);
        QFETCH(int, earlierBet);
        QFETCH(int, bet);
        QFETCH(int, heldBet);
        QFETCH(QString, betText);
        QFETCH(QString, moneyText);

        table->setBet(earlierBet);
        form->AvailMoney = static_cast<std::int16_t>(money);
        table->setBet(bet);

        // A refused bet leaves the bar where the player put it.
        QCOMPARE(table->bar->value(), 10 - bet);
        QCOMPARE(int{form->BetMoney}, heldBet);
        QCOMPARE(table->bet->text(), betText);
        QCOMPARE(table->money->text(), moneyText);
    }

    void aboutShowsItsBoxAndChangesNothing()
    {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool modal = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            modal = box->windowModality() == Qt::ApplicationModal;
            box->button(QMessageBox::Ok)->click();
        });
        table->menu("mn_about")->trigger();

        QCOMPARE(text, QStringLiteral("Written by Quorvan"));
        QCOMPARE(title, QStringLiteral("About Vorkel"));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(modal);
        verifyNewGameState();
    }

    void menusReadAsDrawn()
    {
        const QList<QAction *> bar = form->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QStringLiteral("Game"));
        QVERIFY(bar[0]->menu());
        QCOMPARE(bar[1]->text(), QStringLiteral("About"));
        QVERIFY(!bar[1]->menu());
        QStringList entries;
        for (QAction *entry : bar[0]->menu()->actions())
            entries << entry->text();
        QCOMPARE(entries, (QStringList{"New", "History", "Exit"}));
    }

    void exitClosesTheWindowMidHand()
    {
        table->click(table->command1);
        table->menu("mn_exit")->trigger();
        QVERIFY(!form->isVisible());
    }

    void aDisabledWindowIgnoresTheCloseRequest()
    {
        form->setEnabled(false);
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        form->setEnabled(true);
        QVERIFY(form->close());
    }
};

VORKEL_QTEST_MAIN(Form1Test)
#include "form1_test.moc"
