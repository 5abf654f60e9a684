// SPDX-License-Identifier: MIT
#include "tests/support/qtestmain.h"
#include "tests/windows/opengametest.h"

// Hands played one after another with chosen cards: what one hand leaves on
// the table for the next, and how the settlement tests the bet bar again.
class HandsInARowTest : public OpenGameTest {
    Q_OBJECT

private slots:
    // Each first hand sets one flag of the hand, and locks the bet bar until
    // the next. The second hand, its second card opened first, is a draw,
    // 5 against 5, as long as no flag is left over: a dealer's third card
    // would give it 9, a natural on either side would decide it, and the
    // player's third card would bring the player down to 2.
    void aHandLeavesNothingForTheNext_data()
    {
        QTest::addColumn<QStringList>("firstHand");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("firstResult");
        QTest::addColumn<bool>("byGameMenu");

        struct FirstHand {
            const char *name;
            QStringList cards;
            bool pick;
            const char *result;
        };
        const FirstHand firstHands[] = {
            {"dealer drew to 8", {"3s", "3h", "2c", "2s", "5h", "9d"}, false, "You lose  1X"},
            {"dealer's natural", {"9s", "Kh", "4c", "3c", "4d", "9d"}, false, "You lose  1X"},
            {"player's natural", {"5s", "Jh", "6c", "4d", "4h", "9d"}, false, "You win  2X"},
            {"player picked", {"5s", "Jh", "6c", "As", "2h", "3d"}, true, "You win  1X"},
        };
        for (const FirstHand &hand : firstHands) {
            for (const bool byGameMenu : {false, true}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, then %2").arg(hand.name, byGameMenu ? "Game New" : "New")))
                    << hand.cards << hand.pick << QString::fromLatin1(hand.result) << byGameMenu;
            }
        }
    }

    void aHandLeavesNothingForTheNext()
    {
        QFETCH(QStringList, firstHand);
        QFETCH(bool, pick);
        QFETCH(QString, firstResult);
        QFETCH(bool, byGameMenu);
        const GameControls &controls = game->controls;

        controls.setBet(10);
        game->startHand(firstHand);
        const QColor colourBeforeAnyResult = controls.messageColour();
        game->showHand(pick);
        QCOMPARE(controls.message->text(), firstResult);
        QVERIFY(controls.messageColour() != colourBeforeAnyResult);

        if (byGameMenu)
            controls.menu("mn_new")->trigger();
        else
            controls.click(controls.command1);
        const int money = game->form.AvailMoney;
        QVERIFY(controls.bar->isEnabled());

        game->startHand({"5s", "Jh", "4c", "2d", "3h", "7c"});
        QCOMPARE(controls.message->text(), QStringLiteral("Click the card to open"));
        QCOMPARE(controls.messageColour(), colourBeforeAnyResult);
        // The second card first: one open card decides nothing yet.
        controls.click(controls.picture(5));
        QVERIFY(controls.showsFace(5));
        QVERIFY(!controls.command1->isEnabled() && !controls.command2->isEnabled());
        controls.click(controls.picture(4));
        controls.click(controls.command1);
        QCOMPARE(controls.message->text(), QStringLiteral("Draw"));
        QCOMPARE(int{game->form.AvailMoney}, money);
        QVERIFY(!controls.picture(3)->isVisible());
        QVERIFY(!controls.picture(6)->isVisible());
    }

    // The money is set through the game's property, which refreshes no label;
    // the bet is moved first to a bet the money covers, then to the bar's bet,
    // which may be refused. The next hand is lost at rate 1, so the money it
    // takes is the bet in force.
    void theSettlementTestsTheBarAgain_data()
    {
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("barBet");
        QTest::addColumn<int>("moneyAtStart");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QString>("betText");
        QTest::addColumn<QString>("moneyText");
        QTest::addColumn<QString>("moneyTextAtNew");
        QTest::addColumn<int>("nextBet");

        QTest::newRow("a win keeps the bet just played")
            << 100 << 10 << 10 << 100 << QStringList{"5s", "Jh", "6c", "2d", "2h", "2c"} << true << "You win  7X"
            << 170 << "10" << "160" << "160" << 10;
        QTest::newRow("a loss below the bet leaves the labels")
            << 15 << 10 << 10 << 15 << QStringList{"9s", "10h", "6c", "3c", "4d", "9d"} << false << "You lose  1X"
            << 5 << "10" << "5" << "-5" << 10;
        QTest::newRow("a win takes the bar's bet refused before Start")
            << 5 << 5 << 8 << 5 << QStringList{"5s", "Jh", "6c", "2d", "5d", "9h"} << false << "You win  2X" << 15
            << "8" << "7" << "7" << 8;
        QTest::newRow("a draw tests the bar too")
            << 5 << 5 << 8 << 20 << QStringList{"5s", "Jh", "4c", "2d", "3h", "7c"} << false << "Draw" << 20 << "8"
            << "12" << "12" << 8;
    }

    void theSettlementTestsTheBarAgain()
    {
        QFETCH(int, money);
        QFETCH(int, bet);
        QFETCH(int, barBet);
        QFETCH(int, moneyAtStart);
        QFETCH(QStringList, cards);
        QFETCH(bool, pick);
        QFETCH(QString, result);
        QFETCH(int, settled);
        QFETCH(QString, betText);
        QFETCH(QString, moneyText);
        QFETCH(QString, moneyTextAtNew);
        QFETCH(int, nextBet);
        const GameControls &controls = game->controls;

        game->form.AvailMoney = static_cast<std::int16_t>(money);
        controls.setBet(bet);
        controls.setBet(barBet);
        game->form.AvailMoney = static_cast<std::int16_t>(moneyAtStart);

        game->playHand(cards, pick);
        QCOMPARE(controls.message->text(), result);
        QCOMPARE(int{game->form.AvailMoney}, settled);
        QCOMPARE(controls.bet->text(), betText);
        QCOMPARE(controls.money->text(), moneyText);

        controls.click(controls.command1);
        QCOMPARE(controls.money->text(), moneyTextAtNew);
        QCOMPARE(controls.bar->value(), 10 - barBet);

        game->playHand({"9s", "Kh", "6c", "3c", "4d", "9d"});
        QCOMPARE(controls.message->text(), QStringLiteral("You lose  1X"));
        QCOMPARE(int{game->form.AvailMoney}, settled - nextBet);
    }
};

VORKEL_QTEST_MAIN(HandsInARowTest)
#include "hands_in_a_row_test.moc"
