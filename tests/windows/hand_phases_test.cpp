// SPDX-License-Identifier: MIT
#include "tests/support/qtestmain.h"
#include "tests/windows/opengametest.h"

#include <QRegularExpression>

#include <random>
#include <set>

using enum Rank;
using enum Suit;

// One hand at the table, played by clicking the real controls with chosen
// cards: what each step enables, shows and settles.
class HandPhasesTest : public OpenGameTest {
    Q_OBJECT

private:
    void openBothCards()
    {
        game->controls.click(game->controls.picture(4));
        game->controls.click(game->controls.picture(5));
    }

private slots:
    void startDealsAndStopsInThePhaseOfShow()
    {
        game->cards.deal({1, 2, 3, 4, 5, 6});
        game->controls.click(game->controls.command1);

        QCOMPARE(game->form.table().HandPhase, std::uint8_t{PhaseShow});
        QCOMPARE(game->controls.command1->text(), QStringLiteral("Show"));
        QVERIFY(!game->controls.command1->isEnabled());
        QVERIFY(!game->controls.command2->isEnabled());
        QVERIFY(!game->controls.bar->isEnabled());
        QVERIFY(game->controls.picture(4)->isEnabled() && game->controls.picture(5)->isEnabled() && game->controls.picture(6)->isEnabled());
        QVERIFY(!game->controls.picture(6)->isVisible() && !game->controls.picture(3)->isVisible());
        for (int number = 1; number <= 6; ++number) {
            QCOMPARE(int{game->form.table().CardIndex[number]}, number);
            QVERIFY(game->controls.showsBack(number));
        }
        QCOMPARE(game->controls.message->text(), QStringLiteral("Click the card to open"));
    }

    void aHiddenThirdPlaceTakesNoClick()
    {
        game->cards.deal({1, 2, 3, 4, 5, 6});
        game->controls.click(game->controls.command1);
        game->controls.click(game->controls.picture(6));
        QVERIFY(game->controls.showsBack(6));
        QVERIFY(game->controls.picture(6)->isEnabled());
    }

    void theTwoCardsDecideWhatMayFollow_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("mayPick");
        QTest::addColumn<bool>("mayShow");
        QTest::addColumn<bool>("natural");
        QTest::newRow("ace and two: 3 points")
            << cardIndexOf(Ace, Spade) << cardIndexOf(Two, Heart) << true << false << false;
        QTest::newRow("ace and three of one suit: 4")
            << cardIndexOf(Ace, Club) << cardIndexOf(Three, Club) << true << true << false;
        QTest::newRow("two twos: 4") << cardIndexOf(Two, Spade) << cardIndexOf(Two, Diamond) << true << true << false;
        QTest::newRow("two sevens: 4") << cardIndexOf(Seven, Heart) << cardIndexOf(Seven, Club) << true << true
                                       << false;
        QTest::newRow("ace and three: 4")
            << cardIndexOf(Ace, Spade) << cardIndexOf(Three, Heart) << true << false << false;
        QTest::newRow("ten and king: 0") << cardIndexOf(Ten, Spade) << cardIndexOf(King, Heart) << true << false
                                         << false;
        QTest::newRow("two jacks: 0") << cardIndexOf(Jack, Spade) << cardIndexOf(Jack, Heart) << true << false << false;
        QTest::newRow("two and three: 5")
            << cardIndexOf(Two, Spade) << cardIndexOf(Three, Heart) << true << true << false;
        QTest::newRow("two fours: natural 8")
            << cardIndexOf(Four, Spade) << cardIndexOf(Four, Heart) << false << true << true;
        QTest::newRow("two nines: natural 8")
            << cardIndexOf(Nine, Spade) << cardIndexOf(Nine, Club) << false << true << true;
        QTest::newRow("king and nine: natural 9")
            << cardIndexOf(King, Diamond) << cardIndexOf(Nine, Heart) << false << true << true;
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
            game->cards.deal({cardIndexOf(Five, Spade), cardIndexOf(Six, Spade), cardIndexOf(Seven, Spade), first,
                              second, cardIndexOf(Eight, Spade)});
            game->controls.click(game->controls.command1);
            game->controls.click(game->controls.picture(fifthFirst ? 5 : 4));
            // One open card decides nothing yet.
            QVERIFY(!game->controls.command1->isEnabled());
            QVERIFY(!game->controls.command2->isEnabled());
            game->controls.click(game->controls.picture(fifthFirst ? 4 : 5));

            QVERIFY(game->controls.showsFace(4) && game->controls.showsFace(5));
            QVERIFY(!game->controls.picture(4)->isEnabled() && !game->controls.picture(5)->isEnabled());
            QCOMPARE(game->controls.command2->isEnabled(), mayPick);
            QCOMPARE(game->controls.command1->isEnabled(), mayShow);
            QCOMPARE(game->form.table().PlayerNatural, natural);
        }
    }

    void pickHoldsShowUntilTheThirdCardIsOpen()
    {
        game->cards.deal({cardIndexOf(Five, Spade), cardIndexOf(Jack, Heart), cardIndexOf(Three, Club),
                          cardIndexOf(Two, Spade), cardIndexOf(Three, Heart), cardIndexOf(Two, Club)});
        game->controls.click(game->controls.command1);
        openBothCards();
        QVERIFY(game->controls.command1->isEnabled());

        game->controls.click(game->controls.command2);
        QVERIFY(game->controls.picture(6)->isVisible());
        QVERIFY(!game->controls.command1->isEnabled());
        QVERIFY(!game->controls.command2->isEnabled());
        QVERIFY(game->form.table().PlayerPicked);

        game->controls.click(game->controls.picture(6));
        QVERIFY(game->controls.showsFace(6));
        QVERIFY(!game->controls.picture(6)->isEnabled());
        QVERIFY(game->controls.command1->isEnabled());

        // Dealer 5 and jack stands on 5 (the codes lie far apart); the player
        // holds 2, 3, 2: 7 points against 5.
        game->controls.click(game->controls.command1);
        QVERIFY(!game->form.table().DealerDraws);
        QVERIFY(!game->controls.picture(3)->isVisible());
        QVERIFY(game->controls.picture(6)->isVisible());
        QVERIFY(game->controls.showsFace(1) && game->controls.showsFace(2) && game->controls.showsFace(3));
        QCOMPARE(game->controls.command1->text(), QStringLiteral("New"));
        QVERIFY(game->controls.command1->isEnabled());
        QCOMPARE(game->controls.message->text(), QStringLiteral("You win  1X"));
        QCOMPARE(game->controls.messageColour(), QColor(0, 0, 255));
    }

    void showWithoutPickWithdrawsThePick()
    {
        game->controls.setBet(2);
        // Dealer 3 and 3 of different suits draws (6 points, a pair) the 4.
        game->cards.deal({cardIndexOf(Three, Spade), cardIndexOf(Three, Heart), cardIndexOf(Four, Club),
                          cardIndexOf(Two, Spade), cardIndexOf(Five, Heart), cardIndexOf(Nine, Club)});
        game->controls.click(game->controls.command1);
        openBothCards();
        QVERIFY(game->controls.command2->isEnabled());
        game->controls.click(game->controls.command1);

        QVERIFY(!game->controls.command2->isEnabled());
        QVERIFY(!game->form.table().PlayerPicked);
        QVERIFY(!game->controls.picture(6)->isVisible());
        QVERIFY(game->controls.picture(6)->isEnabled());
        QVERIFY(game->form.table().DealerDraws);
        QVERIFY(game->controls.picture(3)->isVisible());
        QVERIFY(game->controls.showsFace(3));
        // Dealer 3 + 3 + 4 = 0 against the player's 7.
        QCOMPARE(game->form.AvailMoney, std::int16_t{102});
        QCOMPARE(game->controls.money->text(), QStringLiteral("100"));
    }

    void aDrawIsShownInTheButtonTextColour()
    {
        game->cards.deal({cardIndexOf(Two, Spade), cardIndexOf(Five, Heart), 1, cardIndexOf(Three, Club),
                          cardIndexOf(Four, Diamond), 9});
        game->controls.setBet(5);
        game->controls.click(game->controls.command1);
        openBothCards();
        game->controls.click(game->controls.command1);
        QCOMPARE(game->controls.message->text(), QStringLiteral("Draw"));
        QCOMPARE(game->controls.messageColour(), QApplication::palette().color(QPalette::ButtonText));
        QCOMPARE(game->form.AvailMoney, std::int16_t{100});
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
            for (QWidget *control : std::initializer_list<QWidget *>{game->controls.command1, game->controls.command2, game->controls.picture(4),
                                                                     game->controls.picture(5), game->controls.picture(6)}) {
                if (control->isEnabled() && control->isVisible())
                    choices.push_back(control);
            }
            if (state.HandPhase == PhaseStart && dice() % 3 == 0) {
                game->controls.setBet(static_cast<int>(dice() % 11));
                continue;
            }
            if (dice() % 500 == 0) {
                game->controls.menu("mn_new")->trigger();
                continue;
            }
            QVERIFY(!choices.empty());
            QWidget *chosen = choices[dice() % choices.size()];

            const int moneyBefore = game->form.AvailMoney;
            const std::uint8_t phaseBefore = state.HandPhase;
            if (phaseBefore == PhaseStart)
                betAtStart = game->form.BetMoney;
            game->controls.click(chosen);

            if (phaseBefore == PhaseShow && chosen == game->controls.command1) {
                ++hands;
                const QRegularExpressionMatch result = resultPattern.match(game->controls.message->text());
                int expected = moneyBefore;
                if (result.hasMatch()) {
                    const int rate = result.captured(2).toInt();
                    QVERIFY(rate == 1 || rate == 2 || rate == 3 || rate == 5 || rate == 7);
                    expected += (result.captured(1) == "win" ? 1 : -1) * betAtStart * rate;
                } else {
                    QCOMPARE(game->controls.message->text(), QStringLiteral("Draw"));
                }
                QCOMPARE(int{game->form.AvailMoney}, std::clamp(expected, -32768, 32767));
            } else {
                QCOMPARE(int{game->form.AvailMoney}, moneyBefore);
            }

            // What the table may look like in each phase.
            switch (state.HandPhase) {
            case PhaseStart:
                QCOMPARE(game->controls.command1->text(), QStringLiteral("Start"));
                QVERIFY(game->controls.command1->isEnabled() && !game->controls.command2->isEnabled() && game->controls.bar->isEnabled());
                QVERIFY(!game->controls.picture(3)->isVisible() && !game->controls.picture(6)->isVisible());
                for (int number = 1; number <= 6; ++number)
                    QVERIFY(game->controls.showsBack(number));
                break;
            case PhaseShow: {
                QCOMPARE(game->controls.command1->text(), QStringLiteral("Show"));
                QVERIFY(!game->controls.bar->isEnabled() && !game->controls.picture(3)->isVisible());
                QVERIFY(game->controls.showsBack(1) && game->controls.showsBack(2) && game->controls.showsBack(3));
                const bool bothOpen = state.Card4Open && state.Card5Open;
                QCOMPARE(game->controls.showsFace(4), state.Card4Open);
                QCOMPARE(game->controls.showsFace(5), state.Card5Open);
                if (!bothOpen)
                    QVERIFY(!game->controls.command1->isEnabled() && !game->controls.command2->isEnabled());
                if (state.PlayerNatural)
                    QVERIFY(!game->controls.command2->isEnabled() && game->controls.command1->isEnabled());
                if (state.PlayerPicked) {
                    QVERIFY(game->controls.picture(6)->isVisible() && !game->controls.command2->isEnabled());
                    QCOMPARE(game->controls.command1->isEnabled(), game->controls.showsFace(6));
                }
                break;
            }
            case PhaseNew:
                QCOMPARE(game->controls.command1->text(), QStringLiteral("New"));
                QVERIFY(game->controls.command1->isEnabled() && !game->controls.command2->isEnabled() && !game->controls.bar->isEnabled());
                QVERIFY(game->controls.showsFace(1) && game->controls.showsFace(2) && game->controls.showsFace(3) && game->controls.showsFace(4) && game->controls.showsFace(5));
                QCOMPARE(game->controls.picture(3)->isVisible(), state.DealerDraws);
                QCOMPARE(game->controls.picture(6)->isVisible(), state.PlayerPicked);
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
