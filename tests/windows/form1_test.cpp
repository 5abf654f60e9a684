// SPDX-License-Identifier: MIT
#include "tests/support/messageboxcloser.h"
#include "tests/support/qtestmain.h"
#include "tests/windows/opengametest.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QStyleOptionSlider>

using enum Rank;
using enum Suit;

// The game window itself: its start-up state, layout, menus, new game and the
// bet bar.
class Form1Test : public OpenGameTest {
    Q_OBJECT

private:
    // Everything a new game puts back, whatever state the hand was in.
    void verifyNewGameState()
    {
        // A new game turns all six places back to the card back, which is picture index 0.
        for (int number = 1; number <= 6; ++number)
            QCOMPARE(game->controls.picture(number)->picture().toImage(), game->controls.cardPicture(0).toImage());
        // Places 1 and 2 show at once, while 3 and 6 stay hidden, and 4 to 6 cannot be clicked
        // yet.
        QVERIFY(game->controls.picture(1)->isVisible());
        QVERIFY(game->controls.picture(2)->isVisible());
        QVERIFY(!game->controls.picture(3)->isVisible());
        QVERIFY(!game->controls.picture(6)->isVisible());
        for (int number = 4; number <= 6; ++number)
            QVERIFY(!game->controls.picture(number)->isEnabled());
        QCOMPARE(game->controls.command1->text(), QStringLiteral("Start"));
        QVERIFY(game->controls.command1->isEnabled());
        QVERIFY(!game->controls.command2->isEnabled());
        // The bar runs upside down: value 10 is a bet of 0, and theBarTakesABetTheMoneyCovers
        // checks this with 10 - bet.
        QCOMPARE(game->controls.bar->value(), 10);
        QVERIFY(game->controls.bar->isEnabled());
        QCOMPARE(game->controls.bet->text(), QStringLiteral("0"));
        QCOMPARE(game->controls.money->text(), QStringLiteral("100"));
        // Money is back to 100 and nothing is staked, whatever was won, lost or held before.
        QCOMPARE(game->form.AvailMoney, std::int16_t{100});
        QCOMPARE(game->form.BetMoney, std::int16_t{0});

        // The hand's own state must be reset as well as the controls: start phase, every flag
        // clear and no card index held.
        const TableState &state = game->form.table();
        QCOMPARE(state.HandPhase, std::uint8_t{PhaseStart});
        QVERIFY(!state.DealerDraws && !state.PlayerPicked && !state.DealerNatural && !state.PlayerNatural);
        QVERIFY(!state.Card4Open && !state.Card5Open);
        for (int number = 1; number <= 6; ++number)
            QCOMPARE(state.CardIndex[number], std::uint8_t{0});
    }

    // What the table shows, control by control, with the money and the bet.
    QStringList tableAsSeen() const
    {
        // Builds one line per child control with its name, enabled and visible state, plus what
        // each kind of control shows, so comparing two such lists finds any change a user could
        // see.
        QStringList seen;
        for (const QWidget *control : game->form.findChildren<QWidget *>()) {
            QString line = QStringLiteral("%1 enabled %2 visible %3")
                               .arg(control->objectName())
                               .arg(control->isEnabled())
                               .arg(control->isVisible());
            if (const auto *label = qobject_cast<const QLabel *>(control))
                line += " text " + label->text() + " colour " + label->palette().color(QPalette::WindowText).name();
            if (const auto *button = qobject_cast<const QAbstractButton *>(control))
                line += " text " + button->text();
            if (const auto *bar = qobject_cast<const QScrollBar *>(control))
                line += QStringLiteral(" value %1").arg(bar->value());
            // The pixmap's cacheKey stands for the picture, so a place showing a different card
            // gives a different line.
            if (const auto *place = qobject_cast<const CardPlace *>(control))
                line += QStringLiteral(" picture %1").arg(place->picture().cacheKey());
            seen << line;
        }
        // Money and bet are added from the fields, because a change in them need not show on any
        // control.
        seen << QStringLiteral("money %1 bet %2").arg(game->form.AvailMoney).arg(game->form.BetMoney);
        return seen;
    }

private slots:
    void startsWithANewGame()
    {
        verifyNewGameState();
        QCOMPARE(game->controls.message->text(), QStringLiteral("Message"));
        QVERIFY(!game->controls.find<QFrame>("Frame1")->isVisible());
        QCOMPARE(game->form.windowTitle(), QStringLiteral("Vorkel  (V1.2)"));
    }

    // The client area is 302 by 424 at screen point 264,179. Equal minimum and maximum sizes mean
    // the window cannot be resized, and only the close box is offered.
    void clientAreaIsPlacedAndFixed()
    {
        QWidget *client = game->form.centralWidget();
        QCOMPARE(client->size(), QSize(302, 424));
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(264, 179));
        QCOMPARE(game->form.minimumSize(), game->form.maximumSize());
        const Qt::WindowFlags flags = game->form.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void aCardPlaceShowsTheCardUnscaledAtItsCorner()
    {
        // The King of clubs is fourth in the deal, so it lands on place 4, the player's first
        // card, which the click opens.
        game->cards.deal({1, 2, 3, cardIndexOf(King, Club), 6, 7});
        game->controls.click(game->controls.command1);
        game->controls.click(game->controls.picture(4));

        const QImage card =
            game->controls.cardPicture(cardIndexOf(King, Club)).toImage().convertToFormat(QImage::Format_RGB32);
        // The card is 71 by 96 and the place 81 by 111, so the card sits unscaled at the top-left
        // corner with a 10-pixel strip to its right and 15 below.
        QCOMPARE(card.size(), QSize(71, 96));
        const QImage shown = game->controls.picture(4)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(81, 111));
        QCOMPARE(shown.copy(0, 0, 71, 96), card);
        const QColor strip = game->controls.picture(4)->palette().color(QPalette::Window);
        // Point 75,50 lies right of the card and 40,105 lies below it; both must show the place's
        // own window colour.
        QCOMPARE(shown.pixelColor(75, 50), strip);
        QCOMPARE(shown.pixelColor(40, 105), strip);
        // An opened place is disabled but must not look greyed out.
        QVERIFY(!game->controls.picture(4)->isEnabled());
    }

    void everyCardIndexShowsItsOwnPicture()
    {
        for (int index = 1; index <= 52; ++index) {
            // Fillers go to the other five places: indices 1 to 5 use 48 to 52, and the rest use 2
            // to 6. Index 3, for example, deals 48, 49, 50, 3, 51, 52.
            const int other = index <= 5 ? 47 : 1;
            game->cards.deal({other + 1, other + 2, other + 3, index, other + 4, other + 5});
            game->controls.click(game->controls.command1);
            game->controls.click(game->controls.picture(4));
            QVERIFY2(game->controls.showsFace(4), qPrintable(QStringLiteral("card index %1").arg(index)));
            QCOMPARE(game->controls.picture(4)->picture().toImage(), game->controls.cardPicture(index).toImage());
            // A new game after each round puts the table back so the next deal starts a fresh
            // hand.
            game->controls.menu("mn_new")->trigger();
        }
    }

    void newGameMidHandDropsTheHand()
    {
        // The dealer holds five and six; the player holds two and five, opens both, then takes a
        // third card with command2, which shows place 6.
        game->controls.setBet(3);
        game->cards.deal({cardIndexOf(Five, Spade), cardIndexOf(Six, Heart), 1, cardIndexOf(Two, Spade),
                          cardIndexOf(Five, Heart), 9});
        game->controls.click(game->controls.command1);
        game->controls.click(game->controls.picture(4));
        game->controls.click(game->controls.picture(5));
        QVERIFY(game->controls.command2->isEnabled());
        game->controls.click(game->controls.command2);
        QVERIFY(game->controls.picture(6)->isVisible());

        // A new game mid-hand resets everything, and the message becomes the opening prompt.
        game->controls.menu("mn_new")->trigger();
        verifyNewGameState();
        QCOMPARE(game->controls.message->text(), QStringLiteral("Click the card to open"));
    }

    void newGameAfterALossKeepsTheMessage()
    {
        game->controls.setBet(10);
        // Dealer: nine and king, a natural 9; the player holds 3 and 4.
        game->cards.deal({cardIndexOf(Nine, Spade), cardIndexOf(King, Heart), 1, cardIndexOf(Three, Spade),
                          cardIndexOf(Four, Heart), 5});
        game->controls.click(game->controls.command1);
        game->controls.click(game->controls.picture(4));
        game->controls.click(game->controls.picture(5));
        // The second press of command1 shows the hand. The dealer's natural beats the player's 7,
        // and the bet of 10 is lost once, leaving 90.
        game->controls.click(game->controls.command1);
        QCOMPARE(game->form.AvailMoney, std::int16_t{90});
        QCOMPARE(game->controls.message->text(), QStringLiteral("You lose  1X"));

        // Unlike the mid-hand case, a new game after a result keeps that result's message and its
        // red colour.
        game->controls.menu("mn_new")->trigger();
        verifyNewGameState();
        QCOMPARE(game->controls.message->text(), QStringLiteral("You lose  1X"));
        QCOMPARE(game->controls.messageColour(), QColor(255, 0, 0));
    }

    // Below 0 every bet is refused, the bar's bottom end (no bet) included, so
    // the bet that was in force goes on; a new game must drop it all the same.
    void newGameDropsTheBetHeldBelowZero()
    {
        // Money is 15 with a bet of 10; losing at rate 2 costs 20, so money falls to 15 - 20 = -5.
        game->form.AvailMoney = 15;
        game->controls.setBet(10);
        // The dealer's nine and king of one suit: a natural at rate 2.
        game->playHand({"9s", "Ks", "6c", "3c", "4d", "9d"});
        QCOMPARE(game->form.AvailMoney, std::int16_t{-5});
        game->controls.click(game->controls.command1);
        // Bet 0 is refused while money is negative, so BetMoney keeps the 10.
        game->controls.setBet(0);
        QCOMPARE(game->form.BetMoney, std::int16_t{10});

        game->controls.menu("mn_new")->trigger();
        verifyNewGameState();
        // This loss is at rate 1. Money stays 100 only because the bet is now 0; a held bet of 10
        // would leave 90.
        game->playHand({"9s", "Kh", "6c", "3c", "4d", "9d"});
        QCOMPARE(game->controls.message->text(), QStringLiteral("You lose  1X"));
        QCOMPARE(game->form.AvailMoney, std::int16_t{100});
    }

    void theBarTakesABetTheMoneyCovers_data()
    {
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("earlierBet");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("heldBet");
        QTest::addColumn<QString>("betText");
        QTest::addColumn<QString>("moneyText");
        // Columns are the money, the bet set first, the bet then asked for, the bet that must
        // hold, and the two labels after. The money label shows money less the bet, so 100 and 10
        // give 90.
        QTest::newRow("ten from 100") << 100 << 0 << 10 << 10 << "10" << "90";
        QTest::newRow("all the money") << 7 << 0 << 7 << 7 << "7" << "0";
        // A bet above the money is refused. The labels keep what the earlier bet of 0 at money 100
        // gave, because money is written straight to the field and shows nowhere until a bet is
        // taken.
        QTest::newRow("more than the money") << 7 << 0 << 8 << 0 << "0" << "100";
        // With money at -5 even 0 is refused, so the earlier 4 and its 96 stay. At the int16
        // minimum a bet of 1 is refused the same way.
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

        // The earlier bet is set while money is still 100, before AvailMoney is overwritten, so
        // the labels show what that bet gave.
        game->controls.setBet(earlierBet);
        game->form.AvailMoney = static_cast<std::int16_t>(money);
        game->controls.setBet(bet);

        // A refused bet leaves the bar where the player put it.
        QCOMPARE(game->controls.bar->value(), 10 - bet);
        QCOMPARE(int{game->form.BetMoney}, heldBet);
        QCOMPARE(game->controls.bet->text(), betText);
        QCOMPARE(game->controls.money->text(), moneyText);
    }

    // Where the style puts a part of the bet bar when it stands at a value.
    QRect barPart(QStyle::SubControl part, int value) const
    {
        // Builds a style option with the bar's range and steps and the slider at the given value,
        // so the style reports where a part would be without moving the real bar.
        QScrollBar *bar = game->controls.bar;
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.sliderPosition = value;
        option.sliderValue = value;
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    }

    void theBarsThumbHasAPlaceForEveryBet()
    {
        QSet<int> tops;
        // Values 0 to 10 are the bets 10 to 0. Eleven distinct thumb tops, all inside the bar,
        // give each bet its own thumb position for the drag test to aim at.
        for (int value = 0; value <= 10; ++value) {
            const QRect thumb = barPart(QStyle::SC_ScrollBarSlider, value);
            QVERIFY(game->controls.bar->rect().contains(thumb));
            tops.insert(thumb.top());
        }
        QCOMPARE(tops.size(), 11);
    }

    void theBarsThumbDragsToAnyBet()
    {
        QScrollBar *bar = game->controls.bar;
        // Value 10 is a bet of 0, with the thumb at its end of the bar.
        const QPoint grip = barPart(QStyle::SC_ScrollBarSlider, 10).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        // A nudge the wrong way past the end changes nothing.
        QTest::mouseMove(bar, grip + QPoint(0, 1));
        QCOMPARE(bar->value(), 10);
        // Dragging to where value 6 sits gives a bet of 4 and money of 96.
        QTest::mouseMove(bar, barPart(QStyle::SC_ScrollBarSlider, 6).center());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, barPart(QStyle::SC_ScrollBarSlider, 6).center());
        QCOMPARE(bar->value(), 6);
        QCOMPARE(game->controls.bet->text(), QStringLiteral("4"));
        QCOMPARE(game->controls.money->text(), QStringLiteral("96"));

        // A click on the track above the thumb raises the bet by one.
        const QRect thumb = barPart(QStyle::SC_ScrollBarSlider, 6);
        const QRect track = barPart(QStyle::SC_ScrollBarGroove, 6);
        // The click lands midway between the top of the track and the top of the thumb.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(thumb.center().x(), (track.top() + thumb.top()) / 2));
        QCOMPARE(bar->value(), 5);
    }

    void aboutShowsItsBoxAndChangesNothing_data()
    {
        QTest::addColumn<int>("openedCards");
        QTest::addColumn<bool>("shown");
        QTest::newRow("fresh table") << 0 << false;
        QTest::newRow("one card open") << 1 << false;
        QTest::newRow("pick offered") << 2 << false;
        QTest::newRow("hand shown") << 2 << true;
    }

    void aboutShowsItsBoxAndChangesNothing()
    {
        QFETCH(int, openedCards);
        QFETCH(bool, shown);
        // openedCards counts the player's places clicked open, starting at place 4, and shown then
        // presses command1 to show the hand, giving four stages of a hand.
        if (openedCards > 0) {
            game->controls.setBet(4);
            game->startHand({"3s", "3h", "2c", "2s", "5h", "9d"});
            for (int number = 4; number < 4 + openedCards; ++number)
                game->controls.click(game->controls.picture(number));
        }
        if (shown)
            game->controls.click(game->controls.command1);
        // The table's controls and its state are taken before About, so both can be compared after
        // the box is closed.
        const QStringList before = tableAsSeen();
        const TableState stateBefore = game->form.table();

        // The closer is made before the trigger so it can record and close the box shown during
        // it.
        MessageBoxCloser closer;
        game->controls.menu("mn_about")->trigger();

        QVERIFY(closer.seen);
        QCOMPARE(closer.seen->text, QStringLiteral("Written by Quorvan"));
        QCOMPARE(closer.seen->title, QStringLiteral("About Vorkel"));
        QCOMPARE(closer.seen->icon, QMessageBox::Question);
        QCOMPARE(closer.seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(closer.seen->modality, Qt::ApplicationModal);
        QCOMPARE(tableAsSeen(), before);
        // TableState is compared whole, so a change to any of its fields made by About would fail
        // here.
        QVERIFY(game->form.table() == stateBefore);
    }

    void menusReadAsDrawn()
    {
        // The menu bar has two entries: Game, which holds a menu, and About, a plain action with
        // no menu.
        const QList<QAction *> bar = game->form.menuBar()->actions();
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
        game->controls.click(game->controls.command1);
        // Command1 starts a hand first, showing that Exit closes the window even mid-hand.
        game->controls.menu("mn_exit")->trigger();
        QVERIFY(!game->form.isVisible());
    }

    void aDisabledWindowIgnoresTheCloseRequest()
    {
        // A disabled window refuses close(), which returns false and leaves it shown; once it is
        // enabled again the same call closes it.
        game->form.setEnabled(false);
        QVERIFY(!game->form.close());
        QVERIFY(game->form.isVisible());
        game->form.setEnabled(true);
        QVERIFY(game->form.close());
    }
};

VORKEL_QTEST_MAIN(Form1Test)
#include "form1_test.moc"
