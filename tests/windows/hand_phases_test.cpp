// SPDX-License-Identifier: MIT
#include "qtestmain.h"
#include "tablecontrols.h"

#include <QRegularExpression>

#include <memory>
#include <random>
#include <set>

// One hand at the table, played by clicking the real controls with chosen
// cards: what each step enables, shows and settles.
class HandPhasesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OpenGame> game;

    void openBothCards()
    {
        game->table.click(game->table.picture(4));
        game->table.click(game->table.picture(5));
    }

private slots:
    void init()
    {
        game = std::make_unique<OpenGame>();
        QVERIFY(QTest::qWaitForWindowExposed(&game->form));
    }

    void cleanup() { game.reset(); }

    void startDealsAndStopsInThePhaseOfShow()
    {
        game->cards.deal({1, 2, 3, 4, 5, 6});
        game->table.click(game->table.command1);

        QCOMPARE(game->form.table().HandPhase, std::uint8_t{PhaseShow});
        QCOMPARE(game->table.command1->text(), QStringLiteral("Show"));
        QVERIFY(!game->table.command1->isEnabled());
        QVERIFY(!game->table.command2->isEnabled());
        QVERIFY(!game->table.bar->isEnabled());
        QVERIFY(game->table.picture(4)->isEnabled() && game->table.picture(5)->isEnabled() && game->table.picture(6)->isEnabled());
        QVERIFY(!game->table.picture(6)->isVisible() && !game->table.picture(3)->isVisible());
        for (int number = 1; number <= 6; ++number) {
            QCOMPARE(int{game->form.table().CardIndex[number]}, number);
            QVERIFY(game->table.showsBack(number));
        }
        QCOMPARE(game->table.message->text(), QStringLiteral("Click the card to open"));
    }

    void aHiddenThirdPlaceTakesNoClick()
    {
        game->cards.deal({1, 2, 3, 4, 5, 6});
        game->table.click(game->table.command1);
        game->table.click(game->table.picture(6));
        QVERIFY(game->table.showsBack(6));
        QVERIFY(game->table.picture(6)->isEnabled());
    }

    void theTwoCardsDecideWhatMayFollow_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("mayPick");
        QTest::addColumn<bool>("mayShow");
        QTest::addColumn<bool>("natural");
        QTest::newRow("ace and two: 3 points") << cardOf(Ace, Spade) << cardOf(2, Heart) << true << false << false;
        QTest::newRow("ace and three of one suit: 4") << cardOf(Ace, Club) << cardOf(3, Club) << true << true << false;
        QTest::newRow("two twos: 4") << cardOf(2, Spade) << cardOf(2, Diamond) << true << true << false;
        QTest::newRow("two sevens: 4") << cardOf(7, Heart) << cardOf(7, Club) << true << true << false;
        QTest::newRow("ace and three: 4") << cardOf(Ace, Spade) << cardOf(3, Heart) << true << false << false;
        QTest::newRow("ten and king: 0") << cardOf(10, Spade) << cardOf(King, Heart) << true << false << false;
        QTest::newRow("two jacks: 0") << cardOf(Jack, Spade) << cardOf(Jack, Heart) << true << false << false;
        QTest::newRow("two and three: 5") << cardOf(2, Spade) << cardOf(3, Heart) << true << true << false;
        QTest::newRow("two fours: natural 8") << cardOf(4, Spade) << cardOf(4, Heart) << false << true << true;
        QTest::newRow("two nines: natural 8") << cardOf(9, Spade) << cardOf(9, Club) << false << true << true;
        QTest::newRow("king and nine: natural 9") << cardOf(King, Diamond) << cardOf(9, Heart) << false << true << true;
    }

    void theTwoCardsDecideWhatMayFollow()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, mayPick);
        QFETCH(bool, mayShow);
        QFETCH(bool, natural);

        for (const bool fifthFirst : {false, true}) {
            init();
            game->cards.deal({cardOf(5, Spade), cardOf(6, Spade), cardOf(7, Spade), first, second, cardOf(8, Spade)});
            game->table.click(game->table.command1);
            game->table.click(game->table.picture(fifthFirst ? 5 : 4));
            // One open card decides nothing yet.
            QVERIFY(!game->table.command1->isEnabled());
            QVERIFY(!game->table.command2->isEnabled());
            game->table.click(game->table.picture(fifthFirst ? 4 : 5));

            QVERIFY(game->table.showsFace(4) && game->table.showsFace(5));
            QVERIFY(!game->table.picture(4)->isEnabled() && !game->table.picture(5)->isEnabled());
            QCOMPARE(game->table.command2->isEnabled(), mayPick);
            QCOMPARE(game->table.command1->isEnabled(), mayShow);
            QCOMPARE(game->form.table().PlayerNatural, natural);
        }
    }

    void pickHoldsShowUntilTheThirdCardIsOpen()
    {
        game->cards.deal({cardOf(5, Spade), cardOf(Jack, Heart), cardOf(3, Club), cardOf(2, Spade), cardOf(3, Heart),
                    cardOf(2, Club)});
        game->table.click(game->table.command1);
        openBothCards();
        QVERIFY(game->table.command1->isEnabled());

        game->table.click(game->table.command2);
        QVERIFY(game->table.picture(6)->isVisible());
        QVERIFY(!game->table.command1->isEnabled());
        QVERIFY(!game->table.command2->isEnabled());
        QVERIFY(game->form.table().PlayerPicked);

        game->table.click(game->table.picture(6));
        QVERIFY(game->table.showsFace(6));
        QVERIFY(!game->table.picture(6)->isEnabled());
        QVERIFY(game->table.command1->isEnabled());

        // Dealer 5 and jack stands on 5 (the codes lie far apart); the player
        // holds 2, 3, 2: 7 points against 5.
        game->table.click(game->table.command1);
        QVERIFY(!game->form.table().DealerDraws);
        QVERIFY(!game->table.picture(3)->isVisible());
        QVERIFY(game->table.picture(6)->isVisible());
        QVERIFY(game->table.showsFace(1) && game->table.showsFace(2) && game->table.showsFace(3));
        QCOMPARE(game->table.command1->text(), QStringLiteral("New"));
        QVERIFY(game->table.command1->isEnabled());
        QCOMPARE(game->table.message->text(), QStringLiteral("You win  1X"));
        QCOMPARE(game->table.messageColour(), QColor(0, 0, 255));
    }

    void showWithoutPickWithdrawsThePick()
    {
        game->table.setBet(2);
        // Dealer 3 and 3 of different suits draws (6 points, a pair) the 4.
        game->cards.deal({cardOf(3, Spade), cardOf(3, Heart), cardOf(4, Club), cardOf(2, Spade), cardOf(5, Heart),
                    cardOf(9, Club)});
        game->table.click(game->table.command1);
        openBothCards();
        QVERIFY(game->table.command2->isEnabled());
        game->table.click(game->table.command1);

        QVERIFY(!game->table.command2->isEnabled());
        QVERIFY(!game->form.table().PlayerPicked);
        QVERIFY(!game->table.picture(6)->isVisible());
        QVERIFY(game->table.picture(6)->isEnabled());
        QVERIFY(game->form.table().DealerDraws);
        QVERIFY(game->table.picture(3)->isVisible());
        QVERIFY(game->table.showsFace(3));
        // Dealer 3 + 3 + 4 = 0 against the player's 7.
        QCOMPARE(game->form.AvailMoney, std::int16_t{102});
        QCOMPARE(game->table.money->text(), QStringLiteral("100"));
    }

    void aDrawIsShownInTheButtonTextColour()
    {
        game->cards.deal({cardOf(2, Spade), cardOf(5, Heart), 1, cardOf(3, Club), cardOf(4, Diamond), 9});
        game->table.setBet(5);
        game->table.click(game->table.command1);
        openBothCards();
        game->table.click(game->table.command1);
        QCOMPARE(game->table.message->text(), QStringLiteral("Draw"));
        QCOMPARE(game->table.messageColour(), QApplication::palette().color(QPalette::ButtonText));
        QCOMPARE(game->form.AvailMoney, std::int16_t{100});
    }

    void aLostHandBelowTheBetKeepsTheBet()
    {
        game->form.AvailMoney = 15;
        game->table.setBet(10);
        QCOMPARE(game->table.money->text(), QStringLiteral("5"));
        // Dealer natural 9 against the player's 7.
        game->cards.deal({cardOf(9, Spade), cardOf(10, Heart), 1, cardOf(3, Club), cardOf(4, Diamond), 9});
        game->table.click(game->table.command1);
        openBothCards();
        game->table.click(game->table.command1);
        QCOMPARE(game->form.AvailMoney, std::int16_t{5});
        QCOMPARE(game->table.bet->text(), QStringLiteral("10"));
        QCOMPARE(game->table.money->text(), QStringLiteral("5"));

        game->table.click(game->table.command1);
        QCOMPARE(game->table.money->text(), QStringLiteral("-5"));
        QCOMPARE(game->form.BetMoney, std::int16_t{10});
        QCOMPARE(game->table.bar->value(), 0);
        QVERIFY(game->table.bar->isEnabled());
        QCOMPARE(game->table.command1->text(), QStringLiteral("Start"));
        QVERIFY(game->table.command1->isEnabled());
        for (int number = 1; number <= 6; ++number)
            QVERIFY(game->table.showsBack(number));

        // The next hand is dealt with the same bet although the money is 5.
        game->table.click(game->table.command1);
        QCOMPARE(game->form.table().HandPhase, std::uint8_t{PhaseShow});
        QCOMPARE(game->form.BetMoney, std::int16_t{10});
    }

    void aLongRandomGameKeepsTheTableConsistent()
    {
        std::mt19937 dice(20261214);
        const QRegularExpression resultPattern(QStringLiteral("^You (win|lose)  (\\d)X$"));
        int hands = 0;
        int betAtStart = 0;

        for (int step = 0; hands < 3000; ++step) {
            const TableState &state = game->form.table();
            std::vector<QWidget *> choices;
            for (QWidget *control : std::initializer_list<QWidget *>{game->table.command1, game->table.command2, game->table.picture(4),
                                                                     game->table.picture(5), game->table.picture(6)}) {
                if (control->isEnabled() && control->isVisible())
                    choices.push_back(control);
            }
            if (state.HandPhase == PhaseStart && dice() % 3 == 0) {
                game->table.setBet(static_cast<int>(dice() % 11));
                continue;
            }
            if (dice() % 500 == 0) {
                game->table.menu("mn_new")->trigger();
                continue;
            }
            QVERIFY(!choices.empty());
            QWidget *chosen = choices[dice() % choices.size()];

            const int moneyBefore = game->form.AvailMoney;
            const std::uint8_t phaseBefore = state.HandPhase;
            if (phaseBefore == PhaseStart)
                betAtStart = game->form.BetMoney;
            game->table.click(chosen);

            if (phaseBefore == PhaseShow && chosen == game->table.command1) {
                ++hands;
                const QRegularExpressionMatch result = resultPattern.match(game->table.message->text());
                int expected = moneyBefore;
                if (result.hasMatch()) {
                    const int rate = result.captured(2).toInt();
                    QVERIFY(rate == 1 || rate == 2 || rate == 3 || rate == 5 || rate == 7);
                    expected += (result.captured(1) == "win" ? 1 : -1) * betAtStart * rate;
                } else {
                    QCOMPARE(game->table.message->text(), QStringLiteral("Draw"));
                }
                QCOMPARE(int{game->form.AvailMoney}, std::clamp(expected, -32768, 32767));
            } else {
                QCOMPARE(int{game->form.AvailMoney}, moneyBefore);
            }

            // What the table may look like in each phase.
            switch (state.HandPhase) {
            case PhaseStart:
                QCOMPARE(game->table.command1->text(), QStringLiteral("Start"));
                QVERIFY(game->table.command1->isEnabled() && !game->table.command2->isEnabled() && game->table.bar->isEnabled());
                QVERIFY(!game->table.picture(3)->isVisible() && !game->table.picture(6)->isVisible());
                for (int number = 1; number <= 6; ++number)
                    QVERIFY(game->table.showsBack(number));
                break;
            case PhaseShow: {
                QCOMPARE(game->table.command1->text(), QStringLiteral("Show"));
                QVERIFY(!game->table.bar->isEnabled() && !game->table.picture(3)->isVisible());
                QVERIFY(game->table.showsBack(1) && game->table.showsBack(2) && game->table.showsBack(3));
                const bool bothOpen = state.Card4Open && state.Card5Open;
                QCOMPARE(game->table.showsFace(4), state.Card4Open);
                QCOMPARE(game->table.showsFace(5), state.Card5Open);
                if (!bothOpen)
                    QVERIFY(!game->table.command1->isEnabled() && !game->table.command2->isEnabled());
                if (state.PlayerNatural)
                    QVERIFY(!game->table.command2->isEnabled() && game->table.command1->isEnabled());
                if (state.PlayerPicked) {
                    QVERIFY(game->table.picture(6)->isVisible() && !game->table.command2->isEnabled());
                    QCOMPARE(game->table.command1->isEnabled(), game->table.showsFace(6));
                }
                break;
            }
            case PhaseNew:
                QCOMPARE(game->table.command1->text(), QStringLiteral("New"));
                QVERIFY(game->table.command1->isEnabled() && !game->table.command2->isEnabled() && !game->table.bar->isEnabled());
                QVERIFY(game->table.showsFace(1) && game->table.showsFace(2) && game->table.showsFace(3) && game->table.showsFace(4) && game->table.showsFace(5));
                QCOMPARE(game->table.picture(3)->isVisible(), state.DealerDraws);
                QCOMPARE(game->table.picture(6)->isVisible(), state.PlayerPicked);
                break;
            default:
                QFAIL("unknown phase");
            }
            if (state.HandPhase != PhaseStart) {
                std::set<int> distinct;
                for (int number = 1; number <= 6; ++number) {
                    QVERIFY(state.CardIndex[number] >= 1 && state.CardIndex[number] <= 52);
                    distinct.insert(state.CardIndex[number]);
                }
                QCOMPARE(distinct.size(), std::size_t{6});
            }
        }
    }
};

VORKEL_QTEST_MAIN(HandPhasesTest)
#include "hand_phases_test.moc"
