// SPDX-License-Identifier: MIT
#include "chosencards.h"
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
    ChosenCards cards;
    std::unique_ptr<Form1> form;
    std::unique_ptr<TableControls> table;

    bool showsFace(int number) const
    {
        const int index = form->table().CardIndex[number];
        return table->picture(number)->picture().toImage() == table->cardPicture(index).toImage();
    }
    bool showsBack(int number) const
    {
        return table->picture(number)->picture().toImage() == table->cardPicture(0).toImage();
    }

    void openBothCards()
    {
        table->click(table->picture(4));
        table->click(table->picture(5));
    }

private slots:
    void init()
    {
        cards = ChosenCards();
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

    void startDealsAndStopsInThePhaseOfShow()
    {
        cards.deal({1, 2, 3, 4, 5, 6});
        table->click(table->command1);

        QCOMPARE(form->table().HandPhase, std::uint8_t{PhaseShow});
        QCOMPARE(table->command1->text(), QStringLiteral("Show"));
        QVERIFY(!table->command1->isEnabled());
        QVERIFY(!table->command2->isEnabled());
        QVERIFY(!table->bar->isEnabled());
        QVERIFY(table->picture(4)->isEnabled() && table->picture(5)->isEnabled() && table->picture(6)->isEnabled());
        QVERIFY(!table->picture(6)->isVisible() && !table->picture(3)->isVisible());
        for (int number = 1; number <= 6; ++number) {
            QCOMPARE(int{form->table().CardIndex[number]}, number);
            QVERIFY(showsBack(number));
        }
        QCOMPARE(table->message->text(), QStringLiteral("Click the card to open"));
    }

    void aHiddenThirdPlaceTakesNoClick()
    {
        cards.deal({1, 2, 3, 4, 5, 6});
        table->click(table->command1);
        table->click(table->picture(6));
        QVERIFY(showsBack(6));
        QVERIFY(table->picture(6)->isEnabled());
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
            cards.deal({cardOf(5, Spade), cardOf(6, Spade), cardOf(7, Spade), first, second, cardOf(8, Spade)});
            table->click(table->command1);
            table->click(table->picture(fifthFirst ? 5 : 4));
            // One open card decides nothing yet.
            QVERIFY(!table->command1->isEnabled());
            QVERIFY(!table->command2->isEnabled());
            table->click(table->picture(fifthFirst ? 4 : 5));

            QVERIFY(showsFace(4) && showsFace(5));
            QVERIFY(!table->picture(4)->isEnabled() && !table->picture(5)->isEnabled());
            QCOMPARE(table->command2->isEnabled(), mayPick);
            QCOMPARE(table->command1->isEnabled(), mayShow);
            QCOMPARE(form->table().PlayerNatural, natural);
        }
    }

    void pickHoldsShowUntilTheThirdCardIsOpen()
    {
        cards.deal({cardOf(5, Spade), cardOf(Jack, Heart), cardOf(3, Club), cardOf(2, Spade), cardOf(3, Heart),
                    cardOf(2, Club)});
        table->click(table->command1);
        openBothCards();
        QVERIFY(table->command1->isEnabled());

        table->click(table->command2);
        QVERIFY(table->picture(6)->isVisible());
        QVERIFY(!table->command1->isEnabled());
        QVERIFY(!table->command2->isEnabled());
        QVERIFY(form->table().PlayerPicked);

        table->click(table->picture(6));
        QVERIFY(showsFace(6));
        QVERIFY(!table->picture(6)->isEnabled());
        QVERIFY(table->command1->isEnabled());

        // Dealer 5 and jack stands on 5 (the codes lie far apart); the player
        // holds 2, 3, 2: 7 points against 5.
        table->click(table->command1);
        QVERIFY(!form->table().DealerDraws);
        QVERIFY(!table->picture(3)->isVisible());
        QVERIFY(table->picture(6)->isVisible());
        QVERIFY(showsFace(1) && showsFace(2) && showsFace(3));
        QCOMPARE(table->command1->text(), QStringLiteral("New"));
        QVERIFY(table->command1->isEnabled());
        QCOMPARE(table->message->text(), QStringLiteral("You win  1X"));
        QCOMPARE(table->messageColour(), QColor(0, 0, 255));
    }

    void showWithoutPickWithdrawsThePick()
    {
        table->setBet(2);
        // Dealer 3 and 3 of different suits draws (6 points, a pair) the 4.
        cards.deal({cardOf(3, Spade), cardOf(3, Heart), cardOf(4, Club), cardOf(2, Spade), cardOf(5, Heart),
                    cardOf(9, Club)});
        table->click(table->command1);
        openBothCards();
        QVERIFY(table->command2->isEnabled());
        table->click(table->command1);

        QVERIFY(!table->command2->isEnabled());
        QVERIFY(!form->table().PlayerPicked);
        QVERIFY(!table->picture(6)->isVisible());
        QVERIFY(table->picture(6)->isEnabled());
        QVERIFY(form->table().DealerDraws);
        QVERIFY(table->picture(3)->isVisible());
        QVERIFY(showsFace(3));
        // Dealer 3 + 3 + 4 = 0 against the player's 7.
        QCOMPARE(form->AvailMoney, std::int16_t{102});
        QCOMPARE(table->money->text(), QStringLiteral("100"));
    }

    void aDrawIsShownInTheButtonTextColour()
    {
        cards.deal({cardOf(2, Spade), cardOf(5, Heart), 1, cardOf(3, Club), cardOf(4, Diamond), 9});
        table->setBet(5);
        table->click(table->command1);
        openBothCards();
        table->click(table->command1);
        QCOMPARE(table->message->text(), QStringLiteral("Draw"));
        QCOMPARE(table->messageColour(), QApplication::palette().color(QPalette::ButtonText));
        QCOMPARE(form->AvailMoney, std::int16_t{100});
    }

    void aLostHandBelowTheBetKeepsTheBet()
    {
        form->AvailMoney = 15;
        table->setBet(10);
        QCOMPARE(table->money->text(), QStringLiteral("5"));
        // Dealer natural 9 against the player's 7.
        cards.deal({cardOf(9, Spade), cardOf(10, Heart), 1, cardOf(3, Club), cardOf(4, Diamond), 9});
        table->click(table->command1);
        openBothCards();
        table->click(table->command1);
        QCOMPARE(form->AvailMoney, std::int16_t{5});
        QCOMPARE(table->bet->text(), QStringLiteral("10"));
        QCOMPARE(table->money->text(), QStringLiteral("5"));

        table->click(table->command1);
        QCOMPARE(table->money->text(), QStringLiteral("-5"));
        QCOMPARE(form->BetMoney, std::int16_t{10});
        QCOMPARE(table->bar->value(), 0);
        QVERIFY(table->bar->isEnabled());
        QCOMPARE(table->command1->text(), QStringLiteral("Start"));
        QVERIFY(table->command1->isEnabled());
        for (int number = 1; number <= 6; ++number)
            QVERIFY(showsBack(number));

        // The next hand is dealt with the same bet although the money is 5.
        table->click(table->command1);
        QCOMPARE(form->table().HandPhase, std::uint8_t{PhaseShow});
        QCOMPARE(form->BetMoney, std::int16_t{10});
    }

    void aLongRandomGameKeepsTheTableConsistent()
    {
        std::mt19937 dice(20261214);
        const QRegularExpression resultPattern(QStringLiteral("^You (win|lose)  (\\d)X$"));
        int hands = 0;
        int betAtStart = 0;

        for (int step = 0; hands < 3000; ++step) {
            const TableState &state = form->table();
            std::vector<QWidget *> choices;
            for (QWidget *control : std::initializer_list<QWidget *>{table->command1, table->command2, table->picture(4),
                                                                     table->picture(5), table->picture(6)}) {
                if (control->isEnabled() && control->isVisible())
                    choices.push_back(control);
            }
            if (state.HandPhase == PhaseStart && dice() % 3 == 0) {
                table->setBet(static_cast<int>(dice() % 11));
                continue;
            }
            if (dice() % 500 == 0) {
                table->menu("mn_new")->trigger();
                continue;
            }
            QVERIFY(!choices.empty());
            QWidget *chosen = choices[dice() % choices.size()];

            const int moneyBefore = form->AvailMoney;
            const std::uint8_t phaseBefore = state.HandPhase;
            if (phaseBefore == PhaseStart)
                betAtStart = form->BetMoney;
            table->click(chosen);

            if (phaseBefore == PhaseShow && chosen == table->command1) {
                ++hands;
                const QRegularExpressionMatch result = resultPattern.match(table->message->text());
                int expected = moneyBefore;
                if (result.hasMatch()) {
                    const int rate = result.captured(2).toInt();
                    QVERIFY(rate == 1 || rate == 2 || rate == 3 || rate == 5 || rate == 7);
                    expected += (result.captured(1) == "win" ? 1 : -1) * betAtStart * rate;
                } else {
                    QCOMPARE(table->message->text(), QStringLiteral("Draw"));
                }
                QCOMPARE(int{form->AvailMoney}, std::clamp(expected, -32768, 32767));
            } else {
                QCOMPARE(int{form->AvailMoney}, moneyBefore);
            }

            // What the table may look like in each phase.
            switch (state.HandPhase) {
            case PhaseStart:
                QCOMPARE(table->command1->text(), QStringLiteral("Start"));
                QVERIFY(table->command1->isEnabled() && !table->command2->isEnabled() && table->bar->isEnabled());
                QVERIFY(!table->picture(3)->isVisible() && !table->picture(6)->isVisible());
                for (int number = 1; number <= 6; ++number)
                    QVERIFY(showsBack(number));
                break;
            case PhaseShow: {
                QCOMPARE(table->command1->text(), QStringLiteral("Show"));
                QVERIFY(!table->bar->isEnabled() && !table->picture(3)->isVisible());
                QVERIFY(showsBack(1) && showsBack(2) && showsBack(3));
                const bool bothOpen = state.Card4Open && state.Card5Open;
                QCOMPARE(showsFace(4), state.Card4Open);
                QCOMPARE(showsFace(5), state.Card5Open);
                if (!bothOpen)
                    QVERIFY(!table->command1->isEnabled() && !table->command2->isEnabled());
                if (state.PlayerNatural)
                    QVERIFY(!table->command2->isEnabled() && table->command1->isEnabled());
                if (state.PlayerPicked) {
                    QVERIFY(table->picture(6)->isVisible() && !table->command2->isEnabled());
                    QCOMPARE(table->command1->isEnabled(), showsFace(6));
                }
                break;
            }
            case PhaseNew:
                QCOMPARE(table->command1->text(), QStringLiteral("New"));
                QVERIFY(table->command1->isEnabled() && !table->command2->isEnabled() && !table->bar->isEnabled());
                QVERIFY(showsFace(1) && showsFace(2) && showsFace(3) && showsFace(4) && showsFace(5));
                QCOMPARE(table->picture(3)->isVisible(), state.DealerDraws);
                QCOMPARE(table->picture(6)->isVisible(), state.PlayerPicked);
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
